import QtQuick
import Zorv.Ui

// A fixed list of pages given as children (page 0 first).
Item {
    id: root

    property int currentPage: 0
    property int navigationOrientation: 0
    property int transitionStyle: 1
    property bool bounce: true
    property bool wrap: false
    property bool hasControl: true
    property int controlAlignment: Qt.AlignBottom | Qt.AlignHCenter
    default property list<Item> pages
    signal pageRequested(int page)

    ModelPages {
        anchors.fill: parent
        items: root.pages.length
        currentPage: root.currentPage
        navigationOrientation: root.navigationOrientation
        transitionStyle: root.transitionStyle
        bounce: root.bounce
        wrap: root.wrap
        hasControl: root.hasControl
        controlAlignment: root.controlAlignment
        onPageRequested: page => root.pageRequested(page)
        template: Item {
            id: slot
            property int pageIndex: -1
            onPageIndexChanged: {
                const page = root.pages[pageIndex] ?? null
                if (!page) return
                page.parent = slot
                page.anchors.fill = slot
            }
        }
    }
}
