import QtQuick
import Zorv.Base
import Zorv.Ui

// What a wrong answer earns: a red pill with a cross and "Wrong! Try again", shown while the
// picked answer shakes, so the miss is told in words and colour, not only by movement.
Rectangle {
    id: root

    objectName: "wrongAnswerBanner"
    width: Math.min(260, label.implicitWidth + 56)
    height: 36
    radius: height / 2
    color: "#d32f2f"
    border.color: "#ffffff"
    border.width: 2

    Row {
        anchors.centerIn: parent
        spacing: 8
        Image {
            objectName: "wrongAnswerCross"
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            fillMode: Image.PreserveAspectFit
            source: "image://art/xmark"
        }
        Text {
            id: label
            objectName: "wrongAnswerText"
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.text("quiz_wrong_answer")
            color: "#ffffff"
            font: Fonts.dinBold(18)
        }
    }
}
