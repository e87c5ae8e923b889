import QtQuick
import Zorv.Minigames

// The square 2048 board with the screen's swipe: a drag of more than 25 points moves once, and the
// finger must lift before the next move.
Item {
    id: root

    required property Game2048ObservableObject logic

    TileBoardView {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        logic: root.logic
    }
    DragHandler {
        id: drag
        target: null
        dragThreshold: 10
        onTranslationChanged: if (active) root.logic.dragChanged(translation.x, translation.y)
        onActiveChanged: if (!active) root.logic.dragEnded()
    }
}
