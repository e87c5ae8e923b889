import QtQuick
import Zorv.Base
import Zorv.Ui

// Asks before a hint is paid: what it does, its price and the balance.
Rectangle {
    id: root

    property int kind: 0
    property int price: 0
    property int hints: 0
    signal confirmed
    signal cancelled

    readonly property var keys: ["one_letter_explanation", "remove_unecessary_letters_explanation", "solve_explanation"]

    color: "#c0000000"
    MouseArea { anchors.fill: parent; onClicked: root.cancelled() }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(380, root.width * 0.9)
        height: column.implicitHeight + 30
        radius: 14
        color: AppColors.darkGreyPanel
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 30
            spacing: 14
            DialogHeaderView { width: parent.width; title: L10n.text("use_hint") }
            Text {
                objectName: "explanation"
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: L10n.text(root.keys[Math.max(0, Math.min(2, root.kind))])
                font: Fonts.dinRegular(18)
                color: "#ffffff"
            }
            HintsView { anchors.horizontalCenter: parent.horizontalCenter; hints: root.hints }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14
                Repeater {
                    model: [false, true]
                    delegate: Rectangle {
                        required property bool modelData
                        objectName: modelData ? "confirmHint" : "cancelHint"
                        width: 140
                        height: 44
                        radius: 10
                        color: modelData ? "#108ffa" : "#3a4045"
                        ShadowText {
                            anchors.centerIn: parent
                            text: modelData ? L10n.format("use_for_hints", [root.price]) : L10n.text("cancel_hint")
                            font: Fonts.dinBold(17)
                            color: "#ffffff"
                        }
                        MouseArea { anchors.fill: parent; onClicked: modelData ? root.confirmed() : root.cancelled() }
                    }
                }
            }
        }
    }
}
