import QtQuick
import Zorv.Ui

// Builds its content only when it is shown, so a menu's destinations cost nothing until visited.
Loader {
    property Component build: null

    active: visible
    sourceComponent: build
}
