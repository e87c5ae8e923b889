import QtQuick

// Five stars for a rating: whole stars lit, then a half star when asked.
Row {
    id: root

    property int stars: 1
    property bool half: false

    spacing: 0

    Repeater {
        model: 5
        Image {
            required property int index
            objectName: "star" + index
            height: root.height
            width: root.height
            source: "image://art/" + (index + 1 <= root.stars ? "star_on"
                                      : index === root.stars && root.half ? "star_half" : "star_off")
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
            fillMode: Image.PreserveAspectFit
        }
    }
}
