import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus

// One team of the summary: badge, name, rating, capped chemistry and the squad score that decided
// the game.
Item {
    id: root

    property var team: ({})

    objectName: "summaryTeam"

    Column {
        anchors.centerIn: parent
        width: root.width
        spacing: root.width * 0.08

        MenuPicture {
            objectName: "summaryBadge"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width * 0.5
            height: width
            name: "club_" + (root.team.badgeId || 0)
        }
        ShadowText {
            objectName: "teamName"
            width: root.width
            horizontalAlignment: Text.AlignHCenter
            text: root.team.name || ""
            font: Fonts.dinRegular(Math.max(1, root.width * 0.1))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 2
            maximumLineCount: 1
            color: Colors.fromHex("#ffffff")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.width * 0.1
            Repeater {
                model: [["rating", root.team.rating, "summaryRating"], ["chemistry", root.team.chemistry, "summaryChemistry"]]
                Column {
                    required property var modelData
                    width: root.width * 0.4
                    ShadowText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: L10n.text(parent.modelData[0]).toUpperCase()
                        font: Fonts.dinRegular(Math.max(1, root.width * 0.08))
                        color: Colors.fromHex("#ffffff")
                    }
                    ShadowText {
                        objectName: parent.modelData[2]
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: String(parent.modelData[1] || 0)
                        font: Fonts.dinBold(Math.max(1, root.width * 0.16))
                        color: Colors.fromHex("#ffffff")
                    }
                }
            }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            ShadowText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.text("score").toUpperCase()
                font: Fonts.dinRegular(Math.max(1, root.width * 0.08))
                color: Colors.fromHex("#ffffff")
            }
            ShadowText {
                objectName: "squadScore"
                anchors.horizontalCenter: parent.horizontalCenter
                property int shown
                text: String(shown)
                font: Fonts.dinBold(Math.max(1, root.width * 0.2))
                color: Colors.fromHex("#ffffff")
                NumberAnimation on shown {
                    from: 0
                    to: root.team.score || 0
                    duration: 1200
                }
            }
        }
    }
}
