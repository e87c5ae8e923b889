import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// The small card of squads, challenges, pack results and lists. It only draws; callers give it
// the aspect 100 : 109. A plain cell keeps every squad option at its default.
Item {
    id: root

    required property var face
    property var playerChemistry: undefined // undefined or -1: no chemistry marker
    property bool okPosition: true
    property bool guessRefresh: false // not drawn; a change redraws the cell
    property var mask: undefined
    property int stamina: -1
    property bool statsMode: false
    property int subsIcon: -1
    property int cardVersion: 0 // not drawn; a change redraws the cell

    readonly property bool valid: face !== undefined && face !== null && face.valid === true
    readonly property real w: width
    readonly property real h: height
    readonly property color overallColor: Colors.fromHex(valid ? face.overallColor : "#ffffff")
    readonly property var marker: CardFaces.chemistryMarker(playerChemistry, okPosition, subsIcon)
    readonly property string statusIcon: CardFaces.statusIcon(mask)
    readonly property bool bigPhoto: valid && face.specialPhoto === true

    Item {
        anchors.fill: parent
        visible: root.valid

        Image {
            anchors.fill: parent
            source: root.valid ? root.face.miniCardImage : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
            asynchronous: true
        }

        // The parts a plain list cell never shows are built only when asked for: a grid holds
        // many cells and its first frame pays for every item in them.
        Loader {
            anchors.fill: parent
            active: root.statsMode
            sourceComponent: PropsView {
                face: root.face
                propsSpacingRatioVertical: 0
                propsSpacingRatioHorizontal: 0
                propsTextRatio: 0.1464
                heightPercentPosition: 0.44
            }
        }

        Item {
            anchors.fill: parent
            visible: !root.statsMode

            InActionPhoto {
                id: inAction
                cardId: root.valid ? root.face.cardId : 0
                photoOnServer: root.valid && root.face.inActionPhotoOnServer === true
            }
            Loader {
                active: root.valid && root.face.hasProPlayer !== true && inAction.source.length > 0
                sourceComponent: Image {
                    width: 0.95 * root.w
                    height: 1.33 * root.w
                    x: 0.52 * root.w - width / 2
                    y: 0.51 * root.h - height / 2
                    source: inAction.source
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: Math.ceil(width)
                    sourceSize.height: Math.ceil(height)
                    asynchronous: true
                }
            }
            Image {
                visible: root.valid && root.face.hasProPlayer !== true && inAction.source.length === 0 && !inAction.waiting
                width: (root.bigPhoto ? 0.95 : 0.6) * root.w
                height: (root.bigPhoto ? 1.33 : 0.6) * root.w
                x: (root.bigPhoto ? 0.52 : 0.6) * root.w - width / 2
                y: (root.bigPhoto ? 0.51 : 0.455) * root.h - height / 2
                source: root.valid ? root.face.photo : ""
                fillMode: Image.PreserveAspectFit
                sourceSize.width: Math.ceil(width)
                sourceSize.height: Math.ceil(height)
                asynchronous: true
            }
            Loader {
                active: root.valid && root.face.hasProPlayer === true
                sourceComponent: Item {
                    width: 0.8 * root.w
                    height: 0.8 * root.w
                    x: 0.63 * root.w - width / 2
                    y: 0.455 * root.h - height / 2
                    clip: true

                    AvatarLayersView {
                        objectName: "cellAvatar"
                        width: parent.width
                        height: 2.1 * width
                        layers: root.face.proPlayerLayers !== undefined ? root.face.proPlayerLayers : []
                    }
                }
            }

            Image {
                visible: root.valid && root.face.realPictures === true
                width: 0.16 * root.w
                height: width
                x: 0.25 * root.w - width / 2
                y: 0.66 * root.h - height / 2
                source: visible ? root.face.badgeImage : ""
                fillMode: Image.PreserveAspectFit
                sourceSize.width: Math.ceil(width * 2)
                sourceSize.height: Math.ceil(height * 2)
                asynchronous: true
            }
            Text {
                visible: root.valid && root.face.realPictures !== true
                anchors.horizontalCenter: parent.left
                anchors.horizontalCenterOffset: 0.25 * root.w
                y: 0.66 * root.h - height / 2
                text: root.valid ? root.face.clubCode : ""
                color: root.overallColor
                font: Fonts.dinRegular(Math.max(1, 0.08 * root.h))
            }

            Image {
                width: 0.16 * root.w
                height: width
                x: 0.25 * root.w - width / 2
                y: 0.5 * root.h - height / 2
                source: root.valid ? root.face.flagImage : ""
                fillMode: Image.PreserveAspectFit
                sourceSize.width: Math.ceil(width * 2)
                sourceSize.height: Math.ceil(height * 2)
                asynchronous: true
            }

            Text {
                anchors.horizontalCenter: parent.left
                anchors.horizontalCenterOffset: 0.25 * root.w
                y: 0.37 * root.h - height / 2
                text: root.valid ? root.face.positionLabel : ""
                color: root.overallColor
                font: Fonts.dinRegular(Math.max(1, 0.08 * root.h))
            }

            Text {
                anchors.horizontalCenter: parent.left
                anchors.horizontalCenterOffset: 0.25 * root.w
                y: 0.26 * root.h - height / 2
                text: root.valid ? String(root.face.overall) : ""
                color: root.overallColor
                font: Fonts.cardFont(Math.max(1, 0.15 * root.h))
            }
        }

        Text {
            visible: root.valid && root.face.realPictures === true
            width: 0.8 * root.w
            height: 0.1 * root.h
            x: 0.5 * root.w - width / 2
            y: 0.83 * root.h - height / 2
            text: root.valid ? root.face.upperName : ""
            color: Colors.fromHex(root.valid ? root.face.nameColor : "#ffffff")
            font: Fonts.cardFont(Math.max(1, 0.09 * root.h))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Loader {
            active: root.marker.show
            sourceComponent: CardMark {
                name: root.marker.name
                width: 0.25 * root.w
                height: width
                x: 0.135 * root.w - width / 2
                y: 0.86 * root.h - height / 2
            }
        }

        Loader {
            active: root.stamina >= 0
            sourceComponent: Rectangle {
                width: 0.3 * root.w
                height: 0.18 * root.h
                x: 0.85 * root.w - width / 2
                y: 0.88 * root.h - height / 2
                color: "#29333f"

                Row {
                    anchors.centerIn: parent
                    spacing: 0
                    Text {
                        width: 0.18 * root.w
                        height: 0.12 * root.h
                        text: String(root.stamina)
                        color: CardFaces.staminaColor(root.stamina)
                        font: Fonts.dinRegular(Math.max(1, 0.1 * root.h))
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 1
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    CardMark {
                        name: "stamina_icon"
                        tint: CardFaces.staminaColor(root.stamina)
                        width: 0.12 * root.w
                        height: 0.12 * root.h
                    }
                }
            }
        }

        Loader {
            active: root.statusIcon.length > 0
            sourceComponent: CardMark {
                name: root.statusIcon
                width: 0.19 * root.h
                height: 0.19 * root.h
                x: 0.77 * root.h - width / 2
                y: 0.27 * root.h - height / 2
            }
        }
    }
}
