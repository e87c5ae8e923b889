import QtQuick
import Qt5Compat.GraphicalEffects
import Zorv.Ui

// What the three bottom-sheet frames share: dimming, a sheet that slides up from the bottom edge,
// and the closing requests. The flag stays with the screen: the frame only asks to close.
Item {
    id: root

    property bool isPresented: false
    property bool cancellable: true
    // 0: the whole sheet is clipped to its rounded top corners; 1: only the handle strip is.
    property int sheetKind: 0
    property bool animated: true
    property real dimOpacity: ModalStyle.dimOpacity
    property bool animateNextChange: false
    default property alias content: contentBox.data
    signal dismissRequested

    anchors.fill: parent
    z: ModalStyle.dimZ

    function requestDismiss(animatedClose) {
        root.animateNextChange = animatedClose
        root.dismissRequested()
    }

    // True from a showing until the sheet has slid out again; layout changes while hidden never
    // show the sheet.
    property bool wasPresented: false
    onIsPresentedChanged: {
        if (isPresented) {
            animateNextChange = false
            wasPresented = true
        }
    }

    DimLayer {
        shown: root.isPresented
        shownOpacity: root.dimOpacity
        animated: root.animated || root.animateNextChange
        cancellable: root.cancellable
        onTapped: root.requestDismiss(true)
    }

    Item {
        id: sheet

        readonly property bool sliding: slide.running
        width: root.width
        height: column.height
        z: ModalStyle.modalZ
        y: root.isPresented ? root.height - height : root.height
        visible: root.isPresented || (sliding && root.wasPresented)

        Behavior on y {
            enabled: root.animated || root.animateNextChange
            NumberAnimation {
                id: slide
                duration: ModalStyle.animationDuration
                easing.type: ModalStyle.easing
                onRunningChanged: if (!running && !root.isPresented) root.wasPresented = false
            }
        }

        // Swallows taps on the sheet so they never reach the dimming layer.
        MouseArea { anchors.fill: parent }

        RoundedCorner {
            id: sheetShape
            anchors.fill: parent
            radius: ModalStyle.sheetRadius
            corners: root.sheetKind === 0 ? (RoundedCorner.TopLeft | RoundedCorner.TopRight) : 0
            color: ModalStyle.cardColor
            visible: root.sheetKind === 0
        }

        Column {
            id: column

            width: parent.width
            spacing: root.sheetKind === 0 ? 10 : 0
            layer.enabled: root.sheetKind === 0
            layer.effect: OpacityMask {
                maskSource: Item {
                    width: column.width
                    height: column.height
                    clip: true
                    // Rounded at the top only: the bottom corners hang below the mask's edge.
                    Rectangle {
                        width: parent.width
                        height: parent.height + 2 * ModalStyle.sheetRadius
                        radius: ModalStyle.sheetRadius
                        color: "black"
                    }
                }
            }

            Item {
                width: parent.width
                height: root.sheetKind === 0 ? 13 : 23

                RoundedCorner {
                    anchors.fill: parent
                    visible: root.sheetKind === 1
                    radius: ModalStyle.sheetRadius
                    corners: RoundedCorner.TopLeft | RoundedCorner.TopRight
                    color: ModalStyle.cardColor
                }

                HandleBar {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                }
            }

            Item {
                id: contentBox

                width: parent.width
                height: childrenRect.height
                // The content spans the sheet's width; narrower content stands in the middle.
                onChildrenChanged: CenterChildren.apply(contentBox)

                Rectangle {
                    objectName: "frameBackground"
                    z: -1
                    anchors.fill: parent
                    visible: root.sheetKind === 1
                    color: ModalStyle.cardColor
                }
            }
        }
    }
}
