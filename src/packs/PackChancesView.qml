import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Ui

// The odds of a pack before it is bought: picture and name, description, five odds rows, the two
// notes, and cancel / buy. Buy runs `buy` once, then asks to close.
Column {
    id: root

    property bool showModal: true
    property var pack: ({})
    property real viewWidth: 390
    property var store: null
    signal buy
    signal closeRequested

    readonly property var rows: store && pack.code ? store.chances(pack.code) : []

    width: viewWidth
    spacing: 0

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.viewWidth * 0.8
        spacing: 0

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 80
            Image {
                width: 60
                height: 80
                source: root.pack.image || ""
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 160
                sourceSize.height: 240
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.pack.name || ""
                font: Fonts.dinRegular(30)
                color: "white"
                fontSizeMode: Text.HorizontalFit
                width: Math.min(implicitWidth, root.viewWidth * 0.6)
                minimumPixelSize: 3
            }
        }
        Text {
            width: parent.width
            height: 40
            text: root.store && root.pack.code ? root.store.description(root.pack.code) : " "
            textFormat: Text.PlainText
            font: Fonts.dinRegular(15)
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            leftPadding: 4
            rightPadding: 4
            text: L10n.text("pack_chance_info1")
            font: Fonts.dinRegular(12)
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Column {
            width: parent.width
            spacing: 0
            Repeater {
                model: root.rows
                OneChanceView {
                    required property int index
                    required property var modelData
                    width: parent.width
                    num: index + 1
                    chance: modelData
                }
            }
        }
        Text {
            width: parent.width
            leftPadding: 4
            rightPadding: 4
            text: L10n.text("pack_chance_info2")
            font: Fonts.dinRegular(12)
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        topPadding: 10
        bottomPadding: 10

        StdButtonStyle {
            objectName: "cancelButton"
            width: 110
            text: L10n.text("cancel").toUpperCase()
            onClicked: root.closeRequested()
        }
        StdButtonStyle {
            id: buyButton
            objectName: "buyButton"
            width: 110
            text: " "
            onClicked: {
                if (root.showModal) root.buy()
                root.closeRequested()
            }
            CoinsValuePackView {
                anchors.centerIn: parent
                adPack: root.pack.adPack === true
                value: root.pack.price ?? 0
                fontSize: 15
                paddingTopBottom: 8
            }
        }
    }
}
