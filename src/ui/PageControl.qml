import QtQuick
import Zorv.Ui

// The page dots. A tap on a dot asks for that page; the current dot follows currentPage.
Row {
    id: root

    property int numberOfPages: 0
    property int currentPage: 0
    property bool interactive: true
    signal pageRequested(int page)

    spacing: 8
    padding: 8

    Repeater {
        model: Math.max(0, root.numberOfPages)

        Rectangle {
            required property int index
            width: 8
            height: 8
            radius: 4
            color: index === root.currentPage ? "white" : Qt.rgba(1, 1, 1, 0.35)

            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                enabled: root.interactive
                onClicked: root.pageRequested(parent.index)
            }
        }
    }
}
