import QtQuick
import QtQuick.Controls
import Zorv.Ui
import Zorv.Sbc
import Zorv.Rewards

// The entry of all challenges: one tile per menu group with its done and total counts.
Item {
    id: root

    property StackView navigation: null
    signal backRequested

    StdNavigationBar {
        anchors.fill: parent
        title: "SBC"
        backgroundImage: "image://art/background_maziaje2"
        onBackRequested: root.backRequested()

        Column {
            anchors.centerIn: parent
            spacing: root.height * 0.01

            Repeater {
                model: SBCMenuModel { id: menu }

                delegate: Rectangle {
                    id: tile

                    required property int subType
                    required property string title
                    required property string progress
                    required property var cardId

                    width: root.width * 0.7
                    height: root.height * 0.2125 * 0.8
                    radius: 12
                    color: Colors.fromHex("#2a2940")
                    border.color: Colors.fromHex("#08f35c")

                    MouseArea {
                        anchors.fill: parent
                        onClicked: Navigator.push(root.navigation, listComponent, {
                                                      subType: tile.subType,
                                                      title: tile.title,
                                                      navigation: root.navigation })
                    }

                    // The group's reward card above its caption; long captions shrink to the tile's
                    // width instead of running past its rim.
                    RewardItemView {
                        objectName: "menuReward"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: tile.height * 0.2
                        visible: Number(tile.cardId) > 0
                        height: tile.height * 0.5
                        width: height * 0.75
                        reward: ({ kind: "card", cardId: Number(tile.cardId) })
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: tile.height * 0.08
                        width: tile.width - 24
                        horizontalAlignment: Text.AlignHCenter
                        text: tile.title
                        color: "white"
                        font: Fonts.dinBold(tile.height * 0.22)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                    }
                    Text {
                        objectName: "sbcMenuProgress" + tile.subType
                        anchors.top: parent.top
                        anchors.topMargin: 5
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.progress
                        color: "white"
                        font: Fonts.dinBold(tile.height * 0.13)
                    }
                }
            }
        }
    }

    Component {
        id: listComponent
        SBCListView {}
    }

    StackView.onActivated: menu.refresh()
}
