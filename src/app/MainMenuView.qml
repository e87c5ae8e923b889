import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Storage
import Zorv.App
import Zorv.Ui
import Zorv.Audio
import Zorv.Cloud
import Zorv.Platform
import Zorv.Matchview

// The frame of the whole game: a navigation stack holding the starter screen or the main tabs, the
// banner under it, the new-version modal over the stack and the downloaded message over all.
// Screens open further screens with `navigation.push(component)`.
Rectangle {
    id: root

    property alias navigation: navigation
    property var coins: GameEnvironment.coins
    readonly property var tabTitles: ["main_tab_home", "main_tab_squad", "main_tab_packs", "main_tab_club",
                                      "main_tab_more"]

    color: Colors.fromHex("#ff18172c")

    MainMenuViewModel {
        id: model
    }

    Component.onCompleted: {
        model.mainMenuOnAppear();
        GameCenter.authenticate();
        MusicService.start();
    }

    Item {
        id: stackArea

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: banner.top

        StackView {
            id: navigation

            anchors.fill: parent
            initialItem: Item {
                Loader {
                    anchors.fill: parent
                    sourceComponent: model.showStarterPack ? starterScreen : mainTabs
                }
            }
            // Screens cross-fade into each other.
            pushEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 } }
            pushExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 250 } }
            popEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 } }
            popExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 250 } }
        }

        ModalBottomView {
            isPresented: model.modalNewVersionVisible
            cancellable: true
            onDismissRequested: model.modalNewVersionVisible = false

            NewVersionDialogView {
                width: stackArea.width
                isDisplayed: model.modalNewVersionVisible
                onDismissRequested: model.modalNewVersionVisible = false
            }
        }
    }

    // The banner under the stack; it stays empty while no advert fills it.
    Item {
        id: banner

        objectName: "banner"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 320
        height: 50

        AdView {
            anchors.fill: parent
            bannerId: AdService.bannerUnitId
        }
    }

    ModalBottomView {
        isPresented: model.showMessage
        cancellable: true
        onDismissRequested: model.showMessage = false

        AdditionalMessageDialog {
            width: root.width
            height: root.height / 2
            isDisplayed: model.showMessage
            imgData: model.messageImage
            link: model.messageLink
            onDismissRequested: model.showMessage = false
            onLinkRequested: link => Qt.openUrlExternally(link)
        }
    }

    MatchFactory {
        id: matchFactory
    }

    Component {
        id: friendlyMatch

        ShowMatchView {
            setup: matchFactory.friendlyTestMatch(Math.floor(Math.random() * 100000) + 1)
            onCloseRequested: navigation.pop()
        }
    }

    Component {
        id: starterScreen

        Item {
            objectName: "starterScreen"

            MyCustomNavigationBar {
                id: starterBar
                width: parent.width
                title: L10n.text("app_name")
                showBack: false
                coins: root.coins
            }

            InfoText {
                anchors.top: starterBar.bottom
                anchors.bottom: startButton.top
                width: parent.width
                text: L10n.text("coming_soon")
            }

            StdButtonStyle {
                id: startButton
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 30
                width: 200
                text: L10n.text("OK")
                onClicked: model.showStarterPack = false
            }
        }
    }

    Component {
        id: mainTabs

        Item {
            id: tabs

            objectName: "mainTabs"
            property int current: 0

            Repeater {
                model: root.tabTitles

                Item {
                    required property int index
                    required property string modelData
                    width: tabs.width
                    height: tabs.height - tabBar.height
                    visible: index === tabs.current

                    MyCustomNavigationBar {
                        id: bar
                        width: parent.width
                        title: L10n.text(modelData)
                        showBack: false
                        showCoins: true
                        coins: root.coins
                    }

                    InfoText {
                        anchors.top: bar.bottom
                        anchors.bottom: parent.bottom
                        width: parent.width
                        text: L10n.text("coming_soon")
                    }

                    // Until the modes that open a match land: a friendly between two catalogue squads.
                    StdButtonStyle {
                        objectName: "friendlyTestMatch"
                        visible: index === 4
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 30
                        width: 240
                        text: L10n.text("friendly_test_match")
                        onClicked: navigation.push(friendlyMatch)
                    }
                }
            }

            Rectangle {
                id: tabBar

                anchors.bottom: parent.bottom
                width: parent.width
                height: 56
                color: Colors.fromHex("#18172c")

                Rectangle {
                    width: parent.width
                    height: 1
                    color: "#2b2a40"
                }

                Row {
                    anchors.fill: parent

                    Repeater {
                        model: root.tabTitles

                        Item {
                            required property int index
                            required property string modelData
                            width: tabBar.width / root.tabTitles.length
                            height: tabBar.height

                            Text {
                                anchors.centerIn: parent
                                text: L10n.text(modelData).toUpperCase()
                                textFormat: Text.PlainText
                                color: index === tabs.current ? "white" : Colors.fromHex("#ffd9d7e8")
                                opacity: index === tabs.current ? 1 : 0.6
                                font: Fonts.dinBold(14)
                            }

                            Rectangle {
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 6
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 24
                                height: 3
                                radius: 1.5
                                color: "#08f35c"
                                visible: index === tabs.current
                            }

                            MouseArea {
                                anchors.fill: parent
                                onClicked: tabs.current = index
                            }
                        }
                    }
                }
            }
        }
    }
}
