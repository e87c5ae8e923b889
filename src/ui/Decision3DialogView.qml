import QtQuick
import QtQuick.Layouts
import Zorv.Ui

// A question with three answers on the shared confirmation panel, so it reads over whatever screen
// lies under it; each answer runs its action once per showing.
Item {
    id: root

    property bool isDisplayed: false
    property string title: ""          // not shown: the question goes in desciption
    property string desciption: ""
    property string decisionText1: ""
    property string decisionText2: ""
    property string decisionText3: ""
    signal action1
    signal action2
    signal action3

    implicitWidth: 320
    implicitHeight: panel.implicitHeight

    ShowingGate {
        id: gate
        isDisplayed: root.isDisplayed
    }

    ConfirmPanel {
        id: panel
        objectName: "decisionPanel"

        width: root.width
        height: implicitHeight
        text: root.desciption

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
        StdButtonStyle {
            objectName: "decision3"
            text: root.decisionText3.toUpperCase()
            onClicked: if (gate.pass()) root.action3()
        }
    }
}
