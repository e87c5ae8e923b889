import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui
import Zorv.Squad

// Lists the squads saved by name of one kind, newest first, and loads the one tapped. The list is
// read again at every opening, so a squad saved since the screen was built is there.
// `isDisplayed` is the caller's flag, only read here; closing goes through dismissRequested.
Item {
    id: root

    property bool forMySquad: true
    property bool isDisplayed: true
    property SquadModel squad: null

    signal chosen(int row)
    signal dismissRequested

    onIsDisplayedChanged: if (isDisplayed) saves.reload()

    implicitWidth: 360
    implicitHeight: 400

    SavedSquadsModel {
        id: saves
        forMySquad: root.forMySquad
        Component.onCompleted: if (root.isDisplayed) reload()
    }

    // The dialog's own card: over the pitch its title and rows need a ground of their own.
    Rectangle {
        objectName: "dialogPanel"
        anchors.fill: parent
        anchors.margins: 6
        radius: 16
        color: ModalStyle.cardColor
        border.color: "#3a3a48"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 20
        DialogHeaderView {
            objectName: "dialogTitle"
            Layout.alignment: Qt.AlignHCenter
            isDisplayed: root.isDisplayed
            title: L10n.text("load_saved_draft")
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: saves
            ScrollIndicator.vertical: ScrollIndicator {}
            delegate: Item {
                id: row
                required property int index
                required property string code
                required property string name
                required property int rating
                width: ListView.view.width
                height: 40
                OneInventorySquadView {
                    anchors.fill: parent
                    code: row.code
                    name: row.name
                    rating: row.rating
                    onChosen: {
                        if (root.squad)
                            saves.load(row.index, root.squad);
                        root.chosen(row.index);
                        root.dismissRequested();
                    }
                    onDeleteRequested: saves.remove(row.index)
                }
            }
        }
        StdButtonStyle {
            Layout.alignment: Qt.AlignHCenter
            // A pill fills its row unless told not to: these stand 100 points wide.
            Layout.fillWidth: false
            Layout.preferredWidth: 100
            Layout.maximumWidth: 100
            objectName: "loadCancelButton"
            text: L10n.text("cancel").toUpperCase()
            onClicked: root.dismissRequested()
        }
    }
}
