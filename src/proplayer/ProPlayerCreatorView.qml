import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Cardviews
import Zorv.Customization
import Zorv.Proplayer

// The avatar creator: the figure beside its rows (position, nation, gender, colours and face
// parts), the save button, and the dialogs the rows open. Leaving with unsaved changes asks first.
Item {
    id: root

    objectName: "proPlayerCreator"
    property var navigation: null
    property bool firstCustomization: false
    property ProPlayerCreatorObservableObject model: ProPlayerCreatorObservableObject {
        firstCustomization: root.firstCustomization
        onSaved: root.finished()
    }
    // The kind the colour and part dialogs are open for (its number, BALL 0).
    property int chosenPartType: 8
    property bool showColorDialog: false
    property bool showPartTypeDialog: false
    property bool showFlagDialog: false
    property bool positionChooserEnabled: false
    property bool showQuitDialog: false
    signal backRequested
    signal finished

    readonly property real w: width
    readonly property real h: height
    readonly property real rowHeight: h * 0.053

    readonly property int kHair: 7
    readonly property int kSkin: 8
    readonly property int kEyes: 9
    readonly property int kBrows: 10
    readonly property int kBeard: 11
    readonly property int kNose: 6

    function leave() {
        if (root.model.wasChanged) root.showQuitDialog = true;
        else root.backRequested();
    }
    function wornNumber(kind) {
        const list = root.model.refreshVersion >= 0 ? root.model.options(kind) : [];
        for (let i = 0; i < list.length; ++i)
            if (list[i].chosen) return (list[i].index + 1).toString();
        return "-";
    }
    function paletteOf(kind) {
        if (kind === root.kSkin) return "skin";
        if (kind === root.kEyes) return "eye";
        return "hair";
    }
    function argbOf(c) {
        return Math.round(c.a * 255) * 16777216 + Math.round(c.r * 255) * 65536 + Math.round(c.g * 255) * 256
               + Math.round(c.b * 255);
    }
    function openColors(kind) { root.chosenPartType = kind; root.showColorDialog = true; }
    function openTypes(kind) { root.chosenPartType = kind; root.showPartTypeDialog = true; }

    MenuPicture {
        anchors.fill: parent
        name: "background_maziaje2"
        stretch: true
    }

    // One row of the attribute column: its label, and a text, a colour square or a picture.
    component AttRow: Item {
        id: att
        property string desc: ""
        property string valueText: ""
        property color swatch: "transparent"
        property bool isSwatch: false
        property string flagImage: ""
        signal tapped
        width: root.w * 0.5
        height: root.rowHeight
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 8
            color: Qt.rgba(0, 0, 0, 0.35)
            border.color: Qt.rgba(1, 1, 1, 0.25)
        }
        ShadowText {
            x: 12
            width: parent.width * 0.58
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 6
            font.family: "DINPro-CondensedBold"
            font.pixelSize: Math.max(1, parent.height * 0.4)
            text: att.desc.toUpperCase()
        }
        Item {
            x: parent.width * 0.66
            width: parent.width * 0.3
            height: parent.height
            ShadowText {
                anchors.centerIn: parent
                visible: !att.isSwatch && att.flagImage.length === 0
                font.family: "DINPro-CondensedBold"
                font.pixelSize: Math.max(1, att.height * 0.45)
                text: att.valueText
            }
            Rectangle {
                anchors.centerIn: parent
                visible: att.isSwatch
                width: att.height * 0.6
                height: width
                radius: 4
                color: att.swatch
                border.color: "white"
                border.width: 1
            }
            Image {
                anchors.centerIn: parent
                visible: att.flagImage.length > 0
                height: att.height * 0.55
                width: height * 1.5
                source: att.flagImage.length > 0 ? "image://art/" + att.flagImage : ""
                sourceSize.width: Math.ceil(width) * 2
                sourceSize.height: Math.ceil(height) * 2
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: att.tapped()
        }
    }

    Column {
        anchors.fill: parent
        spacing: 5

        MyCustomNavigationBar {
            width: root.w
            title: L10n.text(root.firstCustomization ? "create_proplayer" : "customize_proplayer")
            showBack: true
            showCoins: false
            customAction: root.leave
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: root.h - 50 - 5 - 65 - 5

            ProPlayerView {
                objectName: "creatorAvatar"
                height: Math.min(parent.height * 0.95, (root.w * 0.46) * 2.1)
                width: height / 2.1
                anchors.verticalCenter: parent.verticalCenter
                layers: root.model.avatarLayers
            }

            Column {
                objectName: "creatorRows"
                width: root.w * 0.5
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5

                AttRow {
                    objectName: "rowPosition"
                    desc: L10n.text("position")
                    valueText: root.model.positions[root.model.positionIndex] || "GK"
                    onTapped: root.positionChooserEnabled = true
                }
                AttRow {
                    objectName: "rowNation"
                    desc: L10n.text("nation")
                    flagImage: "f_" + root.model.nationId
                    onTapped: root.showFlagDialog = true
                }
                AttRow {
                    objectName: "rowGender"
                    desc: "Gender"
                    valueText: root.model.isMale ? "\u2642" : "\u2640"
                    onTapped: root.model.isMale = !root.model.isMale
                }
                AttRow {
                    desc: L10n.text("skin_color")
                    isSwatch: true
                    swatch: root.model.refreshVersion >= 0 ? root.model.partColor(root.kSkin) : "transparent"
                    onTapped: root.openColors(root.kSkin)
                }
                AttRow {
                    desc: "Nose Type"
                    valueText: root.wornNumber(root.kNose)
                    onTapped: root.openTypes(root.kNose)
                }
                Item { width: 1; height: root.rowHeight * 0.2 }
                AttRow {
                    desc: L10n.text("hair_color")
                    isSwatch: true
                    swatch: root.model.refreshVersion >= 0 ? root.model.partColor(root.kHair) : "transparent"
                    onTapped: root.openColors(root.kHair)
                }
                AttRow {
                    objectName: "rowHairType"
                    desc: L10n.text("hair_type")
                    valueText: root.wornNumber(root.kHair)
                    onTapped: root.openTypes(root.kHair)
                }
                AttRow {
                    desc: L10n.text("eye_color")
                    isSwatch: true
                    swatch: root.model.refreshVersion >= 0 ? root.model.partColor(root.kEyes) : "transparent"
                    onTapped: root.openColors(root.kEyes)
                }
                AttRow {
                    desc: L10n.text("eyes_type")
                    valueText: root.wornNumber(root.kEyes)
                    onTapped: root.openTypes(root.kEyes)
                }
                AttRow {
                    desc: L10n.text("eyebrows_color")
                    isSwatch: true
                    swatch: root.model.refreshVersion >= 0 ? root.model.partColor(root.kBrows) : "transparent"
                    onTapped: root.openColors(root.kBrows)
                }
                AttRow {
                    desc: L10n.text("eyebrows_type")
                    valueText: root.wornNumber(root.kBrows)
                    onTapped: root.openTypes(root.kBrows)
                }
                Item { width: 1; height: root.rowHeight * 0.2 }
                // A woman has no beard rows; their room stays so the column keeps its height.
                AttRow {
                    opacity: root.model.isMale ? 1 : 0
                    enabled: root.model.isMale
                    desc: L10n.text("beard_color")
                    isSwatch: true
                    swatch: root.model.refreshVersion >= 0 ? root.model.partColor(root.kBeard) : "transparent"
                    onTapped: root.openColors(root.kBeard)
                }
                AttRow {
                    opacity: root.model.isMale ? 1 : 0
                    enabled: root.model.isMale
                    desc: L10n.text("beard_type")
                    valueText: root.wornNumber(root.kBeard)
                    onTapped: root.openTypes(root.kBeard)
                }
            }
        }

        Item {
            width: root.w
            height: 65
            ZorvActivityIndicatorView {
                anchors.centerIn: parent
                width: 35
                height: 35
                visible: root.model.saveInProgress
            }
            StdButtonStyle {
                objectName: "saveButton"
                anchors.centerIn: parent
                width: Math.min(200, root.w * 0.5)
                visible: !root.model.saveInProgress
                text: L10n.text("save").toUpperCase()
                onClicked: root.model.save()
            }
        }
    }

    // A grid of choices in a bottom sheet: parts, nations or positions.
    component ChoiceGrid: GridView {
        id: grid
        property int cols: 4
        clip: true
        cellWidth: width / cols
        cellHeight: cellWidth
    }

    ModalBottomView2 {
        objectName: "colorFrame"
        anchors.fill: parent
        isPresented: root.showColorDialog
        onDismissRequested: root.showColorDialog = false
        ColorDialog {
            width: root.w
            height: root.h * 0.5
            cols: 7
            palette: root.paletteOf(root.chosenPartType)
            onColorChosen: chosen => root.model.setPartColor(root.chosenPartType, root.argbOf(chosen))
            onCloseRequested: root.showColorDialog = false
        }
    }

    ModalBottomView2 {
        objectName: "partTypeFrame"
        anchors.fill: parent
        isPresented: root.showPartTypeDialog
        onDismissRequested: root.showPartTypeDialog = false
        ChoiceGrid {
            id: partTypeGrid
            objectName: "partTypeGrid"
            width: root.w
            height: root.h * 0.5
            model: root.showPartTypeDialog ? root.model.options(root.chosenPartType) : []
            delegate: Item {
                id: option
                required property var modelData
                width: partTypeGrid.cellWidth
                height: partTypeGrid.cellHeight
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 5
                    radius: 10
                    color: option.modelData.chosen ? "#90f3e9d9" : "#7ea4a4a4"
                    border.color: "black"
                    clip: true
                    // The part's own pictures: its colour layer in the worn colour under its outline.
                    AvatarLayersView {
                        readonly property color tint: root.model.partColor(root.chosenPartType)
                        anchors.fill: parent
                        anchors.margins: parent.width * 0.12
                        layers: [
                            {image: option.modelData.colourImage, tint: root.argbOf(tint), fullCanvas: true},
                            {image: option.modelData.image, fullCanvas: true}
                        ]
                    }
                    ShadowText {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        font.family: "DINPro-CondensedBold"
                        font.pixelSize: 14
                        text: (option.modelData.index + 1).toString()
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.model.choosePart(root.chosenPartType, option.modelData.index);
                        root.showPartTypeDialog = false;
                    }
                }
            }
        }
    }

    ModalBottomView2 {
        objectName: "flagFrame"
        anchors.fill: parent
        isPresented: root.showFlagDialog
        onDismissRequested: root.showFlagDialog = false
        ChoiceGrid {
            id: nationGrid
            width: root.w
            height: root.h * 0.5
            model: root.showFlagDialog ? root.model.nations : []
            delegate: Item {
                id: flag
                required property var modelData
                width: nationGrid.cellWidth
                height: nationGrid.cellHeight
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: flag.width * 0.6
                        height: width * 2 / 3
                        source: "image://art/f_" + flag.modelData.id
                        sourceSize.width: Math.ceil(width)
                        sourceSize.height: Math.ceil(height)
                        asynchronous: true
                    }
                    ShadowText {
                        width: flag.width * 0.9
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.family: "DINPro-CondensedBold"
                        font.pixelSize: 12
                        text: flag.modelData.name
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.model.nationId = flag.modelData.id;
                        root.showFlagDialog = false;
                    }
                }
            }
        }
    }

    ModalBottomView2 {
        objectName: "positionFrame"
        anchors.fill: parent
        isPresented: root.positionChooserEnabled
        onDismissRequested: root.positionChooserEnabled = false
        ChoiceGrid {
            id: positionGrid
            objectName: "positionGrid"
            width: root.w
            height: root.h * 0.3
            model: root.model.positions
            delegate: Item {
                id: pos
                required property var modelData
                required property int index
                width: positionGrid.cellWidth
                height: positionGrid.cellHeight * 0.6
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 6
                    radius: 8
                    color: pos.index === root.model.positionIndex ? "#108ffa" : "#2b3240"
                    border.color: "white"
                    ShadowText {
                        anchors.centerIn: parent
                        font.family: "DINPro-CondensedBold"
                        font.pixelSize: 18
                        text: pos.modelData
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.model.positionIndex = pos.index;
                        root.positionChooserEnabled = false;
                    }
                }
            }
        }
    }

    ModalBottomView {
        objectName: "quitFrame"
        anchors.fill: parent
        isPresented: root.showQuitDialog
        onDismissRequested: root.showQuitDialog = false
        DecisionDialogView {
            width: root.w
            isDisplayed: root.showQuitDialog
            title: L10n.text("quit")
            desciption: L10n.text("pro_player_quit")
            decisionText1: L10n.text("cancel").toUpperCase()
            decisionText2: L10n.text("quit")
            onAction1: root.showQuitDialog = false
            onAction2: {
                root.showQuitDialog = false;
                root.backRequested();
            }
        }
    }

    Popup {
        isPresented: root.model.showErrorToast
        type: "toast"
        autohideIn: 3
        onDismissRequested: root.model.showErrorToast = false
        ToastView { text: L10n.text("network_error") }
    }
    Popup {
        isPresented: root.model.showOkToast
        type: "toast"
        autohideIn: 3
        onDismissRequested: root.model.showOkToast = false
        ToastView { text: L10n.text("player_saved") }
    }
}
