import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus

// One row of a daily table: place, badge, name and record.
Rectangle {
    id: root

    property int position: 1
    property var oneRank: ({})

    color: position % 2 === 1 ? "#90aaaaaa" : "#90b1b8c0"

    Row {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: root.height * 0.9
            text: String(root.position)
            color: "#ffffff"
            font: Fonts.dinRegular(Math.max(6, root.height * 0.5))
        }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: root.height * 0.8
            height: width
            fillMode: Image.PreserveAspectFit
            source: "image://art/" + (MenuCatalogue.versionCheckPassed ? "club_" + root.oneRank.badgeId : "club_0")
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        ShadowText {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - root.height * 1.7 - recordText.width - 40
            elide: Text.ElideRight
            text: root.oneRank.name || ""
            font: Fonts.dinRegular(Math.max(6, root.height * 0.5))
        }
        ShadowText {
            id: recordText
            objectName: "recordText"
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.format("%lld - %lld ( %lld : %lld )",
                              [root.oneRank.wins, root.oneRank.loses, root.oneRank.scored, root.oneRank.against])
            font: Fonts.dinRegular(Math.max(6, root.height * 0.5))
        }
    }
}
