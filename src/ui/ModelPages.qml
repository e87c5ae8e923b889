import QtQuick
import Zorv.Ui

// Pages made from a list of items by a template that gets the page index and the item
// (pageIndex and pageData in the template). The dots sit at controlAlignment over the pages.
Item {
    id: root

    property int currentPage: 0
    property var items: []
    property Component template: null
    property int navigationOrientation: 0
    property int transitionStyle: 1
    property bool bounce: true
    property bool wrap: false
    property bool hasControl: true
    property int controlAlignment: Qt.AlignBottom | Qt.AlignHCenter
    signal pageRequested(int page)

    PageViewController {
        id: pager
        anchors.fill: parent
        model: root.items
        delegate: root.template
        currentPage: root.currentPage
        navigationOrientation: root.navigationOrientation
        transitionStyle: root.transitionStyle
        bounce: root.bounce
        wrap: root.wrap
        onPageRequested: page => root.pageRequested(page)
    }

    PageControl {
        visible: root.hasControl
        numberOfPages: pager.count
        currentPage: pager.shownPage
        onPageRequested: page => root.pageRequested(page)
        x: (root.controlAlignment & Qt.AlignLeft) ? 0
           : (root.controlAlignment & Qt.AlignRight) ? root.width - width : (root.width - width) / 2
        y: (root.controlAlignment & Qt.AlignTop) ? 0
           : (root.controlAlignment & Qt.AlignVCenter) ? (root.height - height) / 2 : root.height - height
    }
}
