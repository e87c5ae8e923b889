import QtQuick
import Zorv.Base
import Zorv.Ui

// Asks before a hint is paid: what it does, cancel or use. Shown only for a hint the balance can
// pay; the page says "not_enough_hints" instead of opening it.
ModalBottomView {
    id: root

    // LogoListObservableObject.HintKind: 0 one letter, 1 remove letters, 2 solve.
    property int kind: 0
    signal confirmed
    signal cancelled

    readonly property var keys: ["show_one_letter_explanation", "remove_unecessary_letters_explanation", "pass_logo"]
    readonly property string explanationKey: root.keys[Math.max(0, Math.min(2, root.kind))]

    onDismissRequested: root.cancelled()

    DecisionDialogView {
        objectName: "hintDecision"
        width: root.width
        isDisplayed: root.isPresented
        title: L10n.text("warning")
        desciption: L10n.text(root.explanationKey)
        decisionText1: L10n.text("cancel")
        decisionText2: L10n.text("use_hint")
        onAction1: root.cancelled()
        onAction2: root.confirmed()
    }
}
