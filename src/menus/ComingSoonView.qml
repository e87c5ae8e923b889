import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Storage
import Zorv.Ui

// The one screen every tile of a feature not in the game yet opens: it names the feature.
Item {
    id: root

    property string featureName: ""

    signal backRequested

    objectName: "comingSoon"

    StdNavigationBar {
        anchors.fill: parent
        title: root.featureName.toUpperCase()
        onBackRequested: root.backRequested()

        Column {
            anchors.centerIn: parent
            width: parent.width * 0.8
            spacing: 12

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.featureName
                textFormat: Text.PlainText
                color: "white"
                font: Fonts.dinBold(30)
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: L10n.text("coming_soon")
                textFormat: Text.PlainText
                color: Colors.fromHex("#ffd9d7e8")
                font: Fonts.dinRegular(20)
            }
        }
    }
}
