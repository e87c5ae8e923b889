import QtQuick
import QtQuick.Controls
import Zorv.Ui
import Zorv.Sbc

// The entry of all challenges: one tile per menu group with its done and total counts.
Item {
    id: root

    property StackView navigation: null
    signal backRequested

    StdNavigationBar {
        anchors.fill: parent
        title: "SBC"
        onBackRequested: root.backRequested()

        Column {
            anchors.centerIn: parent
            spacing: root.height * 0.01

            Repeater {
                model: SBCMenuModel { id: menu }

                delegate: Rectangle {
                    id: tile

                    required property int subType
                    required property string title
                    required property string progress

                    width: root.width * 0.7
                    height: root.height * 0.2125 * 0.8
                    radius: 12
                    color: Colors.fromHex("#2a2940")
                    border.color: Colors.fromHex("#08f35c")

                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (root.navigation) root.navigation.push(listComponent, {
                                                                                 subType: tile.subType,
                                                                                 title: tile.title,
                                                                                 navigation: root.navigation })
                    }

                    Text {
                        anchors.centerIn: parent
                        text: tile.title
                        color: "white"
                        font: Fonts.dinBold(tile.height * 0.22)
                    }
                    Text {
                        anchors.top: parent.top
                        anchors.topMargin: 5
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.progress
                        color: "white"
                        font: Fonts.dinBold(tile.height * 0.13)
                    }
                }
            }
        }
    }

    Component {
        id: listComponent
        SBCListView {}
    }

    StackView.onActivated: menu.refresh()
}
