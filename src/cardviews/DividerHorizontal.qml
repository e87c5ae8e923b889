import QtQuick

// A thin rule of a search list.
Rectangle {
    property real lineHeight: 1
    implicitHeight: lineHeight
    height: lineHeight
}
