import QtQuick
import Zorv.Ui

// The 50 by 50 loading indicator in a row centred across its width. It does not stretch down:
// alone in a space its parent centres it, above a spacer it sits at the top.
Item {
    implicitWidth: 50
    implicitHeight: 50
    width: parent ? parent.width : 50
    height: 50

    ZorvActivityIndicatorView {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 50
        height: 50
    }
}
