import QtQuick
import QtQuick.Layouts
import Zorv.Ui

// A question with two answers on the shared confirmation panel, with an optional coin amount (what
// the answer earns). Each answer runs its action once per showing; the actions decide whether the
// dialog closes (they clear the screen's flag).
Item {
    id: root

    property bool isDisplayed: false
    property string title: ""          // not shown: the question goes in desciption
    property string desciption: ""
    property string decisionText1: ""
    property string decisionText2: ""
    // The coins the answer moves; negative shows no amount.
    property var coins: -1
    signal action1
    signal action2

    implicitWidth: 320
    implicitHeight: panel.implicitHeight

    ShowingGate {
        id: gate
        isDisplayed: root.isDisplayed
    }

    ConfirmPanel {
        id: panel

        width: root.width
        height: implicitHeight
        text: root.desciption
        coins: root.coins

        StdButtonStyle {
            objectName: "decision1"
            text: root.decisionText1.toUpperCase()
            onClicked: if (gate.pass()) root.action1()
        }
        StdButtonStyle {
            objectName: "decision2"
            text: root.decisionText2.toUpperCase()
            onClicked: if (gate.pass()) root.action2()
        }
    }
}
