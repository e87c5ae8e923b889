import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Seasons
import Zorv.Storage

// The entry of the season pass: the eight seasons, the active one in green. A tap opens the
// season's screen; changing the active season happens there.
StdNavigationBar {
    id: root

    property var navigation: null
    property real itemRatio: 0.3
    property var model: SeasonListObservableObject {}
    // The season screen when there is no navigation stack to push it on.
    property int openedSeason: 0
    signal closeRequested

    title: L10n.text("seasons_title", "LocalizableSeasons")
    StackView.onActivated: root.model.reload()

    function openSeason(seasonNum) {
        if (root.navigation)
            Navigator.push(root.navigation, tabScreen, {seasonNum: seasonNum, navigation: root.navigation})
        else
            root.openedSeason = seasonNum
    }

    Component {
        id: tabScreen
        SeasonTabView {
            id: tab
            seasonXPObservableData: SeasonXPObservableData {
                seasonNum: tab.seasonNum
                seasonListObservableObject: root.model
            }
        }
    }

    // The season pictures' stadium behind the content.
    MenuPicture {
        objectName: "seasonsBackground"
        anchors.fill: parent
        name: "background_seasons"
        stretch: true
    }

    Item {
        id: area
        anchors.fill: parent
        anchors.topMargin: 10

        // Eight rows only: a plain column, so the rows never shift while the screen takes its size.
        Flickable {
            id: list

            objectName: "seasonList"
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: rows.height
            ScrollIndicator.vertical: ScrollIndicator {}

            Column {
                id: rows
                width: list.width
                spacing: 8

                Repeater {
                    model: root.model.seasonsProgress

                    delegate: Item {
                        id: row
                        required property var modelData
                        width: list.width
                        height: area.height * root.itemRatio * 0.8

                        SubMenuButtonStyle {
                            objectName: "seasonButton" + row.modelData.seasonNum
                            anchors.horizontalCenter: parent.horizontalCenter
                            tileWidth: 0.8
                            tileHeight: root.itemRatio * 0.8
                            size: Qt.size(area.width, area.height)
                            overlayPercent: 0.6
                            onClicked: root.openSeason(row.modelData.seasonNum)

                            SeasonProgressCellView {
                                width: area.width * 0.8
                                height: row.height
                                seasonProgress: row.modelData
                            }
                        }
                    }
                }
            }
        }
    }

    Loader {
        objectName: "inlineSeason"
        parent: root
        anchors.fill: parent
        z: 200
        active: root.openedSeason > 0
        sourceComponent: SeasonTabView {
            id: inlineTab
            seasonNum: root.openedSeason
            seasonXPObservableData: SeasonXPObservableData {
                seasonNum: inlineTab.seasonNum
                seasonListObservableObject: root.model
            }
            onBackRequested: {
                root.openedSeason = 0
                root.model.reload()
            }
        }
    }
}
