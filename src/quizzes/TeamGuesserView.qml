import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Squad
import Zorv.Quizzes

// One team to name: a clue on each starter's place (a club team's nations, a national team's
// clubs) under the search. A wrong pick shows the picked club or nation shaking for a second under
// a red "Wrong! Try again"; the right one reveals the team's badge, its name and its eleven.
Item {
    id: root

    property TeamGuesserObservableObject teams: null
    property int row: 0
    property bool notGuessedAnim: false
    property int notGuessedTeamId: 0
    property real tada: 0
    property real shake: 0

    readonly property bool completed: game.completed
    readonly property int headerTeamId: completed ? game.teamId : notGuessedTeamId

    objectName: "teamPage" + row

    OneTeamGuesserObservableObject { id: game; teams: root.teams; row: root.row }

    function pick(id) {
        if (game.choose(id)) {
            tadaAnimation.restart()
            return
        }
        root.notGuessedTeamId = id
        root.notGuessedAnim = true
        shakeAnimation.restart()
    }

    NumberAnimation { id: tadaAnimation; target: root; property: "tada"; to: Math.floor(root.tada) + 1; duration: 1000 }
    SequentialAnimation {
        id: shakeAnimation
        NumberAnimation { target: root; property: "shake"; to: Math.floor(root.shake) + 1; duration: 1000 }
        PropertyAction { target: root; property: "notGuessedAnim"; value: false }
    }

    Item {
        id: header
        objectName: "header"
        width: root.width
        height: root.height * 0.1
        visible: root.completed || root.notGuessedAnim
        ShakeModifier {
            anchors.fill: parent
            t: root.completed ? 0 : root.shake
            TadaModifier {
                width: header.width
                height: header.height
                t: root.tada
                Row {
                    anchors.centerIn: parent
                    width: header.width * 0.9
                    height: header.height
                    spacing: 10
                    Image {
                        width: height
                        height: parent.height * 0.9
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: 128
                        sourceSize.height: 128
                        source: header.visible ? "image://art/" + game.imageOf(root.headerTeamId) : ""
                    }
                    ShadowText {
                        objectName: "headerName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - parent.height - 10
                        text: header.visible ? game.nameOf(root.headerTeamId) : ""
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        font: Fonts.dinRegular(Math.max(1, root.height * 0.08))
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 4
                        color: "#ffffff"
                    }
                }
            }
        }
    }

    // The miss in words and colour, over the pitch under the shaking header.
    WrongAnswerBanner {
        z: 2
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.height + 8
        visible: root.notGuessedAnim && !root.completed
    }

    Item {
        id: pitch
        objectName: "pitch"
        y: header.height
        width: root.width
        height: root.height * 0.9

        Repeater {
            model: root.completed ? [] : game.clues
            delegate: Image {
                required property var modelData
                width: pitch.width * 0.235 * 0.85
                height: pitch.height * 0.176 * 0.85
                x: modelData.x * pitch.width - width / 2
                y: modelData.y * pitch.height - height / 2
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 128
                sourceSize.height: 128
                source: "image://art/" + modelData.image
            }
        }

        Loader {
            anchors.fill: parent
            active: root.completed && game.hasSquad
            sourceComponent: FieldView {
                squad: game.squad
                useTrash: false
                useSwap: false
                hideChemistry: true
                showChemistryButton: false
                hideFormationButton: true
                emptyCardIcon: "empty_card_draft"
                canTap: function(selected, slot) { return false }
            }
        }

        ShadowText {
            objectName: "noEleven"
            visible: !game.hasSquad
            anchors.centerIn: parent
            width: parent.width * 0.8
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("team_without_eleven")
            font: Fonts.dinBold(20)
            color: "#ffffff"
        }
    }

    SearchNationClubView {
        id: search
        objectName: "search"
        // Its results drop over the pitch while the player looks for the team.
        readonly property bool liesOver: true
        visible: !root.completed && !root.notGuessedAnim && game.hasSquad
        anchors.horizontalCenter: parent.horizontalCenter
        // In the header's place, which stays empty while the team is being searched for.
        y: 4
        width: root.width * 0.6
        fieldHeight: 30
        searchFunction: function(text) { return game.search(text) }
        onItemChosen: id => root.pick(id)
    }
}
