import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Menus
import Zorv.Cardviews

// How to play memory: two example pairs (one club; one league and nation) with the two rules.
Item {
    id: root

    signal backRequested
    objectName: "memoryHelp"

    // The help cards; a card missing from the catalogue leaves its place empty.
    readonly property var pairs: [[300122, 300140], [300221, 300168]]

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("How to play")
        onBackRequested: root.backRequested()

        Item {
            id: area
            anchors.fill: parent

            MenuPicture {
                anchors.fill: parent
                name: "background_seasons"
                stretch: true
            }
            Column {
                anchors.centerIn: parent
                width: area.width
                spacing: area.height * 0.04

                Repeater {
                    model: 2

                    Column {
                        id: block
                        required property int index
                        width: area.width
                        spacing: area.height * 0.03

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 12
                            Repeater {
                                model: root.pairs[block.index]
                                CardSBView {
                                    required property var modelData
                                    height: area.height * 0.25
                                    width: height * 100 / 109
                                    face: CardFaces.card(modelData)
                                }
                            }
                        }
                        ShadowText {
                            width: area.width * 0.9
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: L10n.text(block.index === 0 ? "memory_help_text1" : "memory_help_text2")
                            font: Fonts.dinRegular(Math.max(1, area.height / 30))
                        }
                    }
                }
            }
        }
    }
}
