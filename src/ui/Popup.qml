import QtQuick
import QtQuick.Window
import Zorv.Ui

// Shows a sheet over the screen while isPresented holds: as wide as the screen, at its top, bottom
// or middle, sliding in and out vertically. It fills its parent and takes no input of its own; the
// sheet stands against the window, whatever part of it the parent covers (a screen above the
// advert banner shows its bottom toast as far above the window's bottom as any other). The flag stays with the caller: the popup asks to hide through
// dismissRequested (auto-hide, or a tap where allowed).
//
// Import Zorv.Ui after QtQuick.Controls, which has a type of the same name.
Item {
    id: root

    property bool isPresented: false
    property string type: "toast"          // "toast", "floater" or "default"
    property real verticalPadding: 0       // floaters only
    property string position: "bottom"     // "top" or "bottom"
    property int animationDuration: 600
    property int easingType: Easing.OutQuad
    property real autohideIn: -1           // seconds; negative: never
    property bool closeOnTap: false
    property bool closeOnTapOutside: false
    property real bottomInset: 0
    default property alias sheetContent: sheetBox.data
    signal dismissRequested

    anchors.fill: parent

    // True from a showing until the sheet has moved out again, so layout changes while hidden
    // never flash the sheet.
    property bool wasPresented: false

    readonly property bool measured: width > 0 && height > 0
    // The screen the sheet is placed on, and where this popup's top lies on it (measured again
    // whenever the popup moves, resizes or shows).
    readonly property real screenHeight: Window.window ? Window.window.height : height
    property real screenY: 0
    readonly property real shownTop: KitRules.popupShownTop(type, position, screenHeight, sheetBox.height,
                                                            bottomInset, verticalPadding) - screenY
    readonly property real hiddenTop: KitRules.popupHiddenTop(position, screenHeight, sheetBox.height, measured)
                                      - screenY

    function measureScreenY() {
        const y = Window.window ? root.mapToItem(null, 0, 0).y : 0
        if (y !== screenY) screenY = y
    }
    onYChanged: measureScreenY()
    onHeightChanged: measureScreenY()
    onScreenHeightChanged: measureScreenY()

    function dismiss() {
        autohide.stop()
        root.dismissRequested()
    }

    // A new showing restarts the countdown and a hiding stops it, so an earlier countdown can never
    // hide a later showing.
    onIsPresentedChanged: {
        measureScreenY()
        if (isPresented) wasPresented = true
        if (isPresented && autohideIn >= 0) autohide.restart()
        else autohide.stop()
    }
    Component.onCompleted: {
        measureScreenY()
        wasPresented = isPresented
        if (isPresented && autohideIn >= 0) autohide.restart()
    }

    Timer {
        id: autohide
        interval: Math.max(0, root.autohideIn * 1000)
        onTriggered: if (root.isPresented) root.dismissRequested()
    }

    TapHandler {
        enabled: root.closeOnTapOutside && root.isPresented
        onTapped: root.dismiss()
    }

    Item {
        id: sheetBox

        width: root.width
        height: childrenRect.height
        y: root.isPresented ? root.shownTop : root.hiddenTop
        visible: root.isPresented || (slide.running && root.wasPresented)
        onChildrenChanged: CenterChildren.apply(sheetBox)

        Behavior on y {
            NumberAnimation {
                id: slide
                duration: root.animationDuration
                easing.type: root.easingType
                onRunningChanged: if (!running && !root.isPresented) root.wasPresented = false
            }
        }

        TapHandler {
            enabled: root.closeOnTap && root.isPresented
            onTapped: root.dismiss()
        }
    }
}
