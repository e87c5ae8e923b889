import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Customization

// The kit creator's part pickers: three pattern layers, collars and sponsors. Each tab shows its
// swatches above a grid of every catalogue part in the colours the kit would give it.
Item {
    id: root

    required property CustomKitObservableObject model
    property int selected: 0
    readonly property var tabIcons: ["pattern_1", "pattern_2", "pattern_3", "collar", "sponsor"]

    function argbColor(v) {
        return Qt.rgba(((v >> 16) & 255) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255, ((v >>> 24) & 255) / 255)
    }
    function cellColors(name) {
        if (root.selected < 3) return [root.model.mainColor, root.model.patternColors[root.selected]]
        if (root.selected === 3) return [root.model.primaryCollarColor, root.model.secondaryCollarColor]
        return []
    }

    Row {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Repeater {
            model: root.tabIcons
            delegate: Image {
                required property string modelData
                required property int index
                objectName: "kitTab" + index
                width: 44
                height: 44
                source: "image://art/" + modelData + (root.selected === index ? "_on" : "_off")
                sourceSize.width: 88
                sourceSize.height: 88
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.selected = parent.index
                }
            }
        }
    }

    Row {
        id: swatches
        anchors.top: tabs.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        // The two collar swatches share the width with equal gaps beside and between them.
        spacing: root.selected === 3 ? Math.max(0, (root.width - collarChooser1.width - collarChooser2.width) / 3) : 0
        ColorChooserView {
            objectName: "patternColorChooser"
            visible: root.selected < 3
            text: L10n.text("primary_color")
            color: root.selected < 3 ? root.argbColor(root.model.patternColors[root.selected]) : "blue"
            onTapped: root.model.armColor("pattern" + root.selected)
        }
        ColorChooserView {
            id: collarChooser1
            objectName: "collarColorChooser1"
            visible: root.selected === 3
            text: L10n.text("primary_color")
            color: root.argbColor(root.model.primaryCollarColor)
            onTapped: root.model.armColor("collar1")
        }
        ColorChooserView {
            id: collarChooser2
            objectName: "collarColorChooser2"
            visible: root.selected === 3
            text: L10n.text("secondary_color")
            color: root.argbColor(root.model.secondaryCollarColor)
            onTapped: root.model.armColor("collar2")
        }
        // The sponsor tab keeps the swatch row's height so the grid starts at the same place.
        ColorChooserView {
            visible: root.selected === 4
            opacity: 0
            enabled: false
        }
    }

    OmbrelGridView {
        id: grid
        objectName: "kitPartsGrid"
        anchors.top: swatches.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 5
        // A tablet's wider window takes five parts a row. A collar cell stands upright (5:7), the
        // wide collar picture fitted in it, so the collars read at the size they have on a shirt.
        cols: root.width > 600 ? 5 : 3
        ratio: root.selected < 3 ? 916 / 1273 : (root.selected === 3 ? 270 / 378 : 1)
        items: root.model.partNames(root.selected)
        viewBuilder: Component {
            CustomPartCellView {
                property var cellItem
                partName: cellItem ?? ""
                colors: root.cellColors(cellItem)
            }
        }
        onClicked: name => root.model.choosePart(name)
    }
}
