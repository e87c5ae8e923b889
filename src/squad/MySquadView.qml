import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Squad

// The player's main squad (saved as "friendly"): the pitch with the club's cards, a quick menu
// (save, load, restart) and the play button of the online friendlies.
Item {
    id: root

    property SquadModel squad: SquadModel {
        Component.onCompleted: loadSaved("friendly", false, false, true)
    }
    property bool conceptMode: false
    property bool showToast: false
    property bool showFriendlyMatchMenu: false
    property bool showQuickMenu: false
    property bool showToastNoAuth: false
    property bool showSaveSquadDialog: false
    property bool showLoadSquadDialog: false
    property bool showToastSquadSaved: false
    property string defSquadName: ""
    property real topNotchHeight: 0

    signal backRequested
    // The friendly-match menu of the online friendlies opens here.
    signal friendlyMatchMenuRequested

    function play() {
        if (!squad.startersComplete) {
            showToast = true;
            return;
        }
        if (!SquadActions.requireAuthentication()) {
            showToastNoAuth = true;
            return;
        }
        showFriendlyMatchMenu = true;
        friendlyMatchMenuRequested();
    }

    FieldWithSelectorView {
        id: pitch
        anchors.fill: parent
        squad: root.squad
        title: L10n.text(root.conceptMode ? "concept_squad" : "my_squad")
        ownedCards: !root.conceptMode
        withProCard: !root.conceptMode
        emptyCardIcon: "empty_card"
        // The club's squad and the concept squad share one filter state for the run.
        filters: CardFilterStates.forScreen("mySquad")
        backgroundImage: root.conceptMode ? "boisko_concept" : "boiskozcieniem"
        onBackRequested: root.backRequested()
    }

    // The header's buttons belong to the pitch: the card list opened over it hides them.
    Item {
        visible: !pitch.showCards
        width: root.width
        height: 50
        y: 10
        StdButtonTightStyle {
            objectName: "squadPlayButton"
            visible: !root.conceptMode
            anchors.left: parent.left
            anchors.leftMargin: 60
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.text("play").toUpperCase()
            onClicked: root.play()
        }
        Item {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 30
            // The menu's dots picture, 30 high with 5 of padding either side.
            Image {
                objectName: "squadQuickMenuImage"
                anchors.centerIn: parent
                width: 30
                height: 30
                source: "image://art/round_more_vert_white_48dp"
                sourceSize.width: 60
                sourceSize.height: 60
                fillMode: Image.PreserveAspectFit
            }
            MouseArea {
                objectName: "squadQuickMenuButton"
                anchors.fill: parent
                onClicked: root.showQuickMenu = true
            }
        }
    }

    ModalQuickMenuView {
        isPresented: root.showQuickMenu
        topNotchHeight: root.topNotchHeight
        onDismissRequested: root.showQuickMenu = false
        QuickMenuView {
            objectName: "squadQuickMenu"
            width: root.width
            height: 80
            items: [quickSave, quickLoad, quickRestart]
        }
    }

    // The quick menu's entries: each always shows its checked picture.
    QuickMenuItem {
        id: quickSave
        text: L10n.text("save")
        imageChecked: "icon_save"
        imageUnchecked: "icon_save"
        checkedFun: () => true
        action: () => root.quickAction("save")
    }
    QuickMenuItem {
        id: quickLoad
        text: L10n.text("load")
        imageChecked: "icon_load"
        imageUnchecked: "icon_load"
        checkedFun: () => true
        action: () => root.quickAction("load")
    }
    QuickMenuItem {
        id: quickRestart
        text: L10n.text("restart")
        imageChecked: "icon_undo"
        imageUnchecked: "icon_undo"
        checkedFun: () => true
        action: () => root.quickAction("restart")
    }

    function quickAction(key) {
        root.showQuickMenu = false;
        if (key === "save") {
            root.defSquadName = SquadActions.nowName();
            root.showSaveSquadDialog = true;
        } else if (key === "load") {
            root.showLoadSquadDialog = true;
        } else {
            root.squad.clear();
        }
    }

    ModalCenterView {
        isPresented: root.showSaveSquadDialog
        onDismissRequested: root.showSaveSquadDialog = false
        SaveSquadDialogView {
            objectName: "saveSquadDialog"
            forMySquad: !root.conceptMode
            squad: root.squad
            nameText: root.defSquadName
            isDisplayed: root.showSaveSquadDialog
            onDismissRequested: root.showSaveSquadDialog = false
            onSaved: root.showToastSquadSaved = true
        }
    }
    ModalCenterView {
        isPresented: root.showLoadSquadDialog
        onDismissRequested: root.showLoadSquadDialog = false
        LoadSquadDialogView {
            objectName: "loadSquadDialog"
            width: root.width
            height: root.height / 2
            forMySquad: !root.conceptMode
            squad: root.squad
            isDisplayed: root.showLoadSquadDialog
            onDismissRequested: root.showLoadSquadDialog = false
        }
    }

    TextToast {
        isPresented: root.showToast
        text: L10n.text("choose_all_players_first")
        onDismissRequested: root.showToast = false
    }
    TextToast {
        isPresented: root.showToastNoAuth
        text: L10n.text("not_logged_game_center")
        onDismissRequested: root.showToastNoAuth = false
    }
    TextToast {
        objectName: "squadSavedToast"
        isPresented: root.showToastSquadSaved
        text: L10n.text("squad_saved")
        onDismissRequested: root.showToastSquadSaved = false
    }
}
