import QtQuick
import QtQuick.Controls
import Zorv.Squad
import Zorv.Draft

// The offline draft as the menu opens it: its squad (saved under "draft") and its session, new or
// resumed, on the draft pitch.
Item {
    id: root

    objectName: "offlineDraft"
    property bool newDraft: true
    property StackView navigation: null

    signal backRequested
    signal closeRequested

    SquadModel { id: squad }
    DraftSession { id: session }

    Loader {
        id: screen
        anchors.fill: parent
        active: false
        sourceComponent: DraftView {
            drafPresenter: session
            squadBuilder: squad
            showFormations: root.chooseFormation
            title: "Draft"
            navigation: root.navigation
            onBackRequested: root.backRequested()
        }
    }

    property bool chooseFormation: false
    Component.onCompleted: {
        root.chooseFormation = session.openOffline(squad, root.newDraft)
        screen.active = true
    }
}
