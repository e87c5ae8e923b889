import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// Yesterday's place: the shield with the place on it and the claim button, which always closes.
Column {
    id: root

    property int day: 0
    property int place: 0
    signal claimRequested
    signal dismissRequested

    spacing: 10
    padding: 10

    DialogHeaderView {
        objectName: "rewardHeader"
        width: root.width - 20
        title: L10n.text("fc_completed")
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 150
        height: 150
        Image {
            anchors.fill: parent
            source: "image://art/fc_shield"
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        Text {
            objectName: "placeText"
            anchors.centerIn: parent
            width: parent.width * 0.8
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text(String(root.place), "LocalizableSeasons")
            color: "#ffffff"
            font: Fonts.dinBold(50)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 5
        }
    }
    RowLayout {
        width: root.width - 20
        StdButtonWideStyle {
            objectName: "claimButton"
            Layout.maximumWidth: 100
            Layout.alignment: Qt.AlignHCenter
            text: L10n.upper("claim")
            onClicked: {
                root.claimRequested()
                root.dismissRequested()
            }
        }
    }
}
