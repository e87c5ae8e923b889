import QtQuick
import Zorv.Ui

// Lets a dialog's action run once per showing: a fast double tap, or a tap while the dialog slides
// out, runs nothing more. A new showing (isDisplayed false, then true) opens the gate again.
QtObject {
    id: root

    property bool isDisplayed: false
    property bool used: false

    onIsDisplayedChanged: if (isDisplayed) used = false

    function pass() {
        if (!isDisplayed || used) return false
        used = true
        return true
    }
}
