import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui
import Zorv.Squad

// Saves the squad's eleven under a name. `isDisplayed` is the caller's flag, only read here: the
// dialog asks to close through dismissRequested, so the binding holds for every later opening.
Item {
    id: root

    property bool isDisplayed: true
    property bool forMySquad: true
    required property SquadModel squad
    property string nameText: ""

    signal saved
    signal dismissRequested

    implicitWidth: 300
    implicitHeight: column.implicitHeight + 40

    SavedSquadsModel {
        id: saves
        forMySquad: root.forMySquad
    }

    // The dialog's own card: over the pitch its words and field need a ground of their own.
    Rectangle {
        objectName: "dialogPanel"
        anchors.centerIn: parent
        width: column.width + 40
        height: column.implicitHeight + 40
        radius: 16
        color: ModalStyle.cardColor
        border.color: "#3a3a48"
    }

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: 300
        spacing: 20
        DialogHeaderView {
            objectName: "dialogTitle"
            Layout.alignment: Qt.AlignHCenter
            isDisplayed: root.isDisplayed
            title: L10n.text("save_your_squad")
        }
        TextField {
            id: field
            objectName: "squadNameField"
            horizontalAlignment: TextInput.AlignHCenter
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
                // A pill fills its row unless told not to: these stand 100 points wide.
                Layout.fillWidth: false
                Layout.preferredWidth: 100
                Layout.maximumWidth: 100
                text: L10n.text("cancel").toUpperCase()
                objectName: "saveCancelButton"
                onClicked: root.dismissRequested()
            }
            StdButtonStyle {
                Layout.fillWidth: false
                Layout.preferredWidth: 100
                Layout.maximumWidth: 100
                objectName: "saveOkButton"
                text: "OK"
                onClicked: {
                    // A tap landing while the dialog slides away saves nothing more.
                    if (!root.isDisplayed)
                        return;
                    saves.save(root.squad, root.nameText);
                    root.dismissRequested();
                    root.saved();
                }
            }
        }
    }
}
