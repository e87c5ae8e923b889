import QtQuick
import QtQuick.Layouts
import Zorv.Ui

// A question with two answers. Each answer runs its action once per showing; the actions decide
// whether the dialog closes (they clear the screen's flag).
Item {
    id: root

    property bool isDisplayed: false
    property string title: ""          // not shown: the question goes in desciption
    property string desciption: ""
    property string decisionText1: ""
    property string decisionText2: ""
    signal action1
    signal action2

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
        }
    }
}
