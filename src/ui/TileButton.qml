import QtQuick
import QtQuick.Templates as T
import Zorv.Ui

// What the tile and list-row styles share: a label (text, or any items given as children), a
// label colour that follows the press, and the 0.95 press shrink.
T.AbstractButton {
    id: root

    property color upColor: "#ffffff"
    property color heldColor: "#ffffff"
    readonly property color labelColor: down ? heldColor : upColor
    property real labelSize: 20
    default property alias label: labelBox.data

    scale: down ? 0.95 : 1
    Behavior on scale { NumberAnimation { duration: 200 } }

    // The default property aliases into the label box, so it is made at once rather than deferred.
    contentItem: Item { // qmllint disable deferred-property-id
        id: labelBox

        implicitWidth: Math.max(childrenRect.width, textLabel.implicitWidth)
        implicitHeight: Math.max(childrenRect.height, textLabel.implicitHeight)

        ShadowText {
            id: textLabel
            anchors.centerIn: parent
            visible: root.text.length > 0
            text: root.text
            font: Fonts.dinBold(root.labelSize)
            color: root.labelColor
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
