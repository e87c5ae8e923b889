import QtQuick
import Zorv.Cardviews

// The six filter buttons above a card list. A tap on a free button opens its chooser (the owner
// shows it for `buttonNum`); a tap on a set button, or on the button of the open chooser, clears
// that filter, closes any chooser and refreshes the list.
Item {
    id: root

    required property CardFiltersInfo filters
    property string buttonNum: "none"
    signal refreshRequested

    implicitHeight: 44

    function tap(which) {
        if (!filters.isFilterSet(which) && buttonNum !== which) {
            buttonNum = which
            return
        }
        filters.clearFilter(which)
        buttonNum = "none"
        refreshRequested()
    }

    Row {
        id: row

        readonly property real side: Math.min(root.height, (root.width - 7 * 2) / 6)
        readonly property real gap: (root.width - 6 * side) / 7
        x: gap
        height: root.height
        spacing: gap

        FilterButton {
            objectName: "filter_position"
            width: row.side; height: row.side
            anchors.verticalCenter: parent.verticalCenter
            icon: "icon_pitch"
            name: root.filters.positionLabel
            chosen: root.filters.position.length > 0
            onClicked: root.tap("position")
        }
        FilterButton {
            objectName: "filter_overall"
            width: row.side; height: row.side
            anchors.verticalCenter: parent.verticalCenter
            icon: "icon_rating"
            name: root.filters.overall >= 0 ? String(root.filters.overall) : ""
            chosen: root.filters.overall >= 0
            onClicked: root.tap("overall")
        }
        FilterButton {
            objectName: "filter_cardtype"
            width: row.side; height: row.side
            anchors.verticalCenter: parent.verticalCenter
            icon: "menu_icon_2"
            imageSource: root.filters.cardTypeMiniImage
            chosen: root.filters.cardType.length > 0
            onClicked: root.tap("cardtype")
        }
        FilterButton {
            objectName: "filter_nation"
            width: row.side; height: row.side
            anchors.verticalCenter: parent.verticalCenter
            icon: "icon_flag"
            image: root.filters.nationFlagImageName
            chosen: root.filters.nationFlagImageName.length > 0
            onClicked: root.tap("nation")
        }
        FilterButton {
            objectName: "filter_league"
            width: row.side; height: row.side
            anchors.verticalCenter: parent.verticalCenter
            icon: "icon_league"
            iconSize: 0.63
            image: root.filters.leagueImageName
            chosen: root.filters.leagueId >= 0 || root.filters.leagueImageName.length > 0
            onClicked: root.tap("league")
        }
        FilterButton {
            objectName: "filter_club"
            width: row.side; height: row.side
            anchors.verticalCenter: parent.verticalCenter
            icon: "icon_club"
            image: root.filters.clubImageName
            chosen: root.filters.clubId >= 0 || root.filters.clubImageName.length > 0
            onClicked: root.tap("club")
        }
    }
}
