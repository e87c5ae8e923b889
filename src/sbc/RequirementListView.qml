import QtQuick

// The requirement lines of a challenge, in order. `items` holds {description, finished} entries.
Column {
    id: root

    property var items: []

    spacing: 0

    Repeater {
        model: root.items

        delegate: RequirementView {
            required property var modelData
            description: modelData.description
            finished: modelData.finished
            lineHeight: 30
            textColor: "white"
        }
    }
}
