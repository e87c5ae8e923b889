import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews

// The detail of one owned card: the big card with the radial menu of its actions around it. Each
// sector reports its code (0 price, 1 quick sell, 2 market, 3 statistics, 5 favourite); the
// screen decides what happens.
Rectangle {
    id: root

    required property var face
    property bool readOnly: false
    signal action(int code)
    signal closeRequested

    readonly property var sectors: [
        { code: 0, icon: "icon_price_check", text: "check_price" },
        { code: 1, icon: "icon_coins", text: "quick_sell" },
        { code: 2, icon: root.face.onSale ? "market_circle" : "icon_market", text: root.face.onSale ? "remove_from_sale" : "put_on_sale" },
        { code: 3, icon: "icon_stats", text: "statistics" },
        { code: 5, icon: root.face.favorite ? "favourites_icon_filled" : "favourites_icon", text: "favourite" },
        { code: -1, icon: "icon_cancel", text: "close" }
    ]

    color: Qt.rgba(0.05, 0.07, 0.1, 0.96)

    MouseArea { anchors.fill: parent }

    Item {
        id: wheel

        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.98
        height: width

        BigCardView {
            id: big
            anchors.centerIn: parent
            width: wheel.width * 0.5
            height: width * 1.4
            face: root.face
            readOnly: root.readOnly
        }

        Repeater {
            model: root.readOnly ? [root.sectors[5]] : root.sectors

            Item {
                id: sector
                required property var modelData
                required property int index
                readonly property real angle: (root.readOnly ? 90 : -90 + index * 60) * Math.PI / 180
                readonly property real radius: wheel.width * 0.41
                objectName: "sector_" + modelData.code
                width: 64
                height: 64
                x: wheel.width / 2 + radius * Math.cos(angle) - width / 2
                y: wheel.height / 2 + radius * Math.sin(angle) * 1.12 - height / 2

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "#1f2733"
                    border.color: sector.modelData.code === -1 ? "#878f9b" : "#08f35c"
                    border.width: 2
                }
                ClubIcon {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -7
                    width: 30
                    height: 30
                    name: sector.modelData.icon
                }
                Text {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 6
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: L10n.text(sector.modelData.text)
                    color: "white"
                    font: Fonts.dinRegular(9)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (sector.modelData.code === -1) root.closeRequested()
                        else root.action(sector.modelData.code)
                    }
                }
            }
        }
    }
}
