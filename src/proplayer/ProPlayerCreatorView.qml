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
    // The kind the colour and part dialogs are open for (its number, BALL 0); the hair at first.
    property int chosenPartType: 7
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
    // The bare head a shape cell draws its part on (a beard always on the man's), and where the
    // part sits in the cell: width, centre and the picture's aspect; the hair fills the cell.
    function underImage(kind) {
        const names = {6: "nose", 7: "hair", 9: "eyes", 10: "eyebrows", 11: "beard"};
        const man = root.model.isMale || kind === root.kBeard;
        return "proplayer_" + (man ? "man" : "woman") + "_under_" + (names[kind] || "hair");
    }
    function cellPlace(kind) {
        if (kind === root.kNose) return {w: 0.2, cx: 0.6, cy: 0.505, aspect: 1.0};
        if (kind === root.kEyes || kind === root.kBrows) return {w: 0.4, cx: 0.56, cy: 0.415, aspect: 2.0};
        if (kind === root.kBeard) return {w: 0.6, cx: 0.5, cy: 0.5, aspect: 1.2};
        return null;
    }
    function openColors(kind) { root.chosenPartType = kind; root.showColorDialog = true; }
    function openTypes(kind) { root.chosenPartType = kind; root.showPartTypeDialog = true; }

    MenuPicture {
        anchors.fill: parent
        name: "maziaje2"
        stretch: true
    }

    // One row of the attribute column: a square value box (a picture, a colour or a text on
    // white), then its caption.
    component AttRow: Item {
        id: att
        property string desc: ""
        property string valueText: ""
        property color swatch: "transparent"
        property bool isSwatch: false
        property string photo: ""
        signal tapped
        width: root.w * 0.5
        height: root.rowHeight
        Row {
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 5
            spacing: 5
            Item {
                objectName: "attValue"
                width: att.height
                height: att.height
                Image {
                    anchors.fill: parent
                    visible: att.photo.length > 0
                    source: att.photo.length > 0 ? "image://art/" + att.photo : ""
                    sourceSize.width: Math.round(Math.ceil(width) * 2)
                    sourceSize.height: Math.round(Math.ceil(height) * 2)
                }
                Rectangle {
                    anchors.fill: parent
                    visible: att.isSwatch
                    color: att.swatch
                }
                Rectangle {
                    anchors.fill: parent
                    visible: !att.isSwatch && att.photo.length === 0
                    color: "white"
                    Text {
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 2
                        font.family: "DINPro-CondensedBold"
                        font.pixelSize: Math.max(1, att.height * 0.6)
                        color: "black"
                        text: att.valueText.toUpperCase()
                    }
                }
            }
            ShadowText {
                width: att.width - att.height - 15
                height: att.height
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: 2
                font.family: "DINPro-CondensedBold"
                font.pixelSize: Math.max(1, att.height * 0.5)
                text: att.desc.toUpperCase()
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
                height: Math.min(parent.height, (root.w * 0.5) * 2.1)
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
                    photo: "f_" + root.model.nationId
                    onTapped: root.showFlagDialog = true
                }
                AttRow {
                    objectName: "rowGender"
                    desc: "Gender"
                    photo: root.model.isMale ? "icon_male" : "icon_female"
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
            StdButtonTightStyle {
                objectName: "saveButton"
                anchors.centerIn: parent
                width: 100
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
                    // The part on a bare head, in its catalogue pictures only: the colour chosen is
                    // not applied here.
                    Image {
                        anchors.fill: parent
                        source: "image://art/" + root.underImage(root.chosenPartType)
                        sourceSize.width: Math.round(Math.ceil(width) * 2)
                        sourceSize.height: Math.round(Math.ceil(height) * 2)
                    }
                    Repeater {
                        model: option.modelData.layers
                        Image {
                            required property var modelData
                            readonly property var place: root.cellPlace(root.chosenPartType)
                            x: place ? parent.width * place.cx - width / 2 : 0
                            y: place ? parent.height * place.cy - height / 2 : 0
                            width: place ? parent.width * place.w : parent.width
                            height: place ? width / place.aspect : parent.height
                            fillMode: Image.PreserveAspectFit
                            source: "image://art/" + modelData.image
                            sourceSize.width: Math.round(Math.ceil(width) * 2)
                            sourceSize.height: Math.round(Math.ceil(height) * 2)
                        }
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
                objectName: "flagCell"
                width: nationGrid.cellWidth
                height: nationGrid.cellHeight
                // The flag over half the cell, a tenth's gap, then the nation's name on one line.
                Column {
                    anchors.centerIn: parent
                    width: flag.width - 10
                    Image {
                        objectName: "flagImage"
                        width: parent.width
                        height: flag.height * 0.5
                        fillMode: Image.Stretch
                        source: "image://art/f_" + flag.modelData.id
                        sourceSize.width: Math.ceil(width)
                        sourceSize.height: Math.ceil(height)
                        asynchronous: true
                    }
                    Item { width: 1; height: flag.height * 0.1 }
                    ShadowText {
                        objectName: "flagName"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.max(1, flag.height * 0.012)
                        font.family: "DINPro-CondensedMedium"
                        font.pixelSize: Math.max(1, flag.height * 0.12)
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
            height: root.h * 0.5
            model: root.model.positions
            delegate: Item {
                id: pos
                required property var modelData
                required property int index
                width: positionGrid.cellWidth
                height: positionGrid.cellHeight
                ShadowText {
                    anchors.centerIn: parent
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, pos.height * 0.2)
                    font.family: "DINPro-CondensedMedium"
                    font.pixelSize: Math.max(1, pos.height * 0.4)
                    text: pos.modelData.toUpperCase()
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
