import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// The clan chat: the clan's events and its members' messages, newest at the bottom, the input row
// (or the age notice), the overlay of a long-pressed message and the reactions sheet.
Item {
    id: root
    readonly property alias chatActions: actions

    property MainClanObservableObject mainClanModel: null
    property ChatViewModel viewModel: null
    // The first list with lines is shown at its end at once; later changes scroll there smoothly.
    property bool loaded: false
    readonly property bool chatAllowed: actions.chatAllowed()
    signal backRequested

    objectName: "chatView"

    ChatActions {
        id: actions
        objectName: "chatActions"
        mainClanModel: root.mainClanModel
        chat: root.viewModel
    }

    function scrollToEnd() {
        if (list.count === 0) return
        if (!root.loaded) {
            root.loaded = true
            list.positionViewAtEnd()
            return
        }
        const from = list.contentY
        list.positionViewAtEnd()
        const to = list.contentY
        list.contentY = from
        scroll.from = from
        scroll.to = to
        scroll.restart()
    }

    Connections {
        target: root.viewModel
        // Qt 6.4's qmllint types Qt.callLater as a property, not a method.
        function onMessagesChanged() { Qt.callLater(root.scrollToEnd) } // qmllint disable type
    }
    Component.onCompleted: if (root.viewModel) root.viewModel.startListening()
    // Leaving the chat stops its listener; coming back starts a new one.
    Component.onDestruction: if (root.viewModel) root.viewModel.stopListening()

    Item {
        id: main
        anchors.fill: parent
        enabled: !actions.hasSelection
        layer.enabled: actions.hasSelection
        layer.effect: FastBlur {
            radius: 5
        }

        StdClanNavigationBar {
            anchors.fill: parent
            title: L10n.text("clan_log")
            mainClanModel: root.mainClanModel
            onBackRequested: root.backRequested()

            ListView {
                id: list
                objectName: "messageList"
                anchors.top: parent.top
                anchors.topMargin: 5
                anchors.bottom: bottomBar.top
                anchors.bottomMargin: 5
                width: parent.width
                clip: true
                spacing: 10
                model: root.viewModel
                cacheBuffer: 4000
                ScrollBar.vertical: ScrollBar {}

                NumberAnimation {
                    id: scroll
                    target: list
                    property: "contentY"
                    duration: 300
                    easing.type: Easing.InOutQuad
                }

                add: Transition {
                    NumberAnimation { property: "x"; from: list.width; duration: 250 }
                }
                remove: Transition {
                    NumberAnimation { property: "x"; to: -list.width; duration: 250 }
                }
                displaced: Transition {
                    NumberAnimation { properties: "x,y"; duration: 250 }
                }

                delegate: Item {
                    id: row
                    required property string lineId
                    required property bool isChat
                    required property bool isOwn
                    required property var line

                    width: list.width
                    height: rowLoader.height
                    objectName: row.isChat ? "messageRow" : "eventRow"

                    Loader {
                        id: rowLoader
                        width: row.width
                        sourceComponent: row.isChat ? messageRow : eventRow
                    }
                    Component {
                        id: messageRow
                        Item {
                            height: cell.height
                            ClanLogCellView {
                                id: cell
                                objectName: row.isOwn ? "ownMessage" : "otherMessage"
                                x: row.isOwn ? row.width * 0.3 : row.width * 0.05
                                cellWidth: row.width * 0.65
                                line: row.line
                                onReactionsClicked: actions.openReactions(row.lineId)
                                TapHandler {
                                    longPressThreshold: 0.5
                                    onLongPressed: actions.selectMessage(row.lineId, cell.mapToItem(root, 0, 0).y)
                                }
                            }
                        }
                    }
                    Component {
                        id: eventRow
                        Item {
                            height: event.height
                            ClanSimpleLogCellView {
                                id: event
                                x: row.width * 0.025
                                width: row.width * 0.95
                                line: row.line
                            }
                        }
                    }
                }
            }

            Item {
                id: bottomBar
                anchors.bottom: parent.bottom
                width: parent.width
                height: root.chatAllowed ? 40 : 35

                Rectangle {
                    objectName: "inputRow"
                    visible: root.chatAllowed
                    anchors.fill: parent
                    color: "white"
                    TextField {
                        id: input
                        objectName: "messageField"
                        anchors.left: parent.left
                        anchors.right: sendButton.left
                        height: 40
                        text: actions.newMessageText
                        onTextEdited: actions.newMessageText = text
                        onAccepted: actions.sendMessage()
                        placeholderText: L10n.text("Enter message...")
                        placeholderTextColor: "gray"
                        color: "black"
                        font: Fonts.dinRegular(15)
                        background: Item {}
                    }
                    AbstractButton {
                        id: sendButton
                        objectName: "sendButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: parent.height
                        width: sendButton.implicitContentWidth + 24
                        onClicked: actions.sendMessage()
                        background: Rectangle {
                            radius: 8
                            color: sendButton.pressed ? "#b0b0b0" : "transparent"
                        }
                        contentItem: Text {
                            text: L10n.text("send").toUpperCase()
                            textFormat: Text.PlainText
                            font: Fonts.dinBold(15)
                            color: "black"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
                Rectangle {
                    objectName: "ageNotice"
                    visible: !root.chatAllowed
                    anchors.fill: parent
                    color: "#24aa23"
                    ShadowText {
                        anchors.fill: parent
                        anchors.margins: 5
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: L10n.text("clan_age_text").toUpperCase()
                        font: Fonts.dinRegular(15)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 7
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }

    // The blurred chat behind an open overlay is also dimmed a little, so the overlay stands out.
    Rectangle {
        objectName: "chatVeil"
        anchors.fill: parent
        z: 40
        visible: actions.hasSelection
        color: "#40000000"
    }

    ChatMessageOverlay {
        anchors.fill: parent
        z: 50
        actions: root.chatActions
    }

    ModalBottomView {
        z: 300
        isPresented: actions.showReactions
        onDismissRequested: actions.showReactions = false
        Loader {
            objectName: "reactionsSheet"
            width: root.width
            active: actions.showReactions
            sourceComponent: ReactionsListView {
                width: root.width
                mainClanModel: root.mainClanModel
                lineId: actions.reactionsLineId
                onRemoveRequested: actions.removeMyReaction()
                onErrorShown: text => actions.showError(text)
            }
        }
    }

    TextToast {
        z: 400
        objectName: "chatToast"
        text: actions.toastText
        isPresented: actions.showToast
        onDismissRequested: actions.showToast = false
    }
}
