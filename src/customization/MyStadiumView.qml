import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Matchview
import Zorv.Customization

// The stadium editor: the pitch as the next match will show it, the line, goal and flag colours,
// and the tifo, ball and grass pickers. Every choice is stored at once.
Item {
    id: root

    readonly property CustomStadiumObservableObject model: CustomStadiumObservableObject
    property string picker: "" // "tifo", "ball", "grass" while a picker is open
    readonly property bool realImages: root.model.realImagesEnabled()
    signal backRequested

    objectName: "myStadiumView"

    Rectangle {
        anchors.fill: parent
        color: AppColors.appBackground
    }

    // The preview: the stand fitted to the screen with the pitch 0.32 of the width at its middle,
    // the whole layer drawn half again as large about its centre and clipped to the screen.
    Item {
        id: preview
        anchors.fill: parent
        clip: true
        Item {
            anchors.fill: parent
            scale: 1.5
            DotsStadiumView {
                objectName: "stadiumPreview"
                anchors.centerIn: parent
                height: root.width * 0.32 * 656 / 440
                width: height * 440 / 656
                stadiumRevision: root.model.revision
                stadiumLook: root.model.look
                tifo: root.model.tifo
            }
        }
    }

    MyCustomNavigationBar {
        width: root.width
        title: ""
        showBack: true
        showCoins: true
        onBackRequested: root.backRequested()
    }

    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: parent.width
        spacing: 8

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            // Equal gaps beside and between the three choosers.
            spacing: Math.max(0, (root.width - linesChooser.width - goalsChooser.width - flagsChooser.width) / 4)
            ColorChooserView {
                id: linesChooser
                objectName: "linesColorChooser"
                text: "lines color"
                color: root.model.linesColor
                onTapped: root.model.armColor("lines")
            }
            ColorChooserView {
                id: goalsChooser
                objectName: "goalsColorChooser"
                text: "goals color"
                color: root.model.goalsColor
                onTapped: root.model.armColor("goals")
            }
            ColorChooserView {
                id: flagsChooser
                objectName: "flagsColorChooser"
                text: "flags color"
                color: root.model.flagColor
                onTapped: root.model.armColor("flags")
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.width * 0.03
            StadiumTile {
                objectName: "tifoTile"
                visible: root.realImages
                width: root.width * 0.3
                height: root.height * 0.12
                text: L10n.text("tifo")
                img: root.model.tifo
                padding: 0
                onActivated: root.picker = "tifo"
            }
            StadiumTile {
                objectName: "ballTile"
                visible: root.realImages
                width: root.width * 0.3
                height: root.height * 0.12
                text: L10n.text("ball")
                img: root.model.ball
                onActivated: root.picker = "ball"
            }
            StadiumTile {
                objectName: "grassTile"
                width: root.width * 0.3
                height: root.height * 0.12
                text: L10n.text("grass")
                onActivated: root.picker = "grass"
                GrassPatternCellView {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height * 0.06
                    height: parent.height * 0.62
                    width: height * 440 / 656
                    pattern: root.model.grassPattern
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        z: 50
        active: root.picker.length > 0
        sourceComponent: StadiumPickerView {
            title: L10n.text("choose_" + root.picker).toUpperCase()
            names: root.picker === "tifo" ? root.model.tifos
                   : root.picker === "ball" ? root.model.balls : root.model.grassPatterns
            cols: root.picker === "ball" || root.width > 600 ? 5 : 3 // all five a row on a tablet
            ratio: root.picker === "grass" ? 440 / 656 : 1
            grass: root.picker === "grass"
            onChosen: index => {
                if (root.picker === "tifo") root.model.setTifo(index)
                else if (root.picker === "ball") root.model.setBall(index)
                else root.model.setGrassPattern(index)
                root.picker = ""
            }
            onBackRequested: root.picker = ""
        }
    }

    ModalBottomView2 {
        anchors.fill: parent
        z: 200
        isPresented: root.model.showColorDailog
        onDismissRequested: root.model.showColorDailog = false
        ColorDialog {
            objectName: "stadiumColorDialog"
            width: root.width
            height: root.height / 2
            onColorChosen: chosen => root.model.chooseColor(chosen)
            onCloseRequested: root.model.showColorDailog = false
        }
    }
}
