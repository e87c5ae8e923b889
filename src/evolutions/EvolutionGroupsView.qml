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

    function stateColor(state) {
        return state >= 2 ? "#24aa23" : "#878f9b";
    }
    function stateText(state) {
        return [L10n.text("evo_not_started"), L10n.text("evo_in_progress"), L10n.text("evo_claimable"),
                L10n.text("evo_completed")][state];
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

    KitTextField {
        id: search

        objectName: "evoSearch"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        placeholderText: L10n.text("evo_search")
        text: groups.searchText
        onTextEdited: groups.searchText = text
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

        delegate: TileButton {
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
            onClicked: Navigator.push(root.navigation, levelsScreen, {groupId: row.groupId})

            EvolutionGroupView {
                anchors.fill: parent
                exampleFaces: row.exampleFaces
                currentFace: row.currentFace
                evolvedFace: row.evolvedFace
                finishedFace: row.finishedFace
                title: row.title
                stateText: root.stateText(row.state) + (row.state === 0 || row.state === 3 ? ""
                           : " " + row.currentLevel + "/" + row.levelCount)
                stateColor: root.stateColor(row.state)
                navigatePadding: 20
            }
        }
    }
}
