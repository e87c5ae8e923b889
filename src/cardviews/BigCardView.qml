import QtQuick

// An owned card fully revealed (the card detail).
Item {
    id: root

    required property var face
    property bool readOnly: true
    signal nameGuessed

    BigCardViewAnim {
        anchors.centerIn: parent
        width: Math.min(root.width, root.height / 1.4)
        height: width * 1.4
        face: root.face
        firstOwner: root.face && root.face.firstOwner === true
        hideName: false
        isNew: false
        showSheen: false
    }
}
