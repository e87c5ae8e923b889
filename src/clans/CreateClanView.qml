import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Customization
import Zorv.Clans

// Founding or editing the clan: a name from two word wheels, open or closed, a badge and a kit.
// Saving an edit is offered only once something differs from the clan as it is.
StdClanNavigationBar {
    id: root

    property StackView navigation: null
    property bool editing: false

    objectName: "createClanView"
    title: L10n.text(root.editing ? "edit_clan" : "create_clan").toUpperCase()

    ClanEditorModel {
        id: editor
    }
    ClanActions {
        id: actions
        mainClanModel: root.mainClanModel
        onFinished: success => { if (success) root.backRequested() }
    }
    Component.onCompleted: if (root.editing && root.mainClanModel) editor.editClan(root.mainClanModel.clan)

    Flickable {
        anchors.fill: parent
        contentHeight: form.height + 20
        clip: true

        Column {
            id: form
            width: parent.width
            spacing: 12
            topPadding: 10

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                CustomBadgeView {
                    objectName: "editedBadge"
                    width: 80
                    height: 80
                    badge1: editor.badge1
                    badge2: editor.badge2
                    badge3: editor.badge3
                }
                CustomKitView {
                    objectName: "editedKit"
                    width: 80
                    height: 80
                    data1: editor.kit1
                    data2: editor.kit2
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                StdButtonStyle {
                    objectName: "editBadgeButton"
                    width: 140
                    text: L10n.text("badge").toUpperCase()
                    onClicked: Navigator.push(root.navigation, badgeScreen, {})
                }
                StdButtonStyle {
                    objectName: "editKitButton"
                    width: 140
                    text: L10n.text("kit").toUpperCase()
                    onClicked: Navigator.push(root.navigation, kitScreen, {})
                }
            }
            ShadowText {
                objectName: "clanNamePreview"
                anchors.horizontalCenter: parent.horizontalCenter
                text: editor.fullName.toUpperCase()
                font: Fonts.dinBold(24)
                color: "white"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Repeater {
                    model: 2
                    delegate: Tumbler {
                        id: wheel
                        required property int index
                        objectName: "nameWheel_" + index
                        width: 150
                        height: 150
                        clip: true
                        visibleItemCount: 3
                        model: editor.words
                        // The wheel takes the editor's word first; only then do its turns name the clan
                        // (its model setting it to the first word is no choice of the player's).
                        property bool ready: false
                        Component.onCompleted: {
                            wheel.currentIndex = wheel.index === 0 ? editor.name1 : editor.name2
                            wheel.ready = true
                        }
                        Connections {
                            target: editor
                            function onEdited() {
                                const want = wheel.index === 0 ? editor.name1 : editor.name2
                                if (wheel.currentIndex !== want) wheel.currentIndex = want
                            }
                        }
                        onCurrentIndexChanged: {
                            if (!wheel.ready) return
                            if (index === 0) editor.name1 = currentIndex
                            else editor.name2 = currentIndex
                        }
                        delegate: Text {
                            required property string modelData
                            text: modelData
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font: Fonts.dinRegular(20)
                            color: "white"
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Repeater {
                    model: editor.typeNames
                    delegate: RadioButton {
                        required property string modelData
                        required property int index
                        objectName: "clanType_" + index
                        isSelected: editor.open === index
                        label: modelData.toUpperCase()
                        onSelectRequested: editor.open = index
                    }
                }
            }
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: actions.inProgress
                running: visible
            }
            StdButtonStyle {
                objectName: "saveClanButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !actions.inProgress
                enabled: editor.changed
                width: 160
                text: L10n.text(root.editing ? "save" : "create").toUpperCase()
                onClicked: actions.saveClan(root.editing, editor.badge1, editor.badge2, editor.badge3,
                                            editor.kit1, editor.kit2, editor.name1, editor.name2, editor.open)
            }
        }
    }

    TextToast {
        z: 400
        text: actions.toastText
        isPresented: actions.showToast
        onDismissRequested: actions.showToast = false
    }

    Component {
        id: badgeScreen
        Item {
            id: badgePage
            signal backRequested
            StdNavigationBar {
                anchors.fill: parent
                title: L10n.text("badge").toUpperCase()
                showCoins: false
                onBackRequested: badgePage.backRequested()
                BadgeCreatorMainView {
                    anchors.fill: parent
                    model: editor.badge
                }
            }
        }
    }
    Component {
        id: kitScreen
        Item {
            id: kitPage
            signal backRequested
            StdNavigationBar {
                anchors.fill: parent
                title: L10n.text("kit").toUpperCase()
                showCoins: false
                onBackRequested: kitPage.backRequested()
                KitCreatorView {
                    anchors.fill: parent
                    model: editor.kit
                    hasCustomBadge: true
                    badgeWords: [editor.badge1, editor.badge2, editor.badge3]
                }
            }
        }
    }
}
