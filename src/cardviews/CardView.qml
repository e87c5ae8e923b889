import QtQuick

// An owned card in a list, with its new, favourite, selection and on-sale marks at one corner.
// A grid holds many of these, so a mark is only built while it shows.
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
    Loader {
        active: root.isNew
        sourceComponent: CornerMark { name: "new_card"; cellWidth: root.width; cellHeight: root.height }
    }
    Loader {
        active: root.face && root.face.favorite === true
        sourceComponent: CornerMark { name: "star_circle"; cellWidth: root.width; cellHeight: root.height }
    }
    Loader {
        active: root.multiclickMode || root.checked
        sourceComponent: CornerMark {
            name: root.multiclickMode ? (root.checked ? "checkbox_on" : "checkbox_off") : "tick_circle"
            cellWidth: root.width
            cellHeight: root.height
        }
    }
    Loader {
        active: root.face && root.face.onSale === true
        sourceComponent: CornerMark { name: "market_circle"; cellWidth: root.width; cellHeight: root.height }
    }
}
