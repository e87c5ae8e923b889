import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// A rank tier and a question about it: "cancel" closes, the decision runs the presenter's action.
Column {
    id: root

    property string title: ""
    property string decisionText: ""
    property var reward: ({})
    signal dismissRequested
    signal decide

    spacing: 20
    padding: 10

    Text {
        width: root.width - 20
        horizontalAlignment: Text.AlignHCenter
        text: root.title.toUpperCase()
        color: "#ffffff"
        font: Fonts.dinRegular(27)
    }
    Row {
        width: root.width - 20
        height: width * 0.25
        Image {
            width: parent.height
            height: parent.height
            fillMode: Image.PreserveAspectFit
            source: root.reward.img ? "image://art/" + root.reward.img : ""
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        Text {
            objectName: "rankName"
            width: parent.width - parent.height
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.reward.name || ""
            color: "#ffffff"
            font: Fonts.dinRegular(Math.max(8, root.width * 0.07))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 4
        }
    }
    RowLayout {
        width: root.width - 20
        spacing: 10
        StdButtonStyle {
            objectName: "cancelButton"
            text: L10n.upper("cancel")
            onClicked: root.dismissRequested()
        }
        StdButtonStyle {
            objectName: "decisionButton"
            text: root.decisionText
            onClicked: root.decide()
        }
    }
}
