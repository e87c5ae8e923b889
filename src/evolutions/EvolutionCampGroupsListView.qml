import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Evolutions

// The camp groups as a two-column grid of cells under a search over their titles. A tap pushes
// the group's levels screen on the navigation stack.
Item {
    id: root

    required property EvolutionCampModel modelServer
    property string searchText: ""
    // The ids shown: they change with the search and the stored progress, not with the ticking.
    readonly property var shownIds: root.modelServer.groupIds(root.searchText, root.modelServer.version)
    signal backRequested
    // The screen that outlives this list (rebuilt after each reload) pushes the levels screen.
    signal groupTapped(var groupId)

    function setSearch(text) {
        root.searchText = text;
        root.modelServer.lastSearchText = text;
    }

    function openGroup(groupId) {
        root.groupTapped(groupId);
    }

    // The list is rebuilt after each reload; the search typed before comes back on the next turn
    // (a timer of the view's own, so a list dropped by a new load in the same turn does nothing).
    Timer {
        interval: 0
        running: true
        onTriggered: root.searchText = root.modelServer.lastSearchText
    }

    MyCustomNavigationBar {
        id: bar

        z: 10
        width: root.width
        title: L10n.text("training_camp")
        onBackRequested: root.backRequested()
    }

    Column {
        id: header

        anchors.top: bar.bottom
        width: root.width
        spacing: 8
        topPadding: 6

        Text {
            x: 16
            width: root.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            objectName: "campDescription"
            text: L10n.text("training_camp_description")
            color: "#000000"
            font.family: Fonts.family; font.weight: Font.Medium
            font.pixelSize: Math.max(12, root.height * 0.03)
        }

        SimpleSearch2View {
            id: search

            objectName: "campSearch"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width * 0.6
            height: 30
            searchText: root.searchText
            onTextChange: text => root.setSearch(text)
            onTextClear: root.setSearch("")
        }
    }

    GridView {
        id: grid

        objectName: "campGrid"
        anchors.top: header.bottom
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        x: root.width * 0.035
        width: root.width * 0.96
        clip: true
        cellWidth: root.width * 0.48
        cellHeight: root.width * 0.48
        model: root.shownIds
        footer: Item {
            height: 10
        }
        ScrollBar.vertical: ScrollBar {}

        delegate: Item {
            id: slot

            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight

            SubMenuButtonStyle {
                objectName: "campCell" + slot.modelData
                width: root.width * 0.45
                height: width
                size: Qt.size(width, height)
                onClicked: root.openGroup(slot.modelData)

                EvolutionCampGroupView {
                    anchors.fill: parent
                    modelServer: root.modelServer
                    groupId: slot.modelData
                }
            }
        }
    }
}
