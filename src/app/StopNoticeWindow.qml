import QtQuick
import QtQuick.Window

// Shown instead of the game when it cannot go on (a damaged or full save, say): what happened, to
// which file, and what the player can do. It reads and writes nothing; closing it ends the game.
// The notice of a save rebuilt at start-up uses it too, closed with "CONTINUE" to go on to the game.
// Plain Qt Quick only, so it still shows when the game's own modules are what failed.
Window {
    id: root

    required property string heading
    required property string file
    required property string cause
    required property string advice
    required property string detail
    property string button: qsTr("CLOSE")

    objectName: "stopNotice"
    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 568
    visible: true
    color: "#0b171c"
    title: qsTr("Zorv Games 25")

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#123a46" }
            GradientStop { position: 1.0; color: "#050c0f" }
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 18

        Text {
            objectName: "noticeTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.heading
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: "#ffffff"
            font.family: "DINPro-CondensedBold"
            font.pixelSize: 30
            style: Text.Raised
            styleColor: "#000000"
        }

        Text {
            objectName: "noticeCause"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.cause
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: "#ffffff"
            font.family: "DINPro-CondensedMedium"
            font.pixelSize: 20
        }

        Rectangle {
            visible: root.file.length > 0
            width: parent.width
            height: fileText.implicitHeight + 16
            radius: 8
            color: "#33000000"

            Text {
                id: fileText

                objectName: "noticeFile"
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                text: root.file
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                color: "#9fd9e8"
                font.family: "DINPro-CondensedMedium"
                font.pixelSize: 16
            }
        }

        Text {
            objectName: "noticeAdvice"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.advice
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: "#ffffff"
            font.family: "DINPro-CondensedMedium"
            font.pixelSize: 18
        }

        Rectangle {
            objectName: "closeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 44
            radius: 20
            color: closeArea.pressed ? Qt.darker("#0aa34b", 1.3) : "#0aa34b"

            Text {
                anchors.centerIn: parent
                text: root.button
                color: "#ffffff"
                font.family: "DINPro-CondensedBold"
                font.pixelSize: 18
            }

            MouseArea {
                id: closeArea

                anchors.fill: parent
                onClicked: root.close()
            }
        }

        Text {
            objectName: "noticeDetail"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.detail
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 4
            elide: Text.ElideRight
            color: "#80ffffff"
            font.family: "DINPro-CondensedMedium"
            font.pixelSize: 12
        }
    }
}
