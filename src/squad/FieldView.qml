import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Squad

// The interactive pitch of one squad: the starters on their formation's places, the bench panel,
// the draft manager panel, the trash or formation button and the chemistry button.
Item {
    id: root

    required property SquadModel squad
    property bool useTrash: true
    property bool useSwap: true
    property bool hideChemistry: false
    property bool showChemistryButton: true
    property string emptyCardIcon: "empty_card"
    property bool showChemistryInfo: false
    property bool statsMode: false
    property var subs: ({})
    property var canTap: null          // function(selectedOrMinusOne, slot) -> bool
    property bool hideFormationButton: false
    property bool showExpanded: false
    property bool isTablet: width > 600

    signal cardClicked(int slot)

    property bool showToast: false
    property bool benchShown: false
    property bool cardsExpanded: showExpanded
    property bool showFormations: false
    property bool showAddPlayerToast: false
    // The empty slot a blocked manager tap points at (-1: none); it blinks a few seconds.
    property int hintSlot: -1

    // The share of its full size each starter's cell takes: the full size, or the largest step
    // down to 60% at which no card, its chemistry mark or its position label lies over another's.
    // Five across, or two lines close together, would draw the cards over each other at full size.
    readonly property real cellScale: fitCellScale(root.squad.starterPlaces, width, height)

    function fitCellScale(places, w, h) {
        if (!places || places.length === 0 || w <= 0 || h <= 0) return 1;
        for (let scale = 1; scale > 0.6; scale -= 0.05)
            if (!cardsMeet(places, w, h, scale)) return scale;
        return 0.6;
    }
    // Whether any two starters draw over each other with cells at `scale`: each card (bottom-aligned
    // in its cell, its chemistry mark standing out of its top right corner) and its position label
    // under it, laid out as the cells below lay them out.
    function cardsMeet(places, w, h, scale) {
        const cellW = w * StarterCell.widthShare * scale;
        const cellH = h * StarterCell.heightShare * scale;
        const cardW = StarterCell.cardWidth(cellW, cellH);
        const cardH = cardW / StarterCell.cardAspect;
        const labelW = cellW * StarterCell.labelWidthShare, labelH = cellH * StarterCell.labelHeightShare;
        const boxes = [];
        for (let i = 0; i < places.length; ++i) {
            const x = Math.max(2, Math.min(w - cellW * 1.08, w * places[i].x - cellW / 2));
            const y = h * places[i].y - cellH / 2;
            const left = x + (cellW - cardW) / 2;
            boxes.push({ l: left, r: left + cardW * 1.06, t: y + cellH - cardH - cardW * 0.06, b: y + cellH, slot: i });
            const labelX = x + cellW * StarterCell.labelCentreX - labelW / 2;
            const labelY = y + cellH * StarterCell.labelCentreY - labelH / 2;
            boxes.push({ l: labelX, r: labelX + labelW, t: labelY, b: labelY + labelH, slot: i });
        }
        for (let a = 0; a < boxes.length; ++a)
            for (let b = a + 1; b < boxes.length; ++b) {
                const one = boxes[a], two = boxes[b];
                if (one.slot !== two.slot && one.l < two.r && two.l < one.r && one.t < two.b && two.t < one.b)
                    return true;
            }
        return false;
    }

    readonly property real cardW: width * 0.22
    readonly property real cardH: cardW * 1.09
    // What the bench panel takes of the pitch's bottom: its tab, and its row of cards while shown.
    // The trash of a chosen card stands above the open row, so the bench never covers it; the
    // formation and chemistry buttons keep their places by the tab and slide under the open row.
    readonly property real benchTabInset: root.squad.useBench ? root.cardH * 0.4 : 0
    readonly property real benchInset: root.benchTabInset + (root.squad.useBench && root.benchShown ? root.cardH : 0)
    readonly property bool hasSubs: subs !== null && Object.keys(subs).length > 0

    Component.onCompleted: if (!showExpanded) expandTimer.start()
    Timer {
        id: expandTimer
        interval: 1
        onTriggered: root.cardsExpanded = true
    }

    function colorFor(filled, inPosition) {
        return !filled ? "#989fa5" : inPosition ? "#1990ec" : "#fbcb28";
    }

    function subsIconOf(filled, cardId) {
        if (!filled || !hasSubs) return -1;
        if (subs[cardId] !== undefined) return 0;
        for (const k in subs)
            if (subs[k] === cardId) return 1;
        return -1;
    }

    function firstEmptySlot() {
        for (let s = 0; s < 23; ++s)
            if (!squad.hasCardAt(s)) return s;
        return -1;
    }

    // The manager waits for a full squad: say so and show which slot is still empty, opening the
    // bench drawer on it when it is a substitute's or a reserve's.
    function pointAtEmptySlot() {
        root.showToast = true;
        const slot = firstEmptySlot();
        root.hintSlot = slot;
        if (slot < 0) return;
        hintTimer.restart();
        if (slot >= 11) {
            root.benchShown = true;
            benchFlick.reveal(slot);
        }
    }
    Timer {
        id: hintTimer
        interval: 4000
        onTriggered: root.hintSlot = -1
    }

    function tapSlot(slot) {
        if (slot === root.hintSlot) root.hintSlot = -1;
        const selected = squad.chosenIndex;
        // The callback is held in a var property; Qt 6.4's qmllint cannot tell that it holds a function.
        if (canTap && !canTap(selected, slot)) return; // qmllint disable type
        const outcome = squad.tap(slot, useSwap, useTrash);
        if (outcome === "cardClicked") cardClicked(slot);
    }

    // 1. Starters
    Repeater {
        model: root.squad.slots
        delegate: Item {
            id: cell
            required property int slot
            required property bool starter
            required property bool filled
            required property var statsFace
            required property string name
            required property int overall
            required property string position
            required property string slotPosition
            required property string look
            required property real fieldX
            required property real fieldY
            required property int chemistry
            required property bool inPosition
            required property bool alternative
            required property int mask
            required property int stamina

            objectName: "fieldSlot" + slot
            visible: starter
            width: root.width * StarterCell.widthShare * root.cellScale
            height: root.height * StarterCell.heightShare * root.cellScale
            // Wide midfields (3-4-3's LM and RM) would put a card's edge, or the mark standing
            // out of its top right corner, past the pitch's sides: the card keeps inside them.
            x: Math.max(2, Math.min(root.width - width * 1.08,
                                    (root.cardsExpanded ? root.width * fieldX : root.width * 0.5) - width / 2))
            y: (root.cardsExpanded ? root.height * fieldY : root.height * 0.5) - height / 2
            Behavior on x { NumberAnimation { duration: 350; easing.type: Easing.OutQuad } }
            Behavior on y { NumberAnimation { duration: 350; easing.type: Easing.OutQuad } }

            PosAndCard {
                anchors.fill: parent
                fieldPosition: cell.slotPosition
                filled: cell.filled
                name: cell.name
                overall: cell.overall
                position: cell.position
                look: cell.look
                playerChemistry: root.hideChemistry ? -1 : cell.chemistry
                okPosition: cell.inPosition
                playerColor: root.colorFor(cell.filled, cell.inPosition)
                mask: cell.mask
                stamina: cell.stamina
                blinking: root.squad.chosenIndex === cell.slot
                emptyCardIcon: root.emptyCardIcon
                statsMode: root.statsMode
                isAlternativePos: cell.alternative
                statsFace: cell.statsFace
                onTapped: root.tapSlot(cell.slot)
            }
            EmptySlotHint {
                anchors.fill: parent
                shown: root.hintSlot === cell.slot && !cell.filled
            }
        }
    }

    // 2. Trash or formation button
    MyImageButton {
        id: trash
        objectName: "trashButton"
        visible: root.squad.chosenIndex >= 0 && root.useTrash
        img: "image://art/icon_trash"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 5
        anchors.bottomMargin: root.benchInset + 5
        MouseArea {
            anchors.fill: parent
            onClicked: root.squad.removeChosen()
        }
    }
    StdButtonTightStyle {
        id: formationButton
        objectName: "formationButton"
        visible: !trash.visible && !root.hideFormationButton && !root.squad.forDraft && root.useSwap
                 && !root.squad.formationFixed
        text: root.squad.formationName
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        anchors.bottomMargin: root.benchTabInset + 10
        onClicked: root.showFormations = true
    }

    // 3. Chemistry button: above the formation button, or in its corner where there is none (a
    // draft's pitch); anchored to a hidden button it would cover the right back's card.
    Item {
        objectName: "chemistryButton"
        visible: root.showChemistryButton
        anchors.right: parent.right
        anchors.rightMargin: 10
        // Over the formation button it stands with a 50-high gap below it, from the pitch's bottom
        // (the bench strip's top); stacked on the button's top it covered the right back's name.
        // Over the taller trash that takes the button's place while a card is chosen it clears the
        // trash whole: dropped into the corner it covered it.
        anchors.bottom: parent.bottom
        anchors.bottomMargin: trash.visible ? root.benchInset + trash.height + 10
                                            : root.benchTabInset + (formationButton.visible ? 50 : 5)
        width: 60
        height: 60
        RoundButtonFace {
            anchors.centerIn: parent
            width: 50
            height: 50
        }
        Image {
            objectName: "chemistryButtonImage"
            anchors.centerIn: parent
            width: 30
            height: 30
            source: "image://art/diamonds_icon"
            sourceSize.width: 60
            sourceSize.height: 60
            fillMode: Image.PreserveAspectFit
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (root.squad.startersEmpty)
                    root.showAddPlayerToast = true;
                else
                    root.showChemistryInfo = true;
            }
        }
    }

    // 4. Draft manager panel: the manager's card over its tab. Folded, the card is parked above the
    // tab, out of sight, and only the tab shows, to bring it back.
    Item {
        objectName: "managerPanel"
        // It slides out from under the header over the pitch's corner.
        readonly property bool liesOver: true
        readonly property bool tucked: true
        visible: root.squad.forDraft
        anchors.right: parent.right
        width: root.cardW + 10
        height: root.cardH * 1.4
        y: root.squad.managerShown ? (root.isTablet ? -110 : -70) : -root.cardH - (root.isTablet ? 110 : 70)
        Behavior on y { NumberAnimation { id: managerSlide; duration: 300; easing.type: Easing.InOutQuad } }
        Rectangle {
            // Parked, the card is hidden outright, not only moved away, until it slides out again.
            visible: root.squad.managerShown || managerSlide.running
            width: root.cardW + 10
            height: root.cardH
            color: "#1e2228"
            SBManagerView {
                anchors.centerIn: parent
                width: root.cardW
                height: root.cardH
                managerName: root.squad.managerName
            }
            MouseArea {
                objectName: "managerCard"
                anchors.fill: parent
                onClicked: {
                    if (!root.squad.isFull)
                        root.pointAtEmptySlot();
                    else if (!root.squad.hasManager)
                        root.cardClicked(-1);
                }
            }
        }
        Rectangle {
            y: root.cardH
            width: root.cardW + 10
            height: root.cardH * 0.4
            color: "#1e2228"
            Row {
                anchors.centerIn: parent
                spacing: 4
                Text {
                    text: L10n.text("MANAGER")
                    color: "white"
                    font: Fonts.dinRegular(root.cardH / 10)
                }
                Image {
                    objectName: "managerToggleImage"
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.cardH / 10
                    height: width
                    // A template picture, drawn in white.
                    source: (root.squad.managerShown ? "image://art/ic_expand" : "image://art/ic_collapse") + "?tint=ffffff"
                    sourceSize.width: Math.ceil(width * 2)
                    sourceSize.height: Math.ceil(height * 2)
                    fillMode: Image.PreserveAspectFit
                }
            }
            MouseArea {
                objectName: "managerToggle"
                anchors.fill: parent
                onClicked: root.squad.managerShown = !root.squad.managerShown
            }
        }
    }

    // 5. Bench panel
    Column {
        id: bench
        // The drawer slides up over the bottom of the pitch.
        readonly property bool liesOver: true
        visible: root.squad.useBench
        x: 10
        y: root.height - root.cardH * 0.4 - (root.benchShown ? root.cardH : 0)
        Behavior on y { NumberAnimation { id: benchSlide; duration: 300; easing.type: Easing.InOutQuad } }
        Rectangle {
            width: benchTitle.implicitWidth + 30
            height: root.cardH * 0.4
            color: "#1e2228"
            Row {
                id: benchTitle
                anchors.centerIn: parent
                spacing: 4
                Text {
                    text: L10n.text("SUB / RES")
                    color: "white"
                    font: Fonts.dinRegular(root.cardH / 10)
                }
                Image {
                    objectName: "benchToggleImage"
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.cardH / 10
                    height: width
                    // A template picture, drawn in white.
                    source: (root.benchShown ? "image://art/ic_collapse" : "image://art/ic_expand") + "?tint=ffffff"
                    sourceSize.width: Math.ceil(width * 2)
                    sourceSize.height: Math.ceil(height * 2)
                    fillMode: Image.PreserveAspectFit
                }
            }
            MouseArea {
                objectName: "benchToggle"
                anchors.fill: parent
                onClicked: root.benchShown = !root.benchShown
            }
        }
        // Folded away it lies below the pitch, where the screen's advert banner is: drawn only
        // while shown or sliding, so no card peeks out under the banner.
        Rectangle {
            objectName: "benchCards"
            visible: root.benchShown || benchSlide.running
            width: root.width - 10
            height: root.cardH
            color: "#1e2228"
            Flickable {
                id: benchFlick
                objectName: "benchFlick"
                anchors.fill: parent
                // Scrolls the panel just far enough that the bench slot's whole cell is in view. A
                // folded panel lays its cards out only once shown: the slot is kept until then.
                property int revealSlot: -1
                function reveal(slot) {
                    revealSlot = slot;
                    applyReveal();
                }
                onMovementStarted: revealSlot = -1
                function applyReveal() {
                    const slot = revealSlot;
                    if (slot < 0) return;
                    const cell = benchRepeater.itemAt(slot);
                    if (!cell) return;
                    const maxX = Math.max(0, contentWidth - width);
                    if (cell.x < contentX) contentX = Math.min(maxX, cell.x);
                    else if (cell.x + cell.width > contentX + width)
                        contentX = Math.min(maxX, cell.x + cell.width - width);
                }
                contentWidth: benchRow.width
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                ScrollIndicator.horizontal: ScrollIndicator {}
                Row {
                    id: benchRow
                    spacing: 2
                    onWidthChanged: benchFlick.applyReveal()
                    // The panel shows whole cards only: as many as cover its width at the pitch's card size,
                    // each shrunk a little to fit, so no card sits half off the screen.
                    // The bench labels' pictures keep their own 40 : 109, four-fifths of a card high.
                    readonly property real barW: Math.round(root.cardH * 0.8 * 40 / 109)
                    readonly property real barPad: barW + 4
                    readonly property real panelW: root.width - 10 - barPad - 4
                    readonly property int perScreen: Math.max(1, Math.ceil((panelW + 2) / (root.cardW + 2)))
                    readonly property real cellW: Math.max(1, (panelW - 2 * (perScreen - 1)) / perScreen)
                    readonly property real cellH: cellW * root.cardH / Math.max(1, root.cardW)
                    Repeater {
                        id: benchRepeater
                        model: root.squad.slots
                        delegate: Item {
                            id: benchCell
                            required property int slot
                            required property bool starter
                            required property bool filled
                            required property var cardId
                            required property var statsFace
                            required property string name
                            required property int overall
                            required property string position
                            required property string look
                            required property int mask
                            required property int stamina
                            objectName: "benchSlot" + slot
                            visible: !starter
                            width: starter ? 0 : benchRow.cellW + (slot === 11 || slot === 18 ? benchRow.barPad : 0)
                            height: root.cardH
                            // The substitutes' label before the first of them, the reserves' before theirs.
                            Image {
                                objectName: benchCell.slot === 11 ? "subBar" : benchCell.slot === 18 ? "resBar" : ""
                                visible: benchCell.slot === 11 || benchCell.slot === 18
                                width: benchRow.barW
                                height: parent.height * 0.8
                                anchors.verticalCenter: parent.verticalCenter
                                x: 2
                                source: benchCell.slot === 11 ? "image://art/sub_bar" : "image://art/res_bar"
                                sourceSize.width: Math.ceil(width * 2)
                                sourceSize.height: Math.ceil(height * 2)
                                fillMode: Image.PreserveAspectFit
                            }
                            SBCardView {
                                x: benchCell.slot === 11 || benchCell.slot === 18 ? benchRow.barPad : 0
                                anchors.verticalCenter: parent.verticalCenter
                                width: benchRow.cellW
                                height: benchRow.cellH
                                filled: benchCell.filled
                                name: benchCell.name
                                overall: benchCell.overall
                                position: benchCell.position
                                look: benchCell.look
                                playerChemistry: -1
                                blinking: root.squad.chosenIndex === benchCell.slot
                                mask: benchCell.mask
                                stamina: benchCell.stamina
                                emptyCardIcon: root.emptyCardIcon
                                statsMode: root.statsMode
                                statsFace: benchCell.statsFace
                                subsIcon: root.subsIconOf(benchCell.filled, benchCell.cardId)
                            }
                            EmptySlotHint {
                                x: benchCell.slot === 11 || benchCell.slot === 18 ? benchRow.barPad : 0
                                anchors.verticalCenter: parent.verticalCenter
                                width: benchRow.cellW
                                height: benchRow.cellH
                                shown: root.hintSlot === benchCell.slot && !benchCell.filled
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.tapSlot(benchCell.slot)
                            }
                        }
                    }
                }
            }
        }
    }

    TextToast {
        isPresented: root.showToast
        text: L10n.text("choose_all_players_first")
        onDismissRequested: root.showToast = false
    }
    TextToast {
        isPresented: root.showAddPlayerToast
        text: L10n.text("you_have_no_players")
        onDismissRequested: root.showAddPlayerToast = false
    }

    // The picker is a screen of its own with its own bar: it covers the whole window, not only
    // the pitch under the squad's header.
    Loader {
        anchors.fill: parent
        active: root.showFormations
        z: 100
        sourceComponent: ScreenCover {
            FormationListView {
                objectName: "formationPicker"
                anchors.fill: parent
                formations: root.squad.formations
                squad: root.squad
                onChosen: name => {
                    root.showFormations = false;
                    root.squad.changeFormation(name);
                }
                onBackRequested: root.showFormations = false
            }
        }
    }
}
