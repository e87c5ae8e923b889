import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// One season in the season list: its card, its title (green while active), a bar of claimed levels
// and the claimed and total level counts.
Item {
    id: root

    required property var seasonProgress
    readonly property real w: width
    readonly property real h: height
    readonly property var face: seasonProgress.mainCardId !== undefined && seasonProgress.mainCardId !== null
                                ? CardFaces.card(seasonProgress.mainCardId) : null
    // A main card the catalogue lacks shows the empty card.
    readonly property bool hasCard: face !== null && face.valid === true

    Column {
        anchors.centerIn: parent
        spacing: 0

        Item {
            width: root.w * 0.5
            height: root.h * 0.55
            anchors.horizontalCenter: parent.horizontalCenter

            CardSBView {
                visible: root.hasCard
                height: parent.height - 5
                width: height * 100 / 109
                anchors.horizontalCenter: parent.horizontalCenter
                face: root.hasCard ? root.face : ({})
            }
            Image {
                visible: !root.hasCard
                height: parent.height - 5
                width: height * 100 / 109
                anchors.horizontalCenter: parent.horizontalCenter
                source: "image://art/empty_card_draft"
                fillMode: Image.PreserveAspectFit
            }
        }
        ShadowText {
            objectName: "seasonName"
            width: root.w - 10
            height: root.h * 0.15
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.seasonProgress.name
            color: root.seasonProgress.active ? "#08f35c" : "#ffffff"
            font: Fonts.dinBold(Math.max(6, root.h * 0.15))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(3, root.h * 0.075)
        }
        Item {
            width: root.w
            height: Math.max(3, root.h * 0.02)
            Rectangle {
                anchors.centerIn: parent
                width: root.w * 0.8
                height: parent.height
                color: "#ffffff"
                Rectangle {
                    objectName: "levelBarFill"
                    width: parent.width * root.seasonProgress.progressFraction
                    height: parent.height
                    color: "#108ffa"
                }
            }
        }
        ShadowText {
            objectName: "levelsText"
            width: root.w - 10
            height: root.h * 0.11 + 5
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.seasonProgress.levelsText
            font: Fonts.dinBold(Math.max(6, root.h * 0.11))
        }
    }
}
