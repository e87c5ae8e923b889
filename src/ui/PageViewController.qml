import QtQuick
import Zorv.Ui

// Shows one page at a time and keeps it in step with currentPage both ways: a finished swipe asks
// for the new index through pageRequested, and a new currentPage slides the pages there. With
// bounce off the first and last pages do not overscroll; with wrap the ends are neighbours.
// An index outside the pages shows the nearest page; no pages show nothing.
Item {
    id: root

    property int currentPage: 0
    property int navigationOrientation: 0   // 0 horizontal, 1 vertical
    property int transitionStyle: 1         // 0 page curl (shown as a slide), 1 scroll
    property bool bounce: true
    property bool wrap: false
    property Component delegate: null       // the page; declares pageIndex / pageData to get them
    property var model: []
    signal pageRequested(int page)

    readonly property int count: list.count
    readonly property int shownPage: KitRules.clampPage(currentPage, count)

    clip: true

    function pageAfter(index) { return KitRules.pageAfter(index, count, wrap) }
    function pageBefore(index) { return KitRules.pageBefore(index, count, wrap) }

    ListView {
        id: list

        anchors.fill: parent
        model: root.model
        delegate: Item {
            id: pageSlot
            required property int index
            required property var modelData
            width: list.width
            height: list.height

            Loader {
                anchors.fill: parent
                sourceComponent: root.delegate
                property int pageIndex: pageSlot.index
                // The page receives its index and item when it declares `pageIndex` / `pageData`.
                onLoaded: {
                    if ("pageIndex" in item) item.pageIndex = Qt.binding(() => pageSlot.index)
                    if ("pageData" in item) item.pageData = Qt.binding(() => pageSlot.modelData)
                }
            }
        }
        orientation: root.navigationOrientation === 1 ? ListView.Vertical : ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 300
        boundsBehavior: root.bounce ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
        currentIndex: Math.max(0, root.shownPage)
        cacheBuffer: Math.max(0, width * 2)
        onMovementEnded: {
            if (currentIndex >= 0 && currentIndex !== root.currentPage) root.pageRequested(currentIndex)
        }
        // With wrap, pulling past an end by a fifth of a page goes round to the other end.
        onDragEnded: {
            if (!root.wrap || count < 1) return
            const horizontal = orientation === ListView.Horizontal
            const pos = horizontal ? contentX - originX : contentY - originY
            const extent = horizontal ? width : height
            const end = (horizontal ? contentWidth : contentHeight) - extent
            if (root.shownPage === count - 1 && pos > end + extent / 5) root.pageRequested(root.pageAfter(count - 1))
            else if (root.shownPage === 0 && pos < -extent / 5) root.pageRequested(root.pageBefore(0))
        }
    }

    // Keyboard and programmatic neighbours, wrapping when asked.
    function next() { const p = pageAfter(shownPage); if (p >= 0) pageRequested(p) }
    function previous() { const p = pageBefore(shownPage); if (p >= 0) pageRequested(p) }
}
