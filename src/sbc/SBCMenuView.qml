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

                // The kit's sub-menu tile: the glass panel over its bottom 60 %, the press shrink.
                delegate: SubMenuButtonStyle {
                    id: tile

                    required property int subType
                    required property string title
                    required property string progress
                    required property var cardId

                    objectName: "sbcMenuTile" + subType
                    tileWidth: 0.7
                    tileHeight: 0.2125
                    size: Qt.size(root.width, root.height)
                    overlayPercent: 0.6
                    onClicked: Navigator.push(root.navigation, listComponent, {
                                                  subType: tile.subType,
                                                  title: tile.title,
                                                  navigation: root.navigation })

                    Item {
                        width: tile.tileW
                        height: tile.tileH

                        // The group's reward card above its caption; long captions shrink to the
                        // tile's width instead of running past its rim.
                        RewardItemView {
                            objectName: "menuReward"
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: caption.top
                            visible: Number(tile.cardId) > 0
                            height: tile.tileH * 0.55
                            width: height * 0.75
                            reward: ({ kind: "card", cardId: Number(tile.cardId) })
                        }
                        Text {
                            id: caption
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: tile.tileH * 0.05
                            width: tile.tileW - 24
                            height: tile.tileH * 0.25
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: tile.title
                            color: "white"
                            font: Fonts.dinRegular(tile.tileH * 0.18)
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                        }
                        Text {
                            objectName: "sbcMenuProgress" + tile.subType
                            anchors.top: parent.top
                            anchors.topMargin: 5
                            anchors.horizontalCenter: parent.horizontalCenter
                            leftPadding: 10
                            rightPadding: 10
                            text: tile.progress
                            color: "white"
                            font: Fonts.dinBold(tile.tileH * 0.13)
                        }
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
