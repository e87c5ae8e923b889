import QtQuick
import Zorv.Ui

// A thin scroll position mark at the right edge of a vertical list, shown while it can scroll.
Rectangle {
    id: root

    required property Flickable flickable

    x: flickable.x + flickable.width - width - 2
    y: flickable.y + flickable.visibleArea.yPosition * flickable.height
    width: 3
    height: Math.max(12, flickable.visibleArea.heightRatio * flickable.height)
    radius: 1.5
    color: Qt.rgba(1, 1, 1, 0.45)
    visible: flickable.contentHeight > flickable.height + 1
    opacity: flickable.moving ? 1 : 0.5
}
