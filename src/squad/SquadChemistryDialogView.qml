import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui

// The squad's chemistry groups, best first.
Item {
    id: root

    property var chemistryRows: []
    property bool isDisplayed: true

    signal closeRequested

    implicitWidth: 340
    implicitHeight: 340

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        DialogHeaderView {
            width: parent.width
            title: L10n.text("chemistry")
            isDisplayed: root.isDisplayed
            onIsDisplayedChanged: if (!isDisplayed) root.closeRequested()
        }
        ListView {
            width: parent.width
            height: parent.height - y
            clip: true
            spacing: 5
            model: root.chemistryRows
            ScrollIndicator.vertical: ScrollIndicator {}
            delegate: ChemistryRowCell {
                required property var modelData
                width: ListView.view.width
                height: width / 8
                chemistryRow: modelData
            }
        }
    }
}
