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
        spacing: 6
        model: groups

        delegate: Rectangle {
            id: row

            required property int groupId
            required property string title
            required property int levelCount
            required property int currentLevel
            required property int state
            required property string requirements

            width: list.width - 24
            x: 12
            height: 76
            radius: 10
            color: "#1c2733"

            Column {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 4

                Text {
                    width: parent.width
                    text: row.title
                    color: "#ffffff"
                    font.family: Fonts.family; font.bold: true
                    font.pixelSize: 17
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    text: row.requirements
                    color: "#b8c0cc"
                    font.family: Fonts.family; font.weight: Font.Medium
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
                Row {
                    spacing: 8
                    Rectangle {
                        width: row.width - 130
                        height: 8
                        radius: 4
                        anchors.verticalCenter: parent.verticalCenter
                        color: root.stateColor(row.state)
                        Rectangle {
                            height: parent.height
                            radius: 4
                            color: "#108ffa"
                            width: parent.width * Math.min(1, row.currentLevel / Math.max(1, row.levelCount))
                        }
                    }
                    Text {
                        text: root.stateText(row.state) + " " + row.currentLevel + "/" + row.levelCount
                        color: root.stateColor(row.state)
                        font.family: Fonts.family; font.weight: Font.Medium
                        font.pixelSize: 12
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: Navigator.push(root.navigation, levelsScreen, {groupId: row.groupId})
            }
        }
    }
}
