import QtQuick
import Zorv.Ui

// The tab bar of the game: swipeable pages over a bar of icons. `pageDelegate` builds the page for
// a tab (it receives the tab's `index`); `onSelectFun`, when set, is told each page that becomes
// current, by a tap on the bar or by a swipe. A tab is {icon, iconFilled, title (optional),
// objectName (optional: its bar item's name, "tab<index>" without one)}; icons are art names.
Item {
    id: root

    property var tabs: []
    property var onSelectFun: null
    property Component pageDelegate: null
    property bool allowDragging: true
    property int initialIndex: 0
    readonly property int currentIndex: pager.currentIndex
    readonly property int count: tabs ? tabs.length : 0

    function selectTab(i) {
        pager.currentIndex = i
        // The callback is held in a var property; Qt 6.4's qmllint cannot tell that it holds a function.
        if (typeof root.onSelectFun === "function") root.onSelectFun(i) // qmllint disable type
    }

    ListView {
        id: pager

        objectName: "tabPager"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.top
        orientation: ListView.Horizontal
        clip: true
        model: root.count
        delegate: root.pageDelegate
        interactive: root.allowDragging
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: width
        highlightMoveDuration: 250
        // Only the page on screen is built; a neighbour is made as a swipe reveals it.
        cacheBuffer: 0
        currentIndex: root.initialIndex
        Component.onCompleted: positionViewAtIndex(root.initialIndex, ListView.Beginning)

        // A drag of 1 % of the page width already turns the page.
        property real dragStartX: 0
        property int dragStartIndex: 0
        onDraggingChanged: {
            if (dragging) {
                dragStartX = contentX
                dragStartIndex = currentIndex
                return
            }
            const delta = contentX - dragStartX
            let target = dragStartIndex
            if (delta > width * 0.01) target = dragStartIndex + 1
            else if (delta < -width * 0.01) target = dragStartIndex - 1
            target = Math.max(0, Math.min(root.count - 1, target))
            currentIndex = target
            // Reported once the swipe has settled on its page: the index passes through
            // neighbours while the finger moves.
            if (target !== dragStartIndex && typeof root.onSelectFun === "function") root.onSelectFun(target)
        }
    }

    Item {
        id: bar

        objectName: "tabBar"
        anchors.bottom: parent.bottom
        width: root.width
        height: 65

        Image {
            objectName: "tabBarBackground"
            anchors.fill: parent
            source: "image://art/bottom_navigator"
            fillMode: Image.Stretch
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
        }

        Row {
            anchors.fill: parent

            Repeater {
                model: root.tabs

                Item {
                    id: item

                    required property int index
                    required property var modelData
                    readonly property bool selected: index === pager.currentIndex
                    readonly property string tint: selected ? "08f35c" : "ffffff"
                    readonly property bool hasTitle: modelData.title !== undefined && modelData.title !== null
                                                     && modelData.title.length > 0

                    objectName: modelData.objectName ? modelData.objectName : "tab" + index
                    width: root.width / Math.max(1, root.count)
                    height: bar.height

                    Column {
                        anchors.fill: parent

                        Item { width: 1; height: 10 }
                        Image {
                            objectName: "tabIcon"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: item.width
                            height: bar.height - 15 - (item.hasTitle ? caption.height : 0)
                            source: "image://art/" + (item.selected ? item.modelData.iconFilled : item.modelData.icon)
                                    + "?tint=" + item.tint
                            fillMode: Image.PreserveAspectFit
                            sourceSize.width: Math.ceil(width * 2)
                            sourceSize.height: Math.ceil(height * 2)
                        }
                        Item { width: 1; height: 5 }
                        Text {
                            id: caption
                            visible: item.hasTitle
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: item.width
                            leftPadding: 8
                            rightPadding: 8
                            bottomPadding: 8
                            horizontalAlignment: Text.AlignHCenter
                            text: item.hasTitle ? item.modelData.title.toUpperCase() : ""
                            textFormat: Text.PlainText
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 6
                            color: "#" + item.tint
                            font: Fonts.dinBold(10)
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.selectTab(item.index)
                    }
                }
            }
        }
    }
}
