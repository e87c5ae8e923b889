import QtQuick

// Five stars for a rating: whole stars lit, then a half star when asked.
Row {
    id: root

    property int stars: 1
    property bool half: false

    spacing: 0

    Repeater {
        model: 5
        StarShape {
            required property int index
            height: root.height
            width: root.height
            state_: index + 1 <= root.stars ? "on" : (index === root.stars && root.half ? "half" : "off")
        }
    }
}
