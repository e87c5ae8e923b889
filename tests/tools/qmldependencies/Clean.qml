pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import "helpers.js" as Helpers

// Reads that are used, calls, arrow parameters, declarations and literals: nothing here reads a
// value for nothing, and the checker must find nothing.
Item {
    id: root

    enum Kind { First, Second }

    property int revision: 0
    property var model: null
    property list<Item> extras
    required property var items
    readonly property var cells: model ? model.cells(root.revision) : []
    readonly property int shown: revision
    readonly property var pair: [revision, root.items]
    readonly property var map: ({ a: revision, b: root.items, revision })
    readonly property real total: Math.max(root.revision, 2)
    readonly property var ranked: items.map((item, index) => ({ item: item, index: index }))
    readonly property string text: `count ${revision}`
    readonly property var pattern: /a,b/g
    readonly property real half: revision / 2
    readonly property bool ready: { const n = root.revision; return n > 0 }
    readonly property var chained: root.model
        ? root.model.rows()
        : []

    signal chosen(int id, string name)

    function sum(a, b = 1) {
        let x = 0, y = 1
        for (let i = 0, j = 1; i < a; ++i, ++j) x += i
        switch (a) {
        case 1:
            return x
        default:
            break
        }
        if (a)
            return root.revision
        return x + y + b
    }
    function later() {
        return
    }

    Behavior on opacity { NumberAnimation { duration: 100 } }
    font { bold: true; pixelSize: 12 }

    Repeater {
        model: root.items
        Item {
            required property var modelData
            onVisibleChanged: (shown) => { root.revision++; root.chosen(1, "a") }
        }
    }
    Controls.Button {
        onClicked: {
            root.revision = root.revision + 1
            root.chosen(root.revision, "b")
        }
        onPressAndHold: root.sum(1, 2)
    }
    component Cell: Rectangle {
        property int n: 0
        color: n > 0 ? "red" : "blue"
    }
}
