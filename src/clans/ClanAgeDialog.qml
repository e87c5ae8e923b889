import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// Asks the player's age on one wheel (ages 0 to 99, ten times over) and stores it.
Column {
    id: root

    property int number: 500
    signal confirmed(int age)
    signal dismissRequested

    objectName: "clanAgeDialog"
    spacing: 10
    bottomPadding: 10

    ClanAgeModel {
        id: ages
    }

    Item { width: 1; height: 6 }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: L10n.text("choose_age")
        textFormat: Text.PlainText
        font: Fonts.dinRegular(20)
        color: "#ffffff"
    }
    Tumbler {
        objectName: "ageWheel"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 80
        height: 150
        clip: true
        model: 1000
        visibleItemCount: 3
        currentIndex: root.number
        onCurrentIndexChanged: root.number = currentIndex
        delegate: Text {
            required property int modelData
            text: String(modelData % 100)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Fonts.dinRegular(20)
            color: "white"
        }
    }
    StdButtonStyle {
        objectName: "ageOk"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        text: L10n.text("OK").toUpperCase()
        onClicked: {
            root.confirmed(ages.confirm(root.number))
            root.dismissRequested()
        }
    }
}
