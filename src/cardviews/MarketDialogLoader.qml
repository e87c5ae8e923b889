import QtQuick

// One of the market's dialogs, from the registry the composition root fills (MarketDialogs),
// made afresh each time it is shown with the caller's properties, and gone when hidden.
Loader {
    id: root

    property url dialog
    property var properties: ({})
    property bool shown: false
    // The dialog closed itself, or finished its work (bought, removed, collected).
    signal dismissRequested
    signal done
    // The dialog changed the item's market mark (stored already); the caller's copy follows.
    signal saleMarkChanged(bool value)

    function reload() {
        if (root.shown && String(root.dialog) !== "")
            root.setSource(root.dialog, Object.assign({ isDisplayed: true }, root.properties))
        else
            root.source = ""
    }

    onShownChanged: reload()
    onDialogChanged: reload()
    Component.onCompleted: reload()

    Connections {
        target: root.item
        ignoreUnknownSignals: true
        function onDismissRequested() { root.dismissRequested() }
        function onDone() { root.done() }
        function onSaleMarkChanged(value) { root.saleMarkChanged(value) }
    }
}
