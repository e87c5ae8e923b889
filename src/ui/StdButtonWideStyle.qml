import QtQuick
import Zorv.Ui

// A pill that fills whatever width it is offered.
PillButton {
    maxWidth: Infinity
}
