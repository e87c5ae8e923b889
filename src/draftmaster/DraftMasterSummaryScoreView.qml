import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Draftmaster

// The rating with its last change, and the division points, in two labelled columns. Text sizes
// follow the height the home screen passes, not the block's own.
Row {
    id: root

    required property DraftMasterObservableData model
    property real referenceHeight: 600

    spacing: width / 3 / 2
    leftPadding: width / 3 / 4

    Repeater {
        model: [
            { label: "elo_rating", value: root.model.eloRatingText, name: "elo" },
            { label: "points", value: String(root.model.points), name: "points" }
        ]
        delegate: Column {
            required property var modelData
            width: root.width / 3
            spacing: 5
            ShadowText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.text(parent.modelData.label).toUpperCase()
                font: Fonts.dinRegular(Math.max(6, root.referenceHeight * 0.02))
            }
            ShadowText {
                objectName: parent.modelData.name
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: parent.modelData.value
                font: Fonts.dinBold(Math.max(8, root.referenceHeight * 0.03))
            }
        }
    }
}
