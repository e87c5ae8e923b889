pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews

// The newest catalogue cards in their named groups; a tap does nothing.
Rectangle {
    id: root

    color: "#10151c"

    function close() {
        if (StackView.view) StackView.view.pop()
    }

    LatestCardsModel { id: latest }

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("latest_cards")
        onBackRequested: root.close()

    ListView {
        id: list

        objectName: "latestList"
        width: parent.width
        height: parent.height
        clip: true
        model: latest.rows
        cacheBuffer: 600
        delegate: Item {
            id: row

            required property var modelData
            readonly property real cellWidth: (list.width - 4 * 5) / 3
            width: list.width
            height: modelData.isTitle ? 36 : cellWidth * 1.09 + 5

            Text {
                visible: row.modelData.isTitle
                anchors.centerIn: parent
                text: row.modelData.name
                color: "white"
                font: Fonts.dinBold(20)
            }
            Row {
                visible: !row.modelData.isTitle
                x: 5
                spacing: 5
                Repeater {
                    model: row.modelData.faces
                    CardSBView {
                        required property var modelData
                        width: row.cellWidth
                        height: row.cellWidth * 1.09
                        face: modelData
                    }
                }
            }
        }
    }
}
}
