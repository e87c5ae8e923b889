import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews

// One level of a camp group: its number, the card as it looks after it (or the level's card
// kind when no card is in training), its bonuses in two columns and its training time.
Item {
    id: root

    // {number, bonuses, seconds, face or mini}
    required property var level

    ShadowText {
        id: title

        width: root.width
        height: root.height * 0.15
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "LEVEL " + root.level.number
        font.family: Fonts.family; font.bold: true
        font.pixelSize: root.height * 0.1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: root.height * 0.05
    }

    Item {
        id: cardBox

        anchors.top: title.bottom
        width: root.width
        height: root.height * 0.42

        CardSBView {
            anchors.centerIn: parent
            visible: !!root.level.face
            height: parent.height
            width: height * 100 / 109
            face: root.level.face || ({})
        }
        Image {
            anchors.fill: parent
            visible: !root.level.face && !!root.level.mini
            fillMode: Image.PreserveAspectFit
            source: root.level.mini ? root.level.mini.image : ""
        }
    }

    Grid {
        id: bonuses

        anchors.top: cardBox.bottom
        anchors.topMargin: root.height * 0.02
        width: root.width
        height: root.height * 0.28
        columns: 2
        flow: Grid.TopToBottom
        rows: 3

        Repeater {
            model: 6
            ShadowText {
                required property int index
                width: bonuses.width / 2
                height: bonuses.height / 3
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: index < root.level.bonuses.length ? root.level.bonuses[index] : ""
                font.family: Fonts.family; font.bold: true
                // Readable at the smallest phone width: the gains never drop under 10 px.
                font.pixelSize: Math.max(11, Math.min(bonuses.height / 3 - 2, root.height * 0.085))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
        }
    }

    Rectangle {
        anchors.bottom: root.bottom
        width: root.width
        height: root.height * 0.12
        radius: height / 2
        color: "#878f9b"

        ShadowText {
            anchors.centerIn: parent
            text: L10n.remainingTimeText(root.level.seconds)
            font.family: Fonts.family; font.weight: Font.Medium
            font.pixelSize: root.width * 0.08
        }
    }
}
