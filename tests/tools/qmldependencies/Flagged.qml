import QtQuick

// Every line marked "finding" reads a value for nothing; the checker must name each of them, and
// nothing else in this file.
Item {
    id: root

    property int revision: 0
    property var model: null
    property var items: []

    readonly property var cells: { revision; return model ? model.cells() : [] } // finding
    readonly property var letters: {
        root.model.version // finding
        return model ? model.letters() : []
    }
    readonly property var info: (root.model.version, root.model.info()) // finding
    readonly property string name: root.items.length > 0 ? (root.revision, "a") : "b" // finding
    readonly property var both: (revision, root.items, root.model.info()) // finding

    function rows() {
        root.revision; // finding
        return root.items
    }
    function guarded(x) {
        if (x) root.revision // finding
        return x ? root.items : []
    }

    Repeater {
        model: root.items
        delegate: Item {
            required property var modelData
            readonly property var face: { root.items; return root.rows() } // finding
            width: (root.revision, 10) // finding
        }
    }
    ListView {
        delegate: Component {
            Item {
                property var cellData: {
                    root?.model // finding
                    return null
                }
            }
        }
    }
    Timer {
        onTriggered: () => { root.revision; root.rows() } // finding
        onIntervalChanged: root.revision, root.rows() // finding
    }
    // A text continued on the next line: the findings after it keep their own lines.
    readonly property string caption: "first \
second"
    readonly property var after: { root.revision; return root.items } // finding
}
