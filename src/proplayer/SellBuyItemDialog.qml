import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui
import Zorv.Proplayer

// The one confirmation of a part's sale and of a purchase: the part's description, the part beside
// the question, and CANCEL beside the confirm button, which shows the amount in pro points. The
// caller's model makes the deal; while it runs the spinner stands in the buttons' place.
Column {
    id: root

    property bool isDisplayed: true
    property var part: ({})
    property var amount: 0
    property string question: ""
    property bool inProgress: false
    signal confirmed
    signal cancelled

    spacing: 10
    bottomPadding: 10

    DialogDescView {
        objectName: "sellBuyDesc"
        anchors.horizontalCenter: parent.horizontalCenter
        isDisplayed: root.isDisplayed
        text: (root.part && root.part.desc ? root.part.desc : (root.part && root.part.name ? root.part.name : ""))
              .toUpperCase()
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 100
        ProPlayerItemView {
            width: 100
            height: 100
            part: root.part
        }
        Text {
            objectName: "sellBuyQuestion"
            width: Math.min(root.width - 140, 220)
            height: 100
            leftPadding: 10
            rightPadding: 10
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 2
            textFormat: Text.PlainText
            color: "#ffffff"
            font.family: "DINPro-CondensedBold"
            font.pixelSize: 20
            text: root.question
        }
    }
    Item {
        width: root.width
        height: 40
        ZorvActivityIndicatorView {
            anchors.centerIn: parent
            width: 36
            height: 36
            visible: root.inProgress
        }
        RowLayout {
            visible: !root.inProgress
            anchors.centerIn: parent
            spacing: 10
            StdButtonTightStyle {
                objectName: "sellBuyCancel"
                Layout.preferredWidth: 100
                minimumScale: 0.5
                text: L10n.text("cancel").toUpperCase()
                onClicked: root.cancelled()
            }
            StdButtonStyle {
                objectName: "sellBuyConfirm"
                Layout.preferredWidth: 100
                contentItem: Item {
                    Row {
                        objectName: "sellBuyAmount"
                        anchors.centerIn: parent
                        spacing: 5
                        Text {
                            objectName: "sellBuyAmountText"
                            anchors.verticalCenter: parent.verticalCenter
                            color: "#ffffff"
                            font.family: "DINPro-CondensedMedium"
                            font.pixelSize: 20
                            text: String(Math.trunc(Number(root.amount)))
                        }
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            height: 25
                            width: 25
                            fillMode: Image.PreserveAspectFit
                            source: "image://art/po_points"
                        }
                    }
                }
                onClicked: {
                    if (root.inProgress) return
                    root.confirmed()
                }
            }
        }
    }
}
