import QtQuick
import Zorv.Audio
import Zorv.Ui
import Zorv.Draft

// The pick-one screen: two to five cards, each hidden under the pack image, glide in one after the
// other from three times their size; each cover is then wiped away and every tap on a revealed
// card is reported. What a choice means is the caller's concern.
Item {
    id: root

    property string packImage: ""
    property var cards: []
    property real scale1: 3.0
    property real scale2: 3.0
    property real scale3: 3.0
    property real scale4: 3.0
    property real scale5: 3.0
    property real opacity1: 0
    property real opacity2: 0
    property real opacity3: 0
    property real opacity4: 0
    property real opacity5: 0
    readonly property real glideDuration: 1.2
    readonly property real aspectRatio: 0.6330749354005168

    signal cardChoosen(var card, int index)

    readonly property int count: cards ? cards.length : 0
    // Where each card sits, by how many there are; nothing for another count.
    readonly property var slots: layout(count, width, height)

    function layout(n, w, h) {
        const a = root.aspectRatio
        function row(y, rowHeight, cw) {
            const gap = (w - 2 * cw) / 3
            return [{ x: gap, y: y, w: cw, h: rowHeight }, { x: 2 * gap + cw, y: y, w: cw, h: rowHeight }]
        }
        function single(y, rowHeight) {
            const cw = rowHeight * a
            return { x: (w - cw) / 2, y: y, w: cw, h: rowHeight }
        }
        if (n === 2) {
            const cw = 0.4 * w
            const ch = cw / a
            return row((h - ch) / 2, ch, cw)
        }
        // Two cards side by side as tall as four tenths of a phone's height would be wider than
        // it: on a narrow screen the cards keep their shape at the width that fits two.
        const pairW = Math.min(0.4 * h * a, 0.45 * w)
        if (n === 3)
            return row(0.08 * h, pairW / a, pairW).concat([single(0.52 * h, pairW / a)])
        if (n === 4)
            return row(0.08 * h, pairW / a, pairW).concat(row(0.52 * h, pairW / a, pairW))
        if (n === 5)
            return row(0.05 * h, 0.3 * h, 0.3 * h * a).concat([single(0.35 * h, 0.3 * h)])
                   .concat(row(0.65 * h, 0.3 * h, 0.3 * h * a))
        return []
    }
    function scaleAt(i) { return [scale1, scale2, scale3, scale4, scale5][i] }
    function opacityAt(i) { return [opacity1, opacity2, opacity3, opacity4, opacity5][i] }

    // The standard screen background, scaled to fill and centred.
    Image {
        objectName: "pickBackground"
        anchors.fill: parent
        source: "image://art/background_seasons"
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
        fillMode: Image.PreserveAspectCrop
    }

    PickHeaderView {
        width: root.width
        fontSize: 0.025 * root.height
        opacity: root.opacity5
    }

    Repeater {
        model: root.slots.length

        OnePickView {
            required property int index
            objectName: "pickSlot" + index
            x: root.slots[index].x
            y: root.slots[index].y
            width: root.slots[index].w
            height: root.slots[index].h
            packImage: root.packImage
            delay: 0.2 * index
            card: root.cards[index]
            scale: root.scaleAt(index)
            opacity: root.opacityAt(index)
            onCardChoosen: card => root.cardChoosen(card, index)
        }
    }

    SoundEffectPlayer { id: startSound }
    SoundEffectPlayer { id: glideSound }

    Component.onCompleted: {
        startSound.play("player_pick_start_sound")
        glide1.start()
        glideSound.play("card_pick_turn_and_draft_show")
    }

    ParallelAnimation {
        id: glide1
        NumberAnimation { target: root; property: "scale1"; to: 1; duration: root.glideDuration * 1000; easing.type: Easing.InOutQuad }
        NumberAnimation { target: root; property: "opacity1"; to: 1; duration: root.glideDuration * 1000; easing.type: Easing.InOutQuad }
    }
    Repeater {
        model: 4
        Item {
            id: step
            required property int index
            readonly property int position: index + 2
            Timer {
                interval: 200 * (step.position - 1)
                running: true
                onTriggered: {
                    glide.start()
                    if (step.position === 2 || root.count >= step.position) glideSound.play("card_pick_turn_and_draft_show")
                }
            }
            ParallelAnimation {
                id: glide
                NumberAnimation { target: root; property: "scale" + step.position; to: 1; duration: root.glideDuration * 1000; easing.type: Easing.InOutQuad }
                NumberAnimation { target: root; property: "opacity" + step.position; to: 1; duration: root.glideDuration * 1000; easing.type: Easing.InOutQuad }
            }
        }
    }
}
