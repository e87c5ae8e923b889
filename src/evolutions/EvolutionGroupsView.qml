import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Evolutions

// The list of evolutions: a search field over the titles, one row per group with its state and
// level bar. A tap opens the group's levels screen on the given navigation stack.
StdNavigationBar {
    id: root

    property var navigation: null
    property alias searchText: groups.searchText
    readonly property alias groupCount: groups.count

    title: L10n.text("evo_title")
    backgroundImage: "image://art/background_evo1"

    // The search and the one kept for the run change together.
    function setSearch(text) {
        groups.searchText = text;
        groups.lastSearchText = text;
    }

    // A group's state as the challenge lists word it: not completed, levels done of all, or
    // completed, the last on green.
    function stateColor(state) {
        return state === 3 ? "#24aa23" : "#878f9b";
    }
    function stateText(state, done, levels) {
        if (state === 0) return L10n.text("sbc_not_completed", "LocalizableSBC")
        if (state === 3) return L10n.text("sbc_completed", "LocalizableSBC")
        return L10n.format("sbc_number_completed", [done, levels], "LocalizableSBC")
    }

    EvolutionGroupsModel {
        id: groups
    }

    Component {
        id: levelsScreen

        EvolutionLevelsView {
            navigation: root.navigation
            onClosed: groups.refresh()
        }
    }

    SimpleSearch2View {
        id: search

        objectName: "evoSearch"
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.6
        height: 30
        searchText: groups.searchText
        onTextChange: text => root.setSearch(text)
        onTextClear: root.setSearch("")
    }

    // The search typed before the list was left comes back on the next turn after it shows.
    Timer {
        interval: 0
        running: true
        onTriggered: groups.searchText = groups.lastSearchText
    }

    ListView {
        id: list

        objectName: "evoGroupList"
        anchors.top: search.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: 12
        model: groups
        ScrollBar.vertical: ScrollBar {
            objectName: "evoGroupScrollBar"
        }

        delegate: SubMenuButtonStyle {
            id: row

            required property int groupId
            required property string title
            required property int levelCount
            required property int currentLevel
            required property int state
            required property var exampleFaces
            required property var currentFace
            required property var evolvedFace
            required property var finishedFace

            objectName: "evoGroup" + groupId
            width: list.width * 0.9
            x: list.width * 0.05
            height: list.width * 0.45
            size: Qt.size(width, height)
            overlayPercent: 0.6
            onClicked: Navigator.push(root.navigation, levelsScreen, {groupId: row.groupId})

            EvolutionGroupView {
                anchors.fill: parent
                exampleFaces: row.exampleFaces
                currentFace: row.currentFace
                evolvedFace: row.evolvedFace
                finishedFace: row.finishedFace
                title: row.title
                stateText: root.stateText(row.state, row.currentLevel, row.levelCount)
                stateColor: root.stateColor(row.state)
                navigatePadding: 20
            }
        }
    }
}
