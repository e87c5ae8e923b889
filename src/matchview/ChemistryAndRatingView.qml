import QtQuick

// One team's rating over its chemistry.
Column {
    id: root

    property int rating: 0
    property int stars: 1
    property bool halfStar: false
    property int chemistry: 0

    spacing: 0

    TeamMatchRatingView {
        width: root.width
        height: root.height / 2
        value: root.rating
        stars: root.stars
        halfStar: root.halfStar
    }
    TeamMatchChemistryView {
        width: root.width
        height: root.height / 2
        value: root.chemistry
    }
}
