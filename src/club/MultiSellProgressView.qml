import QtQuick
import Zorv.Base
import Zorv.Ui

// The counter and bar of a running multi-sale, with its cancel button.
Rectangle {
    id: root

    property int value: 0
    property int total: 0
    signal cancelRequested

    implicitWidth: 300
    implicitHeight: column.implicitHeight + 20
    color: AppColors.darkGreyPanel
    radius: 8

    Column {
        id: column

        anchors.centerIn: parent
        width: 300 - 20
        spacing: 20

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.text("multi_sell").toUpperCase()
            color: "#ffffff"
            font: Fonts.dinRegular(27)
        }
        Text {
            objectName: "saleCounter"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Number(root.value).toLocaleString(Qt.locale(), "f", 0) + "/"
                  + Number(root.total).toLocaleString(Qt.locale(), "f", 0)
            color: "#ffffff"
            font: Fonts.dinRegular(18)
        }
        ProgressBar {
            width: parent.width
            height: 10
            value: root.value
            maxValue: Math.max(1, root.total)
            backgroundColor: "#878f9b"
            foregroundColor: "#108ffa"
        }
        StdButtonStyle {
            objectName: "cancelSale"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            text: L10n.text("cancel").toUpperCase()
            onClicked: root.cancelRequested()
        }
    }
}
