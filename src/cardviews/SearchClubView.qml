import QtQuick
import Zorv.Cardviews

// The club search field: writes the folded text into the club-name filter; the badge lists redraw
// from it without a refresh.
SearchView {
    id: root

    required property ClubFiltersInfo filters
    property bool cardChoosen: false

    onSearched: text => filters.clubName = CardFaces.normalizeSearchText(text)
    onCleared: {
        cardChoosen = false
        filters.clubName = ""
    }
}
