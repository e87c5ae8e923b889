import QtQuick
import Zorv.Ui

// A pill only as wide as its label.
PillButton {
    hugLabel: true
}
