import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Audio
import Zorv.Draft

// The entry of the offline draft: start or continue a draft, the online and offline prize tables,
// and the crown for the draft leaderboard.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property bool prizeProgressDisplayed: false
    property bool draftDispalayed: false
    property bool newDraft: false

    title: L10n.text("draft_menu_title")
    backgroundImage: "image://art/background_maziaje"

    signal closeRequested

    DraftMenuModel { id: menu }
    SoundEffectPlayer { id: sfx }

    function route(answer) {
        if (answer === "dialog") return
        menu.isDialogActive = false
        if (answer === "formation") {
            sfx.play("player_pick_start_sound")
            open(draftScreen, { newDraft: true })
        } else if (answer === "draft") {
            open(draftScreen, { newDraft: false })
        } else if (answer === "prizes") {
            open(prizeScreen, {})
        }
    }
    function open(component, props) {
        if (component === draftScreen) root.draftDispalayed = true
        else root.prizeProgressDisplayed = true
        if (root.navigation) root.navigation.push(component, props)
    }
    function openRewards(isBot) {
        if (root.navigation) root.navigation.push(rewardsScreen, { rewards: menu.rewards(isBot) })
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: root.width * 0.9
        spacing: 14

        Item {
            width: parent.width
            height: 44
            MouseArea {
                objectName: "crownButton"
                anchors.right: parent.right
                width: 44
                height: 44
                onClicked: menu.openLeaderboard()
                Image {
                    objectName: "crownPicture"
                    anchors.fill: parent
                    source: "image://art/icon_crown"
                    sourceSize.width: Math.round(width)
                    sourceSize.height: Math.round(height)
                }
            }
        }

        Repeater {
            model: [
                { key: "draft", art: "draft2", action: "draft" },
                { key: "rewards_online", art: "draft_rewards", action: "online" },
                { key: "rewards_offline", art: "bot_rewards", action: "offline" }
            ]
            Rectangle {
                required property var modelData
                objectName: "tile_" + modelData.action
                width: parent.width
                height: root.height * 0.17
                radius: 14
                color: tap.pressed ? "#242b30" : "#1c2326"
                border.color: "#3a434b"
                Image {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height * 0.75
                    height: width
                    source: "image://art/" + modelData.art
                    sourceSize.width: Math.round(width)
                    sourceSize.height: Math.round(height)
                }
                Text {
                    x: parent.height + 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - 10
                    text: L10n.text(modelData.key).toUpperCase()
                    textFormat: Text.PlainText
                    font: Fonts.dinBold(26)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    color: "#ffffff"
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: {
                        if (modelData.action === "draft") root.route(menu.enterDraft())
                        else root.openRewards(modelData.action === "offline")
                    }
                }
            }
        }
    }

    TextToast {
        text: L10n.text("not_logged_game_center")
        isPresented: menu.showToastNoAuth
        onDismissRequested: menu.showToastNoAuth = false
    }

    ModalCenterView {
        isPresented: menu.isDialogActive
        onDismissRequested: menu.isDialogActive = false
        DecisionDialogView {
            width: root.width * 0.85
            isDisplayed: menu.isDialogActive
            title: L10n.text("menu_online_draft")
            desciption: L10n.text("continue_last_draft")
            decisionText1: L10n.text("enter_draft").toUpperCase()
            decisionText2: L10n.text("last_draft").toUpperCase()
            onAction1: root.route(menu.confirmNewDraft())
            onAction2: root.route(menu.continueDraft())
        }
    }

    Component {
        id: draftScreen
        OfflineDraftView {
            navigation: root.navigation
            onBackRequested: {
                root.draftDispalayed = false
                root.navigation.pop()
            }
        }
    }
    Component {
        id: prizeScreen
        DraftPrizeProgressView {
            model: DraftMatchObservableObject {}
            navigation: root.navigation
            onBackRequested: {
                root.prizeProgressDisplayed = false
                root.navigation.pop()
            }
        }
    }
    Component {
        id: rewardsScreen
        DraftRewardListView {
            navigation: root.navigation
            onBackRequested: root.navigation.pop()
        }
    }
}
