import QtQuick

// Stand-in for the pro-player avatar until the avatar screens provide their own view: a plain
// silhouette in the avatar's frame.
Item {
    id: root

    Rectangle {
        width: root.width * 0.42
        height: width
        radius: width / 2
        x: (root.width - width) / 2
        y: root.height * 0.08
        color: "#3a4350"
    }
    Rectangle {
        width: root.width * 0.8
        height: root.height * 0.42
        radius: width * 0.3
        x: (root.width - width) / 2
        y: root.height * 0.56
        color: "#3a4350"
    }
}
