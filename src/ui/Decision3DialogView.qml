import QtQuick
import QtQuick.Layouts
import Zorv.Ui

// A question with three answers; each runs its action once per showing.
Item {
    id: root

    property bool isDisplayed: false
    property string title: ""
    property string desciption: ""
    property string decisionText1: ""
    property string decisionText2: ""
    property string decisionText3: ""
    signal action1
    signal action2
    signal action3

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 20

    ShowingGate {
        id: gate
        isDisplayed: root.isDisplayed
    }

    ColumnLayout {
        id: column

        x: 10
        y: 10
        width: 300
        spacing: 20

        DialogDescView {
            Layout.preferredWidth: 300
            isDisplayed: root.isDisplayed
            text: root.desciption
        }

        RowLayout {
            Layout.preferredWidth: 300
            spacing: 10

            StdButtonStyle {
                text: root.decisionText1.toUpperCase()
                onClicked: if (gate.pass()) root.action1()
            }
            StdButtonStyle {
                text: root.decisionText2.toUpperCase()
                onClicked: if (gate.pass()) root.action2()
            }
            StdButtonStyle {
                text: root.decisionText3.toUpperCase()
                onClicked: if (gate.pass()) root.action3()
            }
        }
    }
}
