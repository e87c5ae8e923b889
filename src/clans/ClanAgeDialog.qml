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
    // The wheel turns as the market's price wheels do: by a drag or a flick, by a tap on the age
    // above or below the middle one, and by the mouse wheel, one age a notch.
    Tumbler {
        id: wheel
        objectName: "ageWheel"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 80
        height: 150
        clip: true
        model: 1000
        visibleItemCount: 3
        currentIndex: root.number
        onCurrentIndexChanged: root.number = currentIndex
        WheelHandler {
            onWheel: event => {
                if (event.angleDelta.y === 0) return
                const step = event.angleDelta.y < 0 ? 1 : -1
                root.number = Math.max(0, Math.min(wheel.count - 1, wheel.currentIndex + step))
            }
        }
        delegate: Text {
            id: age
            required property int index
            objectName: "age" + index
            text: String(index % 100)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Fonts.dinRegular(20)
            color: "white"
            // A tap brings the age to the middle; a drag past the threshold stays the wheel's.
            TapHandler {
                onTapped: root.number = age.index
            }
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
