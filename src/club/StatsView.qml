pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews
import Zorv.Club

// The club in eight figures above an OK button; the host shows it while its flag is set.
Rectangle {
    id: root

    property bool isDisplayed: true
    signal dismissRequested

    implicitWidth: 340
    implicitHeight: column.implicitHeight + 20
    color: AppColors.darkGreyPanel
    radius: 10

    ClubStatsModel { id: stats }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width

        Repeater {
            model: [{ img: "icon_coins", value: Number(GameEnvironment.coins).toLocaleString(Qt.locale(), "f", 0),
                      text: L10n.text("coins") }].concat(stats.rows)

            Item {
                id: statRow
                required property var modelData
                width: column.width
                height: 50

                ClubIcon {
                    id: icon
                    x: 5
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    name: statRow.modelData.img
                }
                Text {
                    anchors.left: icon.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: statRow.modelData.text
                    color: Colors.fromHex("#ffffff")
                    font: Fonts.dinRegular(20)
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: statRow.modelData.value
                    color: Colors.fromHex("#ffffff")
                    font: Fonts.dinRegular(20)
                }
            }
        }
        Item {
            width: column.width
            height: 60
            StdButtonStyle {
                objectName: "statsOk"
                anchors.centerIn: parent
                width: 100
                text: L10n.text("ok").toUpperCase()
                onClicked: {
                    root.isDisplayed = false
                    root.dismissRequested()
                }
            }
        }
    }
}
