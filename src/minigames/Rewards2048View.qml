import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Menus
import Zorv.Minigames

// What each 2048 tile pays: fifteen rows, from the bronze 2 to the 32768 of overall 90.
Item {
    id: root

    property var rewards: []
    signal backRequested

    objectName: "rewards2048"

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("_2048_rewards").toUpperCase()
        onBackRequested: root.backRequested()

        Item {
            id: area
            anchors.fill: parent

            MenuPicture {
                anchors.fill: parent
                name: "background_seasons"
                stretch: true
            }
            ListView {
                anchors.fill: parent
                model: root.rewards
                clip: true
                ScrollIndicator.vertical: ScrollIndicator {}

                delegate: Reward2048View {
                    required property var modelData
                    required property int index
                    width: area.width
                    height: area.width / 8
                    reward: modelData
                    color: Colors.fromHex(index % 2 === 0 ? "#90aaaaaa" : "#90b1b8c0")
                }
            }
        }
    }
}
