import QtQuick
import Zorv.Ui

// A pill that fills the offered width less 20 points a side; a long label shrinks to half size.
PillButton {
    maxWidth: Infinity
    minimumScale: 0.5
    sidePadding: 20
}
