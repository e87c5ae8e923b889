import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Quizzes

// One logo to spell: the badge under a scratch cover cut to its outline, the answer in rows of
// nine, the 14 offered letters in two rows of seven, and the three hints. A full wrong answer
// shakes, after a tap or a hint; a solve uncovers the badge and says so in the toast ("hints_added" when it finished the level).
Item {
    id: root

    property LogoListObservableObject logos: null
    property int row: 0
    // Bumped on every change of this logo; passed into each read of the engine below, so the
    // bindings run again (a bare read beside the call is dropped by the QML compiler).
    property int revision: 0
    property int pendingHint: -1       // the hint whose confirmation is open
    property string toastText: ""
    property real shake: 0             // raised by 1 for each wrong answer; drives the shake

    readonly property var cells: logos ? logos.answerCells(row, revision) : []
    readonly property var offered: logos ? logos.letters(row, revision) : []
    readonly property bool solved: logos ? logos.isSolved(row, revision) : false
    // The answer tiles are a tenth of the page wide, the offered letters an eighth.
    readonly property real cellSize: root.width * 0.1
    readonly property real letterSize: root.width * 0.125

    objectName: "logoPage" + row

    Connections {
        target: root.logos
        function onChanged(changedRow) { if (changedRow === root.row || changedRow < 0) root.revision++ }
        function onLogoSolved(solvedRow, levelCompleted) {
            if (solvedRow === root.row) root.showToast(levelCompleted ? "hints_added" : "Congratulations")
        }
        function onWrongAnswer(wrongRow) { if (wrongRow === root.row) shakeAnimation.restart() }
        function onChangeRefused(refusedRow, textKey) { if (refusedRow === root.row) root.showToast(textKey) }
    }

    function showToast(key) {
        root.toastText = L10n.text(key)
        toast.isPresented = true
    }

    // A hint the balance cannot pay opens no dialog.
    function askHint(kind) {
        if (!root.logos) return
        if (root.logos.hints < root.logos.priceOf(kind)) root.showToast("not_enough_hints")
        else root.pendingHint = kind
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: root.width
        spacing: 10

        // The logo's 150 by 200 frame; the badge and its cover share one square fitted in it.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 200
            Item {
                id: logoSquare
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height)
                height: width
            }
            Image {
                id: badge
                objectName: "badge"
                anchors.fill: logoSquare
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 256
                sourceSize.height: 256
                source: root.logos && root.logos.count > 0 ? "image://art/" + root.logos.imageOf(root.row) : ""
            }
            ScratchMaskView {
                objectName: "scratch"
                visible: !root.solved
                anchors.fill: logoSquare
                logo: root.logos && root.logos.count > 0 ? root.logos.imageOf(root.row) : ""
                mask: root.logos && root.logos.count > 0 ? root.logos.maskOf(root.row) : "scratch0"
            }
        }

        Item {
            width: parent.width
            height: answerColumn.height
            Column {
                id: answerColumn
                objectName: "answer"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.horizontalCenterOffset: AnimationHelper.interpolate(AnimationHelper.shakeTranslations, root.shake)
                spacing: 4
                Repeater {
                    model: root.cells.length > 9 ? 2 : 1
                    delegate: Row {
                        id: answerRow
                        required property int index
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: root.width * 0.01
                        Repeater {
                            model: Math.max(0, Math.min(9, root.cells.length - answerRow.index * 9))
                            delegate: Item {
                                id: slot
                                required property int index
                                readonly property int slotIndex: answerRow.index * 9 + index
                                readonly property var cell: root.cells[slotIndex]
                                // Trailing padding of the first row takes no room.
                                visible: !(cell.hidden && answerRow.index === 0 && slotIndex > lastShown())
                                width: cell.separator ? root.cellSize * 0.5 : root.cellSize
                                height: root.cellSize
                                function lastShown() {
                                    let last = 0
                                    for (let i = 0; i < Math.min(9, root.cells.length); ++i)
                                        if (!root.cells[i].hidden) last = i
                                    return last
                                }
                                // A white ring; a revealed letter's is filled blue and takes no taps.
                                Rectangle {
                                    objectName: "answerTile" + slot.slotIndex
                                    anchors.fill: parent
                                    visible: !slot.cell.separator
                                    radius: width / 2
                                    color: slot.cell.locked ? "#1f5fd6" : "transparent"
                                    border.color: "#ffffff"
                                    border.width: 2
                                    ShadowText {
                                        objectName: "answerText" + slot.slotIndex
                                        anchors.centerIn: parent
                                        text: slot.cell.text
                                        font: Fonts.dinRegular(Math.max(1, root.cellSize * 0.5))
                                        color: "#ffffff"
                                    }
                                }
                                ShadowText {
                                    visible: slot.cell.hash
                                    anchors.centerIn: parent
                                    text: "\u21b5"
                                    font: Fonts.dinBold(Math.max(1, root.cellSize * 0.5))
                                    color: "#ffffff"
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    enabled: !slot.cell.separator
                                    onClicked: root.logos.tapAnswer(root.row, slot.slotIndex)
                                }
                            }
                        }
                    }
                }
            }
            NumberAnimation {
                id: shakeAnimation
                target: root
                property: "shake"
                to: Math.floor(root.shake) + 1
                duration: 1000
            }
        }

        Column {
            objectName: "offered"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.width * 0.01
            visible: !root.solved
            Repeater {
                model: 2
                delegate: Row {
                    id: letterRow
                    required property int index
                    spacing: root.width * 0.01
                    Repeater {
                        model: 7
                        delegate: Rectangle {
                            id: letter
                            required property int index
                            readonly property int position: letterRow.index * 7 + index
                            readonly property var info: root.offered[position] || ({ text: "", available: false })
                            objectName: "letter" + position
                            width: root.letterSize
                            height: width
                            radius: width / 2
                            color: "transparent"
                            border.color: "#ffffff"
                            border.width: 2
                            // A used letter keeps its place, so the rows never move.
                            opacity: info.available ? 1 : 0
                            ShadowText {
                                anchors.centerIn: parent
                                text: letter.info.text
                                font: Fonts.dinRegular(Math.max(1, root.letterSize * 0.5))
                                color: "#ffffff"
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: letter.info.available
                                onClicked: root.logos.tapLetter(root.row, letter.position)
                            }
                        }
                    }
                }
            }
        }

    }

    // The three hints as picture buttons in a column at the page's right edge, beside the logo.
    Column {
        objectName: "hintButtons"
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 50
        visible: !root.solved
        Repeater {
            model: [
                { kind: 1, icon: "hint_bomb" },
                { kind: 0, icon: "hint_letter" },
                { kind: 2, icon: "hint_skip" }
            ]
            delegate: Item {
                required property var modelData
                objectName: "hint" + modelData.kind
                width: 60
                height: 60
                Image {
                    anchors.centerIn: parent
                    height: 50
                    width: 50
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: 100
                    sourceSize.height: 100
                    source: "image://art/filter_off"
                }
                Image {
                    objectName: "hintIcon" + modelData.kind
                    anchors.centerIn: parent
                    height: 25
                    width: 25
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: 50
                    sourceSize.height: 50
                    source: "image://art/" + modelData.icon
                }
                MouseArea { anchors.fill: parent; onClicked: root.askHint(modelData.kind) }
            }
        }
    }

    LogoHintDialog {
        objectName: "hintDialog"
        anchors.fill: parent
        isPresented: root.pendingHint >= 0
        kind: Math.max(0, root.pendingHint)
        onCancelled: root.pendingHint = -1
        onConfirmed: {
            const kind = root.pendingHint
            root.pendingHint = -1
            if (kind >= 0) root.logos.useHint(root.row, kind)
        }
    }

    TextToast {
        id: toast
        objectName: "toast"
        width: root.width
        text: root.toastText
        onDismissRequested: isPresented = false
    }
}
