import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// Who reacted to a message with what. The player's own row says a tap takes the reaction back.
// The list is fetched each time it appears.
Item {
    id: root

    property MainClanObservableObject mainClanModel: null
    property string lineId: ""
    signal removeRequested
    signal errorShown(string text)

    objectName: "reactionsList"
    height: 200

    ReactionsViewModel {
        id: reactions
        onErrorShown: text => root.errorShown(text)
    }
    Component.onCompleted: reactions.loadReactions(root.mainClanModel, root.lineId)

    ZorvActivityIndicatorView {
        objectName: "reactionsLoading"
        anchors.centerIn: parent
        width: 50
        height: 50
        visible: reactions.isLoading
    }

    ListView {
        objectName: "reactionRows"
        anchors.fill: parent
        anchors.margins: 5
        visible: !reactions.isLoading
        clip: true
        spacing: 10
        model: reactions
        ScrollBar.vertical: ScrollBar {}
        delegate: Rectangle {
            id: row
            required property int index
            required property string name
            required property string roleName
            required property var ovr
            required property string reaction
            required property bool isOwn
            width: ListView.view.width
            height: 56
            radius: 10
            color: Qt.rgba(0.5, 0.5, 0.5, 0.2)

            Rectangle {
                id: badge
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 40
                radius: 4
                color: "#7a5cc9"
                border.color: "#e7d27c"
                border.width: 1
                ShadowText {
                    anchors.centerIn: parent
                    text: String(row.ovr)
                    font: Fonts.dinRegular(20)
                    color: "#e7d27c"
                }
            }
            Column {
                anchors.left: badge.right
                anchors.leftMargin: 8
                anchors.right: emoji.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5
                Text {
                    objectName: "reactionName"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: row.name
                    color: "white"
                    font: Fonts.dinRegular(15)
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: row.roleName
                    color: "white"
                    font: Fonts.dinRegular(15)
                    elide: Text.ElideRight
                }
            }
            Text {
                id: emoji
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.reaction
                color: "white"
                font.pixelSize: 34
                font.family: "Noto Color Emoji"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (row.isOwn) root.removeRequested()
            }
        }
    }
}
