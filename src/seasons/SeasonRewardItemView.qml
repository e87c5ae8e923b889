import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// One reward as the season screens draw it: a pack, a card, coins or season XP, with its name.
Item {
    id: root
    objectName: "seasonReward"

    required property var reward
    property bool showTitle: true

    readonly property string kind: reward && reward.kind ? reward.kind : ""
    readonly property real titleHeight: showTitle ? height * 0.18 : 0

    Item {
        id: picture

        width: parent.width
        height: parent.height - root.titleHeight

        CardSBView {
            visible: root.kind === "card"
            height: parent.height
            width: height * 0.75
            anchors.centerIn: parent
            face: visible ? CardFaces.card(root.reward.cardId) : ({})
        }
        Image {
            objectName: "seasonRewardImage"
            visible: root.kind === "pack" && source != ""
            anchors.fill: parent
            source: root.kind === "pack" ? (root.reward.image || "") : ""
            fillMode: Image.PreserveAspectFit
        }
        // A pack without a picture: a shield with its name.
        Rectangle {
            visible: root.kind === "pack" && !root.reward.image
            height: parent.height * 0.9
            width: height * 0.7
            anchors.centerIn: parent
            radius: width * 0.15
            gradient: Gradient {
                GradientStop { position: 0; color: "#e0b84a" }
                GradientStop { position: 1; color: "#7a5a12" }
            }
            border.color: "#ffffff"
            border.width: 1
            ShadowText {
                visible: !root.showTitle
                anchors.centerIn: parent
                width: parent.width * 0.9
                horizontalAlignment: Text.AlignHCenter
                text: root.kind === "pack" ? root.reward.title : ""
                font: Fonts.dinBold(Math.max(6, parent.height * 0.2))
                fontSizeMode: Text.Fit
                minimumPixelSize: 5
                wrapMode: Text.WordWrap
                maximumLineCount: 2
            }
        }
        CoinIcon {
            visible: root.kind === "coins"
            height: parent.height * 0.7
            width: height
            anchors.centerIn: parent
        }
        SeasonXPIcon {
            visible: root.kind === "xp"
            height: parent.height * 0.82
            width: height
            anchors.centerIn: parent
        }
    }

    ShadowText {
        objectName: "seasonRewardTitle"
        visible: root.showTitle
        anchors.top: picture.bottom
        width: parent.width
        height: root.titleHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.kind === "coins" ? Number(root.reward.amount).toLocaleString(Qt.locale("en_US"), "f", 0)
                                    : (root.reward && root.reward.title ? root.reward.title : "")
        font: Fonts.dinBold(Math.max(6, root.titleHeight * 0.8))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 5
        elide: Text.ElideRight
    }
}
