import QtQuick
import Zorv.Base
import Zorv.Ui

// The help dialog: questions with their answers in a scrolling list, and OK below it.
Item {
    id: root

    property var questions: []   // localisation keys
    property var answers: []     // parallel to questions
    property bool isDisplayed: false
    signal dismissRequested

    implicitWidth: 390
    implicitHeight: 600

    Flickable {
        id: list
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: okRow.top
        contentHeight: body.height
        clip: true

        Column {
            id: body
            width: list.width

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 10
                bottomPadding: 10
                text: L10n.text("faq")
                textFormat: Text.PlainText
                color: AppColors.appWhite
                font: Fonts.dinRegular(23)
            }

            Column {
                x: 5
                width: parent.width - 10
                spacing: 10

                Repeater {
                    model: root.questions ? root.questions.length : 0

                    Column {
                        required property int index
                        width: parent.width
                        spacing: 3

                        Text {
                            width: parent.width
                            text: L10n.text(root.questions[parent.index])
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: AppColors.appWhite
                            font: Fonts.dinBold(16)
                        }
                        Text {
                            width: parent.width
                            // A missing answer shows nothing rather than a stray key.
                            text: root.answers && parent.index < root.answers.length ? L10n.text(root.answers[parent.index]) : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: AppColors.appWhite
                            font: Fonts.dinRegular(16)
                        }
                    }
                }
            }
        }
    }

    ScrollBarIndicator {
        flickable: list
    }

    Item {
        id: okRow
        anchors.bottom: parent.bottom
        width: parent.width
        height: 55

        StdButtonStyle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 100
            text: L10n.text("ok").toUpperCase()
            onClicked: root.dismissRequested()
        }
    }
}
