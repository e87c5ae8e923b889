import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// The overlay of a long-pressed message: six quick reactions and the picker button, a copy of the
// message at the height where it stands, and the delete (when the player may) and report rows.
// A tap beside it closes it.
Item {
    id: root

    property ChatActions actions: null
    property bool showEmojiPicker: false

    readonly property real screenWidth: width
    readonly property real screenHeight: height
    readonly property bool own: root.actions !== null && root.actions.selectedOwn

    objectName: "messageOverlay"
    visible: root.actions !== null && root.actions.hasSelection
    onVisibleChanged: if (!visible) root.showEmojiPicker = false

    // Beside the overlay a tap closes it. Taps on the overlay's own rows are theirs: the reactions
    // and actions take their press themselves, so this area never closes the overlay first.
    MouseArea {
        objectName: "overlayOutside"
        anchors.fill: parent
        onClicked: mouse => {
            const inBox = box.contains(mapToItem(box, mouse.x, mouse.y))
            if (!inBox) root.actions.closeOverlay()
        }
    }

    Column {
        id: box
        objectName: "overlayBox"
        width: root.screenWidth * 0.65
        x: root.own ? root.screenWidth * 0.3 : root.screenWidth * 0.05
        // The copy of the message stands where the message stands, with the reactions above it.
        y: root.actions ? root.actions.validOffset(root.screenHeight, box.height,
                                                   root.actions.offsetY - reactionBar.height) : 5
        spacing: 0

        Row {
            id: reactionBar
            objectName: "reactionBar"
            height: 40
            spacing: 5
            Repeater {
                model: root.actions ? root.actions.quickReactions : []
                delegate: Text {
                    id: quick
                    required property string modelData
                    required property int index
                    objectName: "quickReaction" + index
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: quick.modelData
                    font.pixelSize: 25
                    font.family: "Noto Color Emoji"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.actions.chooseReaction(quick.modelData)
                    }
                }
            }
            Item {
                objectName: "emojiPickerButton"
                width: 40
                height: 40
                Image {
                    objectName: "emojiPickerPicture"
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    fillMode: Image.PreserveAspectFit
                    source: "image://art/emoji_add_icon"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.showEmojiPicker = !root.showEmojiPicker
                }
            }
        }
        ClanLogCellView {
            objectName: "overlayCell"
            cellWidth: box.width
            line: root.actions ? root.actions.selectedLine : ({})
        }
        Item { width: 1; height: 5 }
        MsgActionView {
            objectName: "deleteAction"
            visible: root.actions !== null && root.actions.selectedMayDelete
            width: box.width
            text: L10n.text("delete").toUpperCase()
            icon: "icon_trash"
            onTriggered: root.actions.deleteMessage()
        }
        Item { width: 1; height: 5; visible: root.actions !== null && root.actions.selectedMayDelete }
        MsgActionView {
            objectName: "reportAction"
            width: box.width
            text: L10n.text("report").toUpperCase()
            icon: "report_icon"
            onTriggered: root.actions.reportMessage()
        }
    }

    ModalBottomView {
        isPresented: root.showEmojiPicker && root.visible
        onDismissRequested: root.showEmojiPicker = false
        EmojiPickerView {
            width: root.width
            catalogue: root.actions ? root.actions.emojiCatalogue : []
            onChosen: emoji => {
                root.showEmojiPicker = false
                root.actions.chooseReaction(emoji)
            }
        }
    }
}
