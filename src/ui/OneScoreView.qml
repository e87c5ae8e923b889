import QtQuick
import Zorv.Ui

// One match result code as its badge: 3 "W" green, 2 "D" grey, 0 "?" grey, anything else "L" red.
OneRectView {
    property int points: 0
    readonly property var badge: KitRules.formBadge(points)

    letter: badge.letter
    color: badge.color
}
