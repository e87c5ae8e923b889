import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Customization
import Zorv.Menus
import Zorv.Clans

// Founding the clan, or the clan's own information: four rows of label, value and CHANGE (name,
// badge, kit, recruitment) above the CREATE or SAVE button. Leaders and co-leaders change what
// they like; a member sees the same rows with the buttons gone and their places kept.
StdClanNavigationBar {
    id: root

    property StackView navigation: null
    property bool editing: false
    // Weighed once, when the screen is built: a role changing under an open screen does not turn it
    // into an editor halfway.
    property bool editableClan: false
    property bool showClanNameDialog: false
    property bool showClanTypeDialog: false
    property bool showNoChangesToast: false

    objectName: "createClanView"
    title: L10n.text(root.editableClan ? "customize_clan" : "clan_info").toUpperCase()

    function save() {
        if (actions.inProgress) return
        // Nothing to send: say so rather than spend a call on the clan as it is.
        if (root.editing && !editor.changed) {
            root.showNoChangesToast = true
            return
        }
        actions.saveClan(root.editing, editor.badge1, editor.badge2, editor.badge3, editor.kit1, editor.kit2,
                         editor.name1, editor.name2, editor.open)
    }

    ClanEditorModel {
        id: editor
    }
    ClanActions {
        id: actions
        mainClanModel: root.mainClanModel
        onFinished: success => { if (success) root.backRequested() }
    }
    Component.onCompleted: {
        const clan = root.mainClanModel ? root.mainClanModel.clan : null
        if (root.editing && clan) editor.editClan(clan)
        // Roles: 0 a member; co-leaders and the leader may change the clan.
        root.editableClan = !root.editing || (clan !== null && clan.myRoleValue !== 0)
    }

    // A row's label in the left third.
    component OptionLabel: ShadowText {
        width: parent ? parent.width / 3 : 0
        height: parent ? parent.height : 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Fonts.dinBold(Math.max(1, height * 0.13))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.round(height * 0.13 * 0.4))
        color: "white"
    }
    // A value shown as a tile: a disabled list row, so it reads as a field rather than a button.
    component ValueTile: MenuButtonListItemStyle {
        id: tile
        property string value: ""
        property string valueName: ""
        enabled: false
        itemRatio: 0.25
        thinStroke: true
        backgroundStrokeColor: "#000000"
        foregroundColor: "#ffffff"
        foregroundColorPressed: "#283754"
        width: rowWidth
        height: rowWidth * itemRatio
        ShadowText {
            objectName: tile.valueName
            width: tile.width - 8
            anchors.centerIn: parent
            text: tile.value
            horizontalAlignment: Text.AlignHCenter
            font: Fonts.dinRegular(Math.max(1, area.height * 0.04))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, Math.round(area.height * 0.04 * 0.4))
            color: "white"
        }
    }
    // A row's CHANGE in the right third; hidden for a member, its place kept.
    component ChooseButton: Item {
        id: cell
        property string buttonName: ""
        signal chosen
        width: parent ? parent.width / 3 : 0
        height: parent ? parent.height : 0
        StdButtonStyle {
            objectName: cell.buttonName
            anchors.centerIn: parent
            visible: root.editableClan
            enabled: !actions.inProgress
            width: Math.min(cell.width - 10, 90)
            text: L10n.text("change").toUpperCase()
            onClicked: cell.chosen()
        }
    }

    MenuPicture {
        anchors.fill: parent
        name: "background_clans"
        stretch: true
    }

    Column {
        id: area
        anchors.fill: parent
        readonly property real band: area.height * 0.2

        Row {
            objectName: "nameRow"
            width: area.width
            height: area.band
            OptionLabel {
                objectName: "nameLabel"
                text: L10n.text("name").toUpperCase()
            }
            Item {
                width: area.width / 3
                height: area.band
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    ValueTile {
                        rowWidth: area.width * 0.3
                        valueName: "nameWord1"
                        value: String(editor.words[editor.name1] || "")
                    }
                    ValueTile {
                        rowWidth: area.width * 0.3
                        valueName: "nameWord2"
                        value: String(editor.words[editor.name2] || "")
                    }
                }
            }
            ChooseButton {
                buttonName: "changeNameButton"
                onChosen: root.openNameDialog()
            }
        }
        Row {
            objectName: "badgeRow"
            width: area.width
            height: area.band
            OptionLabel {
                objectName: "badgeLabel"
                text: L10n.text("badge").toUpperCase()
            }
            Item {
                width: area.width / 3
                height: area.band
                CustomBadgeView {
                    objectName: "editedBadge"
                    anchors.centerIn: parent
                    width: Math.min(area.band, area.width / 3)
                    height: area.band
                    badge1: editor.badge1
                    badge2: editor.badge2
                    badge3: editor.badge3
                }
            }
            ChooseButton {
                buttonName: "changeBadgeButton"
                onChosen: Navigator.push(root.navigation, badgeScreen, {})
            }
        }
        Row {
            objectName: "kitRow"
            width: area.width
            height: area.band
            OptionLabel {
                objectName: "kitLabel"
                text: L10n.text("kit").toUpperCase()
            }
            Item {
                width: area.width / 3
                height: area.band
                CustomKitView {
                    objectName: "editedKit"
                    anchors.centerIn: parent
                    // The kit picture's own proportions.
                    width: area.band * 0.7195600942655145
                    height: area.band
                    data1: editor.kit1
                    data2: editor.kit2
                    hasCustomBadge: true
                    badge1: editor.badge1
                    badge2: editor.badge2
                    badge3: editor.badge3
                }
            }
            ChooseButton {
                buttonName: "changeKitButton"
                onChosen: Navigator.push(root.navigation, kitScreen, {})
            }
        }
        Row {
            objectName: "typeRow"
            width: area.width
            height: area.band
            OptionLabel {
                objectName: "typeLabel"
                text: L10n.text("recruitment").toUpperCase()
            }
            Item {
                width: area.width / 3
                height: area.band
                ValueTile {
                    anchors.centerIn: parent
                    rowWidth: area.width * 0.25
                    valueName: "clanTypeValue"
                    value: String(editor.typeNames[editor.open] || "").toUpperCase()
                }
            }
            ChooseButton {
                buttonName: "changeTypeButton"
                onChosen: root.openTypeDialog()
            }
        }
        Item {
            width: area.width
            height: area.band
            ZorvActivityIndicatorView {
                objectName: "clanSaving"
                anchors.centerIn: parent
                width: 50
                height: 50
                visible: actions.inProgress
            }
            StdButtonStyle {
                objectName: "saveClanButton"
                anchors.centerIn: parent
                visible: root.editableClan && !actions.inProgress
                width: 100
                text: L10n.text(root.editing ? "save" : "create").toUpperCase()
                onClicked: root.save()
            }
        }
    }

    // Each opening starts the picker's wheels at what the screen holds; only OK hands a choice back.
    function openNameDialog() {
        nameDialog.name1Index = editor.name1
        nameDialog.name2Index = editor.name2
        root.showClanNameDialog = true
    }
    function openTypeDialog() {
        typeDialog.typeIndex = editor.open
        root.showClanTypeDialog = true
    }
    ModalBottomView {
        z: 300
        isPresented: root.showClanNameDialog
        onDismissRequested: root.showClanNameDialog = false
        ChooseClanNameDialog {
            id: nameDialog
            width: root.width
            onAction: (first, second) => {
                editor.name1 = first
                editor.name2 = second
            }
            onDismissRequested: root.showClanNameDialog = false
        }
    }
    ModalBottomView {
        z: 300
        isPresented: root.showClanTypeDialog
        onDismissRequested: root.showClanTypeDialog = false
        ChooseClanTypeDialog {
            id: typeDialog
            width: root.width
            onAction: type => editor.open = type
            onDismissRequested: root.showClanTypeDialog = false
        }
    }

    TextToast {
        objectName: "clanNoChangesToast"
        z: 400
        text: L10n.text("clan_no_changes")
        isPresented: root.showNoChangesToast
        onDismissRequested: root.showNoChangesToast = false
    }
    TextToast {
        objectName: "clanEditToast"
        z: 400
        text: actions.toastText
        isPresented: actions.showToast
        onDismissRequested: actions.showToast = false
    }

    // The creators edit the screen's badge and kit in place: the pictures and the change check see
    // their edits on return. The badge creator sits in the clan frame, whose bar and back it uses.
    Component {
        id: badgeScreen
        StdClanNavigationBar {
            objectName: "clanBadgeCreator"
            title: L10n.text("badge_creator").toUpperCase()
            mainClanModel: root.mainClanModel
            BadgeCreatorMainView {
                anchors.fill: parent
                framed: false
                model: editor.badge
            }
        }
    }
    Component {
        id: kitScreen
        KitCreatorView {
            model: editor.kit
            hasCustomBadge: true
            badgeWords: [editor.badge1, editor.badge2, editor.badge3]
        }
    }
}
