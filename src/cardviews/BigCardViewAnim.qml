import QtQuick
import Zorv.Ui
import Zorv.Cardviews
import Qt5Compat.GraphicalEffects

// The big card, every element bound to a caller-owned visibility value so that a reveal can bring
// the card in element by element. The view never writes those values. Hidden means a show flag of
// false or an opacity of exactly 0; hidden elements also sit off their place.
Item {
    id: root

    required property var face
    property bool firstOwner: false
    property bool hideName: false
    property bool isNew: false
    // The flag, league and club stand a little below their usual line: at 0.875 the last row of
    // values reached down over them.
    readonly property real iconsY: 0.895
    property real photoOpacity: 1
    property real clubOpacity: 1 // accepted from callers, not drawn
    property real positionOpacity: 1
    property real flagOpacity: 1 // accepted from callers, not drawn
    property real nameOpacity: 1
    property real overallOpacity: 1
    property real propsOpacityRow1: 1
    property real propsOpacityRow2: 1
    property real propsOpacityRow3: 1
    property real propsOpacityRow4: 1
    property real propsOpacityRow5: 1
    property real propsOpacityRow6: 1
    property bool showClub: true
    property bool showFlag: true
    property bool showLeague: true
    property bool showFirstOwner: true
    property bool showSheen: false

    readonly property bool valid: face !== undefined && face !== null && face.valid === true
    readonly property bool special: valid && face.heroIconOrPro === true
    readonly property real w: width
    readonly property real h: height
    readonly property color overallColor: Colors.fromHex(valid ? face.overallColor : "#ffffff")
    readonly property color nameColor: Colors.fromHex(valid ? face.nameColor : "#ffffff")

    // The frame the artwork actually covers: a card is drawn fitted, so place everything in it.
    Item {
        id: card

        anchors.centerIn: parent
        width: root.w
        height: root.h
        visible: root.valid

        Image {
            id: artwork
            anchors.fill: parent
            source: root.valid ? root.face.cardImage : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
            smooth: true
        }

        // The player's photo; a pro card shows the pro player's avatar instead (below).
        InActionPhoto {
            id: inAction
            cardId: root.valid ? root.face.cardId : 0
            photoOnServer: root.valid && root.face.inActionPhotoOnServer === true
        }
        Image {
            visible: root.valid && root.face.hasProPlayer !== true && inAction.source.length > 0
            width: 0.95 * root.w
            height: 1.33 * root.w
            x: 0.5 * root.w - width / 2
            y: 0.5 * root.h - height / 2
            source: inAction.source
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
            opacity: root.photoOpacity
        }
        Image {
            readonly property bool big: root.valid && root.face.specialPhoto === true
            visible: root.valid && root.face.hasProPlayer !== true && inAction.source.length === 0 && !inAction.waiting
            width: big ? 0.95 * root.w : 0.6 * root.w
            height: big ? 1.33 * root.w : 0.6 * root.w
            x: (big ? 0.5 : 0.562) * root.w - width / 2
            y: (big ? 0.5 : 0.4) * root.h - height / 2
            source: root.valid ? root.face.photo : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
            opacity: root.photoOpacity
        }
        // The pro player's avatar from the head to the waist, in the photo's place.
        Item {
            visible: root.valid && root.face.hasProPlayer === true
            width: 0.8 * root.w
            height: 0.8 * root.w
            x: 0.6 * root.w - width / 2
            y: 0.4 * root.h - height / 2
            opacity: root.photoOpacity
            clip: true

            AvatarLayersView {
                objectName: "cardAvatar"
                width: parent.width
                height: 2.1 * width
                layers: root.valid && root.face.proPlayerLayers !== undefined ? root.face.proPlayerLayers : []
            }
        }

        // Club badge (the league for heroes, icons and the pro card).
        Image {
            objectName: "cardClub"
            width: 0.1 * root.w
            height: width
            x: (root.special ? 0.58 : 0.62) * root.w - width / 2 + (root.showClub ? 0 : 0.1 * root.w)
            y: root.iconsY * root.h - height / 2
            source: root.valid ? root.face.badgeImage : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
            opacity: root.showClub ? 1 : 0
        }

        Image {
            objectName: "cardLeague"
            visible: !root.special
            width: 0.1 * root.w
            height: width
            x: 0.5 * root.w - width / 2
            y: root.iconsY * root.h - height / 2 + (root.showLeague ? 0 : 0.1 * root.w)
            source: root.valid ? root.face.leagueImage : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
            opacity: root.showLeague ? 1 : 0
        }

        CardMark {
            visible: root.firstOwner
            name: "first_owner"
            tint: root.overallColor
            width: 0.1 * root.w
            height: width
            x: 0.25 * root.w - width / 2 - (root.showFirstOwner ? 0 : 0.12 * root.w)
            y: 0.41 * root.h - height / 2
            opacity: root.showFirstOwner ? 1 : 0
        }

        Image {
            objectName: "cardFlag"
            width: 0.1 * root.w
            height: width
            x: (root.special ? 0.42 : 0.38) * root.w - width / 2 - (root.showFlag ? 0 : 0.1 * root.w)
            y: root.iconsY * root.h - height / 2
            source: root.valid ? root.face.flagImage : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
            opacity: root.showFlag ? 1 : 0
        }

        Text {
            width: 0.3 * root.w
            height: 0.08 * root.h
            x: 0.25 * root.w - width / 2 - (root.positionOpacity === 0 ? 0.1 * root.w : 0)
            y: 0.33 * root.h - height / 2
            text: root.valid ? root.face.positionLabel : ""
            color: root.overallColor
            font: Fonts.dinBold(Math.max(1, 0.065 * root.h))
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: root.positionOpacity
        }

        CountUpText {
            width: 0.3 * root.w
            height: 0.12 * root.h
            x: 0.25 * root.w - width / 2
            y: 0.25 * root.h - height / 2
            value: root.valid ? root.face.overall : 0
            t: root.overallOpacity
            textSize: 0.11 * root.h
            color: root.overallColor
        }

        Text {
            visible: !root.hideName
            width: 0.75 * root.w
            height: 0.08 * root.h
            x: 0.5 * root.w - width / 2
            y: 0.693 * root.h - height / 2 - (root.nameOpacity === 0 ? 0.0375 * root.h : 0)
            text: root.valid ? root.face.name : ""
            color: root.nameColor
            font: Fonts.cardFont(Math.max(1, 0.07 * root.h))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, 0.035 * root.h)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: root.nameOpacity
        }

        BigCardPropsView {
            face: root.face
            width: 0.7 * root.w
            height: 0.14 * root.h
            x: 0.5 * root.w - width / 2
            y: 0.8 * root.h - height / 2
            propsOpacityRow1: root.propsOpacityRow1
            propsOpacityRow2: root.propsOpacityRow2
            propsOpacityRow3: root.propsOpacityRow3
            propsOpacityRow4: root.propsOpacityRow4
            propsOpacityRow5: root.propsOpacityRow5
            propsOpacityRow6: root.propsOpacityRow6
        }

        // The sheen: a bright diagonal band sweeping over the card's own shape, again and again.
        Item {
            id: sheenBand

            anchors.fill: parent
            visible: false

            Item {
                id: band

                property real progress
                width: 1.2 * root.w
                height: root.h / 5
                x: (root.w - width) / 2 + (-1 + 2 * progress) * root.w
                y: (root.h - height) / 2 + (-1 + 2 * progress) * root.w
                rotation: 315

                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.5) }
                        GradientStop { position: 1; color: "transparent" }
                    }
                }

                NumberAnimation on progress {
                    running: sheen.visible
                    from: 0
                    to: 1
                    duration: 1600
                    loops: Animation.Infinite
                    easing.type: Easing.InOutQuad
                }
            }
        }
        OpacityMask {
            id: sheen

            anchors.fill: parent
            visible: root.showSheen && root.valid
            source: sheenBand
            maskSource: artwork
        }

        CardMark {
            visible: root.isNew
            name: "new_card"
            width: 0.19 * root.w
            height: width
            x: 0.865 * root.w - width / 2
            y: 0.2 * root.h - height / 2
        }
    }
}
