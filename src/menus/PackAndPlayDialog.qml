import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus

// Explains pack and play, shows the recent form once a game was played, and starts the game.
Column {
    id: root

    property bool isDisplayed: false
    property string title: ""
    property string description: ""
    property var action: null
    signal dismissRequested

    // Read again each time the dialog shows: the flag is passed into the read, so the binding
    // depends on it (a bare read beside the call would be dropped by the QML compiler).
    readonly property var form: root.storedForm(isDisplayed)

    function storedForm(shown) {
        return MenuCatalogue.packAndPlayForm()
    }

    // The form's five places, newest first, as the match engine reads a stored form: the digits
    // from the right end, each result (3 a win, 2 a draw, 1 a loss, a larger digit no result) put
    // before the ones read so far, and a place no game has filled yet (a 0) after them.
    function decodeForm(value) {
        let form = Math.floor(Number(value))
        const out = []
        for (let i = 0; i < 5; ++i) {
            const d = form % 10
            if (d > 0) out.unshift(d <= 3 ? d : 0)
            else out.push(0)
            form = Math.floor(form / 10)
        }
        return out
    }

    width: 390
    spacing: 10

    DialogHeaderView {
        width: root.width
        isDisplayed: root.isDisplayed
        title: root.title
        onIsDisplayedChanged: if (!isDisplayed) root.dismissRequested()
    }
    Text {
        x: 16
        width: root.width - 32
        wrapMode: Text.WordWrap
        text: root.description
        textFormat: Text.PlainText
        color: "white"
        font: Fonts.dinRegular(20)
    }
    Row {
        objectName: "formRow"
        visible: root.form !== 0
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.text("form").toUpperCase()
            textFormat: Text.PlainText
            color: "white"
            font: Fonts.dinRegular(15)
        }
        FormView {
            matches: root.decodeForm(root.form)
            size: 30
        }
    }
    StdButtonStyle {
        objectName: "playButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        text: L10n.text("play").toUpperCase()
        onClicked: {
            root.dismissRequested()
            // The callback is held in a var property; Qt 6.4's qmllint cannot tell that it holds a function.
            if (typeof root.action === "function") root.action() // qmllint disable type
        }
    }
    Item { width: 1; height: 10 }
}
