import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews
import Zorv.Club

// The groups of one collection ("leagues", "nations", "cardTypes", "positions", "overalls") as
// progress tiles; a tap opens the card collection of that group. Opened from the collections
// screen it shares that screen's refresh counter; opened alone it keeps its own.
Item {
    id: root

    property string collectionType: "overalls"
    property var collections: null
    property var navigation: null
    signal closeRequested

    readonly property var source: collections ? collections : ownCollections
    readonly property var titleKeys: ({ leagues: "leagues", nations: "nations", cardTypes: "card_types",
                                        positions: "position", overalls: "overalls" })
    // The refresh counter goes into the call, so a claim or a purchase below redraws the tiles.
    readonly property var items: groupsAt(root.source.refreshCounter)
    function groupsAt(refresh) {
        return refresh >= 0 ? root.source.groups(root.collectionType) : []
    }

    CollectionsModel { id: ownCollections }

    function close() {
        const v = root.StackView.view
        if (!v) root.closeRequested()
        else if (v.depth > 1) v.pop()
        else v.clear()
    }

    function openGroup(item) {
        const props = { collectionType: root.collectionType, groupKey: item.key, collections: root.source }
        const stack = root.navigation ? root.navigation : (root.StackView.view ? root.StackView.view : localStack)
        return Navigator.push(stack, cardCollection, props)
    }

    Component {
        id: cardCollection
        CardCollectionView {}
    }

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text(root.titleKeys[root.collectionType] || "")
        backgroundImage: "image://art/tlotest"
        onBackRequested: root.close()

        OmbrelGridView {
            objectName: "groupGrid"
            anchors.fill: parent
            anchors.topMargin: 5
            cols: 4
            rowsPadding: 5
            colsPadding: 5
            ratio: 0.7
            items: root.items
            viewBuilder: Component {
                ProgressItemView {
                    property var cellItem
                    progressItem: cellItem
                    showHave: true
                    strokeLineWidth: 3
                    smallImage: root.collectionType === "leagues" || root.collectionType === "nations"
                }
            }
            onClicked: item => root.openGroup(item)
        }
    }

    // Screens opened while nothing else gives a stack.
    StackView {
        id: localStack
        anchors.fill: parent
        visible: depth > 0
    }
}
