import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Customization

// The badge creator: the live badge between the size slider and the arrow pad with its flip
// button, and below the pattern and shape tabs with their colour choosers and part grids. It edits
// the model's badge in place; storing it is the opener's business.
StdNavigationBar {
    id: root

    required property CustomBadgeObservableObject model
    property int tab: 0 // 0 the pattern ("image"), 1 the shape ("background")
    property bool rightPressed: false
    property bool leftPressed: false
    property bool upPressed: false
    property bool downPressed: false

    readonly property var slots: root.tab === 0 ? root.model.patternSlots : root.model.shapeSlots
    readonly property int layers: root.tab === 0 ? root.model.patternLayers : root.model.shapeLayers

    title: L10n.text("badge_creator").toUpperCase()
    objectName: "badgeCreatorView"

    function argbColor(v) {
        return Qt.rgba(((v >> 16) & 255) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255, ((v >>> 24) & 255) / 255)
    }

    // Held arrows move the emblem one step a tick, ten steps a second.
    Timer {
        interval: 100
        repeat: true
        running: root.rightPressed || root.leftPressed || root.upPressed || root.downPressed
        onTriggered: root.model.tick(root.rightPressed, root.leftPressed, root.upPressed, root.downPressed)
    }

    Item {
        id: area
        anchors.fill: parent

        Row {
            id: creatorRow
            width: area.width
            height: area.height / 3
            readonly property real side: (width - height * 0.9) / 2

            Item {
                width: creatorRow.side
                height: creatorRow.height
                Slider {
                    id: slider
                    objectName: "scaleSlider"
                    anchors.centerIn: parent
                    orientation: Qt.Vertical
                    height: creatorRow.height * 0.9
                    from: 1
                    to: 100
                    value: root.model.scale
                    onMoved: root.model.setScale(value)
                }
            }
            CustomBadgeView {
                objectName: "badgePreview"
                width: creatorRow.height * 0.9
                height: width
                anchors.verticalCenter: parent.verticalCenter
                badge1: root.model.badge1
                badge2: root.model.badge2
                badge3: root.model.badge3
            }
            Item {
                width: creatorRow.side
                height: creatorRow.height
                Item {
                    id: pad
                    anchors.centerIn: parent
                    width: Math.min(creatorRow.side, creatorRow.height) * 0.9
                    height: width
                    Repeater {
                        model: [{name: "right", rot: 0, px: 2, py: 1}, {name: "left", rot: 180, px: 0, py: 1},
                                {name: "up", rot: -90, px: 1, py: 0}, {name: "down", rot: 90, px: 1, py: 2}]
                        delegate: Image {
                            required property var modelData
                            objectName: "arrow_" + modelData.name
                            source: "image://art/arrow_right"
                            sourceSize.width: 96
                            sourceSize.height: 96
                            fillMode: Image.PreserveAspectFit
                            rotation: modelData.rot
                            width: pad.width / 3
                            height: width
                            x: modelData.px * width
                            y: modelData.py * width
                            MouseArea {
                                anchors.fill: parent
                                onPressedChanged: {
                                    const n = parent.modelData.name
                                    if (n === "right") root.rightPressed = pressed
                                    else if (n === "left") root.leftPressed = pressed
                                    else if (n === "up") root.upPressed = pressed
                                    else root.downPressed = pressed
                                }
                            }
                        }
                    }
                }
                // The flip button heads the controls column, over the arrow pad.
                MyImageButton {
                    objectName: "flipButton"
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    img: "image://art/flip_icon"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.model.toggleFlip()
                    }
                }
            }
        }

        Row {
            id: tabs
            anchors.top: creatorRow.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            Repeater {
                model: [{icon: "badge_image", title: "image"}, {icon: "badge_shape", title: "background"}]
                delegate: Column {
                    id: tabCell
                    required property var modelData
                    required property int index
                    readonly property bool selected: root.tab === index
                    objectName: "badgeTab" + index
                    spacing: 2
                    Image {
                        objectName: "badgeTabIcon" + tabCell.index
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 36
                        height: 36
                        source: "image://art/" + tabCell.modelData.icon + (tabCell.selected ? "_on" : "_off")
                        sourceSize.width: 72
                        sourceSize.height: 72
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: L10n.text(tabCell.modelData.title).toUpperCase()
                        color: tabCell.selected ? "#f5c400" : "#868c95"
                        font: Fonts.dinBold(14)
                    }
                    TapHandler {
                        onTapped: root.tab = tabCell.index
                    }
                }
            }
        }

        // The choosers spread evenly over the width: equal gaps before, between and after them.
        Item {
            id: colourRow
            anchors.top: tabs.bottom
            width: area.width
            height: childrenRect.height
            Repeater {
                model: root.layers
                delegate: ColorChooserView {
                    required property int index
                    readonly property real gap: Math.max(0, (colourRow.width - root.layers * width) / (root.layers + 1))
                    x: gap + index * (width + gap)
                    objectName: "badgeColorChooser" + index
                    text: L10n.text("color") + " " + index
                    color: root.argbColor(root.slots[index])
                    onTapped: root.model.armColor(root.tab, index)
                }
            }
        }

        OmbrelGridView {
            objectName: "badgePartsGrid"
            anchors.top: colourRow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 5
            // A tablet's wider window takes five parts a row.
            cols: root.width > 600 ? 5 : 3
            ratio: 1
            items: root.model.partNames(root.tab)
            viewBuilder: Component {
                CustomPartCellView {
                    property var cellItem
                    partName: cellItem ?? ""
                    colors: root.slots
                }
            }
            onClicked: name => root.model.selectPart(root.tab, name)
        }
    }

    ModalBottomView2 {
        parent: root
        anchors.fill: parent
        z: 200
        isPresented: root.model.showColorDailog
        onDismissRequested: root.model.showColorDailog = false
        ColorDialog {
            objectName: "badgeColorDialog"
            width: root.width
            height: root.height / 2
            onColorChosen: chosen => root.model.chooseColor(chosen)
            onCloseRequested: root.model.showColorDailog = false
        }
    }
}
