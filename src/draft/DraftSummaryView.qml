import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews
import Zorv.Draft

// The summary of a finished draft: the three best cards, rating, chemistry and score, and the three
// nations or leagues giving most players. "OK" leads on to the prize ladder.
//
// `draftSummaryModel` is the draft's summary: chemistry, rating, cardLeft/cardCenter/cardRight
// (catalogue ids) and links, {image, name, count} for the left, centre and right tile.
StdNavigationBar {
    id: root

    property var draftSummaryModel: null
    property StackView navigation: null
    property bool showNext: false

    signal nextRequested

    title: L10n.text("draft_summary")
    backgroundImage: "image://art/maziaje2"

    readonly property var m: draftSummaryModel ? draftSummaryModel : ({})
    function num(v) { return v === undefined || v === null ? 0 : Number(v) }
    function tile(i) {
        const link = m.links && m.links[i] ? m.links[i] : null
        if (!link) return { img: "", title: "", count: 0 }
        const image = String(link.image || "")
        return { img: image.indexOf(":") >= 0 ? image : "image://art/" + image, title: String(link.name || ""), count: num(link.count) }
    }

    function next() {
        root.showNext = true
        root.nextRequested()
        if (root.navigation) {
            root.navigation.push(prizeScreen, {})
            root.showNext = false
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        spacing: 12

        Rectangle {
            id: box
            width: root.width * 0.94
            height: Math.min(root.height * 0.74, width * 1.35)
            radius: 16
            color: "#f4f6f8"
            border.color: "#e0b43a"
            border.width: 3

            Item {
                id: inner
                anchors.fill: parent
                readonly property real w: width
                readonly property real h: height

                Column {
                    anchors.centerIn: parent
                    spacing: 5

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: L10n.text("top_players").toUpperCase()
                        textFormat: Text.PlainText
                        font: Fonts.dinRegular(Math.max(1, inner.h * 0.05))
                        color: "black"
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: inner.h * 0.25
                        spacing: 4
                        Repeater {
                            model: ["cardLeft", "cardCenter", "cardRight"]
                            Item {
                                required property string modelData
                                required property int index
                                // The catalogue card shown: the best attacker, midfielder, defender.
                                readonly property int cardId: root.num(root.m[modelData])
                                objectName: "summaryCard" + index
                                width: (inner.h * 0.25 - inner.h * 0.04) * 100 / 109 + (index === 1 ? inner.h * 0.04 * 100 / 109 : 0)
                                height: inner.h * 0.25
                                CardSBView {
                                    y: parent.index === 1 ? 0 : inner.h * 0.04
                                    height: parent.height - (parent.index === 1 ? 0 : inner.h * 0.04)
                                    width: height * 100 / 109
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    face: CardFaces.card(root.num(root.m[parent.modelData]))
                                }
                            }
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 2
                        SummaryNumberBox {
                            objectName: "summaryRating"
                            width: inner.w * 0.3
                            height: inner.h * 0.22
                            value: root.num(root.m.rating)
                            textColor: "#108ffa"
                            labelKey: "rating"
                        }
                        SummarySquadRatingView {
                            objectName: "scoreBox"
                            width: inner.w * 0.27
                            height: inner.h * 0.22
                            value: root.num(root.m.chemistry) + root.num(root.m.rating)
                        }
                        SummaryNumberBox {
                            objectName: "summaryChemistry"
                            width: inner.w * 0.3
                            height: inner.h * 0.22
                            value: root.num(root.m.chemistry)
                            textColor: "#2fbf58"
                            labelKey: "chemistry"
                            showBar: true
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 2
                        Repeater {
                            model: 3
                            SummaryMostPlayersView {
                                required property int index
                                objectName: "summaryLink" + index
                                readonly property var info: root.tile(index)
                                width: inner.w * (index === 1 ? 0.28 : 0.24)
                                height: inner.h * (index === 1 ? 0.3 : 0.26)
                                img: info.img
                                title: info.title
                                count: info.count
                            }
                        }
                    }
                }
            }
        }

        StdButtonTightStyle {
            objectName: "okButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.text("OK")
            onClicked: root.next()
        }
    }

    Component {
        id: prizeScreen
        DraftPrizeProgressView {
            id: prizes
            model: DraftMatchObservableObject {}
            navigation: root.navigation
            onBackRequested: root.leavePrizes(prizes.draftState === 4)
        }
    }

    // Once the prizes are collected the run is over: Back leaves the pitch and summary behind it too,
    // for the screen the draft was opened from.
    function leavePrizes(collected) {
        const pitch = collected ? root.navigation.find(item => item.objectName === "offlineDraft") : null
        const below = pitch ? root.navigation.get(pitch.StackView.index - 1) : null
        if (below) root.navigation.pop(below)
        else root.navigation.pop()
    }
}
