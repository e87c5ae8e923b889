import QtQuick
import Zorv.Ui
import Zorv.Draft

// The club, league and nation lines beside a draft option. A hidden club line keeps its space.
Column {
    id: root

    property int clubId: 0
    property int leagueId: 0
    property int nationId: 0
    property real fontSize: 14
    readonly property var lines: DraftFaces.optionLines(clubId, leagueId, nationId)
    readonly property real lineHeight: Math.max(1, (height - 2 * spacing) / 3)

    component Line: Row {
        id: line
        property string image: ""
        property string text: ""
        height: root.lineHeight
        spacing: 6
        Image {
            width: line.height
            height: line.height
            source: line.image
            sourceSize.width: 64
            sourceSize.height: 64
            fillMode: Image.PreserveAspectFit
        }
        ShadowText {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - line.height - 6
            text: line.text
            font: Fonts.dinRegular(Math.max(1, root.fontSize))
            color: "#ffffff"
            // A long league or club name shrinks before it loses its end.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, Math.round(root.fontSize * 0.6))
            elide: Text.ElideRight
        }
    }

    Line {
        objectName: "clubLine"
        opacity: root.lines.clubHidden ? 0 : 1
        image: root.lines.clubHidden ? "" : root.lines.clubImage
        text: root.lines.clubName
    }
    Line {
        image: root.lines.leagueImage
        text: root.lines.leagueName
    }
    Line {
        image: root.lines.flagImage
        text: root.lines.nationName
    }
}
