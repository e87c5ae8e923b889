import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Seasons

// The screen of one season: the reward track and the objective groups, and the overlays of the
// paid pass (its dialog and the toast about missing coins).
Item {
    id: root

    required property int seasonNum
    required property SeasonXPObservableData seasonXPObservableData
    property var navigation: null
    // Without a passed start-up check only the reward track is offered.
    property bool startupCheckPassed: MenuCatalogue.versionCheckPassed
    property int currentTab: 0
    // The activation question belongs to the screen, not to one tab's list: tapping the other tab
    // while it is open brings it up again over that tab, so the question stays until answered.
    property bool activationAsked: false
    readonly property var season: seasonXPObservableData
    // What the bar says; the reward screens over this screen repeat it on their own bar.
    readonly property string title: L10n.text("menu_seasons_" + root.seasonNum, "LocalizableSeasons")
    signal backRequested
    signal closeRequested

    // The tabs, each with its outline icon and the filled one it shows while chosen.
    readonly property var tabRecords: [
        { icon: "icon_progress", iconFilled: "icon_progress_filled",
          title: L10n.text("tab_season_progress", "LocalizableSeasons").toUpperCase() },
        { icon: "icon_xp", iconFilled: "icon_xp_filled",
          title: L10n.text("tab_season_objectives", "LocalizableSeasons").toUpperCase() }
    ]
    readonly property var tabs: startupCheckPassed ? tabRecords : [tabRecords[0]]

    Rectangle {
        anchors.fill: parent
        color: AppColors.appBackground
    }

    MyCustomNavigationBar {
        id: bar
        z: 100
        width: root.width
        title: root.title
        showBack: true
        showCoins: false
        // Whoever opened the screen closes it.
        onBackRequested: root.backRequested()
    }

    Row {
        id: tabBar

        objectName: "seasonTabBar"
        anchors.top: bar.bottom
        width: root.width
        height: 44

        Repeater {
            model: root.tabs
            Item {
                id: tab
                required property int index
                required property var modelData
                objectName: "seasonTab" + index
                width: tabBar.width / root.tabs.length
                height: tabBar.height

                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    MenuPicture {
                        objectName: "tabIcon"
                        readonly property bool chosen: root.currentTab === tab.index
                        width: 22
                        height: 22
                        anchors.verticalCenter: parent.verticalCenter
                        name: chosen ? tab.modelData.iconFilled : tab.modelData.icon
                        tint: chosen ? "#108ffa" : "#878f9b"
                    }
                    ShadowText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.modelData.title
                        font: Fonts.dinBold(18)
                        color: root.currentTab === tab.index ? "#ffffff" : "#878f9b"
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 3
                    color: root.currentTab === tab.index ? "#108ffa" : "transparent"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.currentTab = tab.index
                }
            }
        }
    }

    Item {
        id: content

        anchors.top: tabBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Loader {
            objectName: "progressTab"
            anchors.fill: parent
            active: root.currentTab === 0
            sourceComponent: root.season.twoTrack ? paidList : oneTrackList
        }
        Loader {
            objectName: "objectivesTab"
            anchors.fill: parent
            active: root.currentTab === 1 && root.startupCheckPassed
            sourceComponent: SeasonObjectiveGroupListView {
                seasonNum: root.seasonNum
                seasonXPObservableData: root.season
                navigation: root.navigation
                itemRatio: 0.3
                screen: root
                showDialog: root.activationAsked
                onShowDialogChanged: root.activationAsked = showDialog
            }
        }

        Popup {
            objectName: "notEnoughCoinsToast"
            isPresented: root.season.showToastNotCoins
            type: "toast"
            position: "top"
            animationDuration: 600
            easingType: Easing.OutQuad
            autohideIn: 3.0
            onDismissRequested: root.season.showToastNotCoins = false

            Rectangle {
                width: toastText.implicitWidth + 40
                height: 44
                radius: 22
                color: "#f21c2733"
                border.color: "#108ffa"
                border.width: 1
                ShadowText {
                    id: toastText
                    anchors.centerIn: parent
                    text: L10n.text("not_enough_coins")
                    font: Fonts.dinBold(20)
                }
            }
        }

        ModalBottomNoGlassView {
            objectName: "buyPassSheet"
            isPresented: root.season.modalIsDisplayed
            onDismissRequested: root.season.modalIsDisplayed = false

            CoinsDialogView {
                isDisplayed: root.season.modalIsDisplayed
                title: L10n.text("buy_season")
                desciption: L10n.text("buy_season_pass_dialog")
                coins: 2000000
                onAction: root.season.buySeasonPass()
                onDismissRequested: root.season.modalIsDisplayed = false
            }
        }
    }

    Component {
        id: oneTrackList
        SeasonRewardListViewOld {
            seasonNum: root.seasonNum
            seasonXPObservableData: root.season
            screen: root
            seasonPrice: 2000000
            showDialog: root.activationAsked
            onShowDialogChanged: root.activationAsked = showDialog
        }
    }
    Component {
        id: paidList
        SeasonPaidRewardListView {
            seasonNum: root.seasonNum
            seasonXPObservableData: root.season
            screen: root
            showDialog: root.activationAsked
            onShowDialogChanged: root.activationAsked = showDialog
        }
    }
}
