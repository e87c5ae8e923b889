import QtQuick

// An owned card in a list, with its new, favourite, selection and on-sale marks at one corner.
Item {
    id: root

    required property var face // an owned copy's face (favorite, onSale, guessed)
    property bool checked: false
    property bool isNew: false
    property bool multiclickMode: false

    CardSBView {
        anchors.fill: parent
        face: root.face
        guessRefresh: root.face && root.face.guessed === true
    }
    CornerMark { visible: root.isNew; name: "new_card"; cellWidth: root.width; cellHeight: root.height }
    CornerMark {
        visible: root.face && root.face.favorite === true
        name: "star_circle"
        cellWidth: root.width
        cellHeight: root.height
    }
    CornerMark {
        visible: root.multiclickMode || root.checked
        name: root.multiclickMode ? (root.checked ? "checkbox_on" : "checkbox_off") : "tick_circle"
        cellWidth: root.width
        cellHeight: root.height
    }
    CornerMark {
        visible: root.face && root.face.onSale === true
        name: "market_circle"
        cellWidth: root.width
        cellHeight: root.height
    }
}
