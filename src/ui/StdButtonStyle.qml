import QtQuick
import Zorv.Ui

// The standard dialog button: a pill that fills its row up to 300 points.
PillButton {
    maxWidth: 300
}
