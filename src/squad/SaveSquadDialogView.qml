import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui
import Zorv.Squad

// Saves the squad's eleven under a name.
Item {
    id: root

    property bool isDisplayed: true
    property bool forMySquad: true
    required property SquadModel squad
    property string nameText: ""

    signal saved

    implicitWidth: 300
    implicitHeight: column.implicitHeight + 20

    SavedSquadsModel {
        id: saves
        forMySquad: root.forMySquad
    }

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: 280
        spacing: 20
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: L10n.text("save_your_squad").toUpperCase()
            color: "white"
            font: Fonts.dinBold(20)
        }
        TextField {
            id: field
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            Layout.preferredWidth: 200
            Layout.preferredHeight: 30
            text: root.nameText
            placeholderText: L10n.text("enter_squad_name")
            color: "white"
            font: Fonts.dinRegular(20)
            background: Rectangle {
                radius: 8
                color: "#383846"
            }
            onTextEdited: root.nameText = text
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10
            StdButtonStyle {
                Layout.preferredWidth: 100
                text: L10n.text("cancel").toUpperCase()
                onClicked: root.isDisplayed = false
            }
            StdButtonStyle {
                Layout.preferredWidth: 100
                text: "OK"
                onClicked: {
                    saves.save(root.squad, root.nameText);
                    root.isDisplayed = false;
                    root.saved();
                }
            }
        }
    }
}
