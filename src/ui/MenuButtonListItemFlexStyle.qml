import QtQuick
import Zorv.Ui

// A list cell as large as its label on the glass gradient; the chosen one has a white rim.
TileButton {
    id: root

    property bool selected: false

    upColor: "#ffffff"
    heldColor: "#283754"
    padding: 0

    background: GlassPanel {
        radius: 10
        rimColor: root.selected ? "#ffffff" : "#000000"
        rimWidth: root.selected ? 3 : 1
    }
}
