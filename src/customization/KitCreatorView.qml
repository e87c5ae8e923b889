import QtQuick
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Customization

// The kit creator: the kit large with its main colour swatch, the reset button, the part pickers
// and the palette sheet. Every change is saved by the model at once.
StdNavigationBar {
    id: root

    required property CustomKitObservableObject model
    // A custom badge to wear on the kit (the clan's), as its three words; none shows the club badge.
    property bool hasCustomBadge: false
    property var badgeWords: [842150400, 0, 0]

    title: L10n.text("kit_creator").toUpperCase()
    backgroundImage: "image://art/background_seasons"
    objectName: "kitCreatorView"

    function argbColor(v) {
        return Qt.rgba(((v >> 16) & 255) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255, ((v >>> 24) & 255) / 255)
    }

    Item {
        id: area
        anchors.fill: parent

        Row {
            id: top
            width: area.width
            height: area.height / 3
            ColorChooserView {
                id: hiddenChooser
                opacity: 0
                enabled: false
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.text("main_color")
            }
            Item {
                width: top.width - 2 * hiddenChooser.width
                height: top.height
                CustomKitView {
                    objectName: "kitPreview"
                    anchors.centerIn: parent
                    height: parent.height - 10
                    width: height * 916 / 1273
                    data1: root.model.data1
                    data2: root.model.data2
                    clubId: GameEnvironment.badge
                    hasCustomBadge: root.hasCustomBadge
                    badge1: root.badgeWords[0]
                    badge2: root.badgeWords[1]
                    badge3: root.badgeWords[2]
                }
            }
            ColorChooserView {
                objectName: "mainColorChooser"
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.text("main_color")
                color: root.argbColor(root.model.mainColor)
                onTapped: root.model.armColor("main")
            }
        }

        ClothesTabsView {
            anchors.top: top.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            model: root.model
        }

        MyImageButton {
            objectName: "resetKitButton"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            img: "image://art/icon_trash"
            MouseArea {
                anchors.fill: parent
                onClicked: root.model.resetToDefault()
            }
        }
    }

    ModalBottomView2 {
        parent: root
        anchors.fill: parent
        z: 200
        isPresented: root.model.showColorDailog
        onDismissRequested: root.model.showColorDailog = false
        ColorDialog {
            objectName: "kitColorDialog"
            width: root.width
            height: root.height / 2
            onColorChosen: chosen => root.model.chooseColor(chosen)
            onCloseRequested: root.model.showColorDailog = false
        }
    }
}
