import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews

// The full-screen reveal of one card: the tunnel (for a lead card of 83 or more), then the stage
// where the card builds up, the confetti, and for a double walkout the turn into the better card.
// Purely presentational; the host decides when it goes.
Item {
    id: root

    property var card: ({})
    property var secondCard: ({})
    property bool forPackAndPlay: false
    property bool showSkip: false
    // Jumps the timeline on appearance (screenshots of a given phase).
    property int startAtMs: 0
    signal completed
    signal skipped

    readonly property var stage: model.stage
    // The card kind's own tunnel picture; empty for a kind without one.
    readonly property string tunnelImage: model.tunnelImage
    readonly property bool doubleWalkout: secondCard && secondCard.overall !== undefined
    readonly property var lead: doubleWalkout ? secondCard : card
    readonly property real bannerW: width * (forPackAndPlay ? 0.2 : 0.25)
    readonly property real cardW: width * (forPackAndPlay ? 0.4 : 0.5)

    WalkoutModel {
        id: model
        card: root.card
        secondCard: root.doubleWalkout ? root.secondCard : ({})
        forPackAndPlay: root.forPackAndPlay
        showSkip: root.showSkip
        onCompleted: root.completed()
        onSkipped: root.skipped()
    }

    // Qt 6.4's qmllint types Qt.callLater as a property, not a method.
    Component.onCompleted: Qt.callLater(() => { // qmllint disable type
        model.appear()
        if (root.startAtMs > 0) model.advanceBy(root.startAtMs)
    })

    clip: true

    Item {
        id: stageBox
        objectName: "walkoutStage"
        anchors.fill: parent
        scale: root.forPackAndPlay ? 1.0 : (root.stage.scaleOut ? 1.0 : 1.2)
        Behavior on scale { NumberAnimation { duration: 3500 } }

        // Tunnel phase.
        Item {
            objectName: "tunnel"
            anchors.fill: parent
            visible: root.stage.showTunel === true

            // The tunnel: the card kind's own tunnel picture beside its mirror image, so the two
            // halves form one symmetric tunnel; the generic tunnel stretched when the kind has none.
            Item {
                objectName: "tunnelPicture"
                anchors.fill: parent
                scale: root.stage.scaleOutTunel ? 1.1 : 1.0
                Behavior on scale { NumberAnimation { duration: model.tunnelMs } }

                Image {
                    objectName: "tunnelGeneric"
                    anchors.fill: parent
                    visible: root.tunnelImage.length === 0
                    source: visible ? "image://art/tunel_background" : ""
                    fillMode: Image.Stretch
                    sourceSize.width: Math.ceil(width)
                    sourceSize.height: Math.ceil(height)
                }
                Row {
                    anchors.fill: parent
                    visible: root.tunnelImage.length > 0
                    Repeater {
                        model: 2
                        Image {
                            required property int index
                            objectName: index === 0 ? "tunnelLeft" : "tunnelRight"
                            width: root.width / 2
                            height: root.height
                            clip: true
                            mirror: index === 1
                            source: root.tunnelImage.length > 0 ? "image://art/" + root.tunnelImage : ""
                            fillMode: Image.PreserveAspectCrop
                            sourceSize.height: Math.ceil(height)
                        }
                    }
                }
            }

            Item {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: root.height * 0.065
                width: root.width * 0.5
                height: width

                component TunnelItem: Item {
                    property real shown: 0
                    property bool grown: false
                    anchors.fill: parent
                    opacity: shown
                    scale: grown ? 1.5 : 0.5
                    Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.OutQuad } }
                    Behavior on scale { NumberAnimation { duration: 1200 } }
                }

                TunnelItem {
                    shown: root.stage.opacityFlag
                    grown: root.stage.scaleOutFlag === true
                    Image {
                        anchors.centerIn: parent
                        width: parent.width * 0.6
                        height: width
                        source: root.lead.flag || ""
                        sourceSize.width: 96
                        sourceSize.height: 96
                    }
                }
                TunnelItem {
                    shown: root.stage.opacityPosition
                    grown: root.stage.scaleOutPosition === true
                    Text {
                        anchors.centerIn: parent
                        text: root.lead.positionText || ""
                        font: Fonts.cardFontBold(Math.max(1, root.width * 0.18))
                        color: "white"
                    }
                }
                TunnelItem {
                    shown: root.stage.opacityLeague
                    grown: root.stage.scaleOutLeague === true
                    Image {
                        anchors.centerIn: parent
                        width: parent.width * 0.6
                        height: width
                        source: root.lead.league || ""
                        sourceSize.width: 160
                        sourceSize.height: 160
                    }
                }
                TunnelItem {
                    shown: root.stage.opacityClub
                    grown: root.stage.scaleOutClub === true
                    Image {
                        anchors.centerIn: parent
                        width: parent.width * 0.5
                        height: width * 1.2
                        source: root.lead.club || ""
                        sourceSize.width: 160
                        sourceSize.height: 192
                    }
                }
            }
        }

        // The stage.
        Item {
            objectName: "cardStage"
            anchors.fill: parent
            visible: root.stage.showTunel !== true

            // The arena over the top 80% and the card's podium under it. The stage's pictures lie
            // below the banners and the card, which stand on them.
            Image {
                objectName: "walkoutBackground"
                z: -3
                width: parent.width
                height: parent.height * 0.8
                source: "image://art/walkout_background"
                fillMode: Image.Stretch
                sourceSize.width: Math.ceil(width)
                sourceSize.height: Math.ceil(height)
            }
            Image {
                objectName: "podium"
                z: -3
                y: parent.height * 0.8
                width: parent.width
                height: parent.height * 0.2
                source: "image://art/" + model.podiumImage
                fillMode: Image.Stretch
                sourceSize.width: Math.ceil(width)
                sourceSize.height: Math.ceil(height)
            }

            // The triangles behind the card, standing on the line 80% down the stage.
            Image {
                objectName: "triangles"
                z: -2
                readonly property real w: root.width * (root.forPackAndPlay ? 0.6 : 1.0)
                width: w
                height: w / 1.2532
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.height * 0.8 - height
                source: "image://art/" + model.trianglesImage
                fillMode: Image.PreserveAspectFit
                sourceSize.width: Math.ceil(width)
                sourceSize.height: Math.ceil(height)
            }

            // A side triangle on each side, the left one mirrored so both point outwards.
            Row {
                z: -1
                anchors.verticalCenter: parent.verticalCenter
                anchors.horizontalCenter: parent.horizontalCenter
                // Each stands at its edge of the stage.
                spacing: root.width * (root.forPackAndPlay ? 0.6 : 0.3)
                Repeater {
                    model: 2
                    Image {
                        required property int index
                        objectName: index === 0 ? "leftSideTriangle" : "rightSideTriangle"
                        z: -1
                        width: root.width * (root.forPackAndPlay ? 0.2 : 0.35)
                        // At the picture's own proportions: asked by width, the art keeps them.
                        height: implicitHeight
                        mirror: index === 0
                        source: "image://art/triangle_right"
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: Math.ceil(width)
                    }
                }
            }

            Repeater {
                model: [true, false]
                Item {
                    required property bool modelData
                    objectName: modelData ? "leftBanner" : "rightBanner"
                    width: root.bannerW
                    height: root.bannerW * 900 / 426
                    x: modelData ? root.width * 0.02 : root.width * 0.98 - width
                    y: root.height * 0.83 - height

                    OpeningBannerView {
                        anchors.fill: parent
                        leftBanner: parent.modelData
                        card: root.card
                        opacity: root.doubleWalkout && root.stage.showSecondCard ? 0 : 1
                    }
                    OpeningBannerView {
                        anchors.fill: parent
                        visible: root.doubleWalkout
                        leftBanner: parent.modelData
                        card: root.doubleWalkout ? root.secondCard : ({})
                        opacity: root.stage.showSecondCard ? 1 : 0
                    }
                    // The hanging banner the banner screen and the card's values lie on (last
                    // of the column's items, drawn first).
                    Image {
                        objectName: "bannerPicture"
                        anchors.fill: parent
                        z: -1
                        mirror: parent.modelData
                        source: "image://art/baner_nowy"
                        fillMode: Image.Stretch
                        sourceSize.width: Math.ceil(width)
                        sourceSize.height: Math.ceil(height)
                    }
                }
            }

            Flipable {
                id: flip
                objectName: "walkoutCard"
                width: root.cardW
                height: root.cardW / 0.8142857
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.height * (root.forPackAndPlay ? 0.8 : 0.7) - height

                property real angle: root.doubleWalkout && root.stage.showSecondCard ? 180 : 0
                Behavior on angle { NumberAnimation { duration: 800; easing.type: Easing.OutQuad } }
                transform: Rotation {
                    origin.x: flip.width / 2
                    origin.y: flip.height / 2
                    axis { x: 0; y: 1; z: 0 }
                    angle: flip.angle
                }

                // An owned copy brings its own face (an evolved card's rating, kind and values);
                // any other card shows its catalogue face.
                readonly property var frontFace: root.card.face !== undefined ? root.card.face
                                                 : root.card.cardId !== undefined ? CardFaces.card(root.card.cardId) : null
                readonly property var backFace: root.doubleWalkout && root.secondCard.cardId !== undefined
                                                ? CardFaces.card(root.secondCard.cardId) : null

                front: Item {
                    width: flip.width
                    height: flip.height
                    BigCardViewAnim {
                        anchors.fill: parent
                        visible: flip.frontFace !== null && flip.frontFace.valid === true
                        face: flip.frontFace || ({})
                        photoOpacity: root.stage.photoOpacity
                        overallOpacity: root.stage.overallOpacity
                        positionOpacity: root.stage.positionOpacity
                        flagOpacity: root.stage.flagOpacity
                        clubOpacity: root.stage.clubOpacity
                        nameOpacity: root.stage.nameOpacity
                        propsOpacityRow1: root.stage.propsOpacity[0]
                        propsOpacityRow2: root.stage.propsOpacity[1]
                        propsOpacityRow3: root.stage.propsOpacity[2]
                        propsOpacityRow4: root.stage.propsOpacity[3]
                        propsOpacityRow5: root.stage.propsOpacity[4]
                        propsOpacityRow6: root.stage.propsOpacity[5]
                        showClub: root.stage.showClub
                        showFlag: root.stage.showFlag
                        showLeague: root.stage.showLeague
                        showFirstOwner: root.stage.showFirstOwner
                    }
                PackCardTile {
                    anchors.fill: parent
                    visible: !(flip.frontFace !== null && flip.frontFace.valid === true)
                    useSharedCell: false
                    cardData: root.card
                    showNew: false
                    photoOpacity: root.stage.photoOpacity
                    overallOpacity: root.stage.overallOpacity
                    positionOpacity: root.stage.positionOpacity
                    flagOpacity: root.stage.showFlag ? root.stage.flagOpacity : 0
                    clubOpacity: root.stage.showClub ? root.stage.clubOpacity : 0
                    nameOpacity: root.stage.nameOpacity
                    propsOpacity: root.stage.propsOpacity
                    Behavior on photoOpacity { NumberAnimation { duration: 1000 } }
                    Behavior on overallOpacity { NumberAnimation { duration: 1500; easing.type: Easing.OutQuad } }
                    Behavior on positionOpacity { NumberAnimation { duration: 500 } }
                    Behavior on flagOpacity { NumberAnimation { duration: 500 } }
                    Behavior on clubOpacity { NumberAnimation { duration: 500 } }
                }
                }
                back: Item {
                    width: flip.width
                    height: flip.height
                    visible: root.doubleWalkout
                    BigCardViewAnim {
                        anchors.fill: parent
                        visible: flip.backFace !== null && flip.backFace.valid === true
                        face: flip.backFace || ({})
                    }
                    PackCardTile {
                        anchors.fill: parent
                        visible: !(flip.backFace !== null && flip.backFace.valid === true)
                        useSharedCell: false
                        cardData: root.doubleWalkout ? root.secondCard : ({})
                        showNew: false
                    }
                }
            }
        }

        Loader {
            anchors.fill: parent
            active: root.stage.showConfetti === true && !root.forPackAndPlay
            sourceComponent: ConfettiWalkoutView { colors: root.lead.confetti || ["#eede88"] }
        }
        Loader {
            anchors.fill: parent
            active: root.stage.showConfetti2 === true && !root.forPackAndPlay
            sourceComponent: ConfettiWalkoutView { colors: root.card.confetti || ["#eede88"] }
        }
    }

    StdButtonTightStyle {
        objectName: "skipButton"
        visible: root.showSkip && root.stage.canSkip === true
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        text: L10n.text("skip").toUpperCase()
        onClicked: model.skip()
    }
}
