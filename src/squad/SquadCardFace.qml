import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// A squad card drawn in code: the kind's colours, the overall and position (or, in the statistics
// mode, the six statistics in their place), the name, and the corner mark (substitution, wrong
// position or chemistry).
Item {
    id: root

    property string name: ""
    property int overall: 0
    property string position: ""
    property string look: "gold"
    property int playerChemistry: -1
    property bool okPosition: true
    property int mask: -1
    property int stamina: -1
    property bool statsMode: false
    // {stats, statLabels}: the six statistics the statistics mode shows.
    property var statsFace: ({})
    property int subsIcon: -1
    readonly property bool showsStats: statsMode && statsFace.stats !== undefined

    readonly property var palette: ({
            "gold": ["#f3dc8c", "#b8923a", "#2b2207"],
            "silver": ["#e4e7ea", "#8f979e", "#1d2124"],
            "bronze": ["#e2b287", "#8a5a34", "#241406"],
            "icon": ["#fbf6e6", "#c9b27a", "#3a2e10"],
            "hero": ["#7fd3ff", "#2d4fa3", "#ffffff"],
            "special": ["#5a3aa8", "#1b1240", "#ffffff"]
        })
    readonly property var colours: palette[look] !== undefined ? palette[look] : palette["gold"]

    Rectangle {
        anchors.fill: parent
        radius: width * 0.12
        border.color: Qt.darker(root.colours[1], 1.3)
        border.width: Math.max(1, width * 0.02)
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.colours[0] }
            GradientStop { position: 1.0; color: root.colours[1] }
        }
    }
    Column {
        visible: !root.showsStats
        x: parent.width * 0.1
        y: parent.height * 0.08
        Text {
            text: root.overall > 0 ? root.overall : ""
            color: root.colours[2]
            font: Fonts.dinBold(root.height * 0.26)
        }
        Text {
            text: root.position
            color: root.colours[2]
            font: Fonts.dinRegular(root.height * 0.14)
        }
    }
    Loader {
        anchors.fill: parent
        active: root.showsStats
        sourceComponent: PropsView {
            face: ({ stats: root.statsFace.stats, statLabels: root.statsFace.statLabels,
                     propertiesColor: root.colours[2] })
            // Three rows ending above the name.
            heightPercentPosition: 0.41
        }
    }
    Text {
        width: parent.width * 0.9
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.68
        text: root.name
        color: root.colours[2]
        horizontalAlignment: Text.AlignHCenter
        font: Fonts.dinBold(root.height * 0.14)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 4
        elide: Text.ElideRight
    }
    // Stamina of a match series, as a thin bar along the bottom edge.
    Rectangle {
        visible: root.stamina >= 0
        x: parent.width * 0.12
        y: parent.height * 0.9
        height: parent.height * 0.04
        width: parent.width * 0.76 * Math.min(100, root.stamina) / 100
        color: root.stamina > 50 ? "#3fd26b" : "#f2a33a"
    }
    // Availability mark: injured, red card, one or more yellow cards. It stands at the right edge
    // under the corner mark, clear of the name along the bottom.
    Rectangle {
        objectName: "availabilityMark"
        // Like the corner mark, it lies on the card over its face and statistics.
        readonly property bool liesOver: true
        visible: root.mask > 0
        anchors.right: parent.right
        anchors.rightMargin: parent.width * 0.06
        y: parent.width * 0.34
        width: parent.width * 0.2
        height: width * 1.2
        radius: 2
        color: root.mask === 1 ? "#ffffff" : root.mask === 2 ? "#d44833" : "#f6c945"
        Text {
            anchors.centerIn: parent
            visible: root.mask === 1 || root.mask === 4
            text: root.mask === 1 ? "+" : "2"
            color: root.mask === 1 ? "#d44833" : "black"
            font: Fonts.dinBold(parent.height * 0.8)
        }
    }
    Item {
        id: corner
        // The mark sits on the card's corner, over its face and statistics, as a badge does.
        readonly property bool liesOver: true
        readonly property string kind: root.subsIcon === 0 || root.subsIcon === 1 ? "sub"
            : (root.playerChemistry === -1 || root.statsMode) ? ""
            : !root.okPosition ? "wrong" : "chem"
        visible: kind !== ""
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -parent.width * 0.06
        width: parent.width * 0.34
        height: width
        Image {
            objectName: "cornerMark"
            anchors.fill: parent
            source: corner.kind === "sub" ? "image://art/substitution_circle"
                    : corner.kind === "wrong" ? "image://art/chem_circle_wrong"
                    : corner.kind === "chem" ? "image://art/chem_circle" + Math.max(0, Math.min(3, root.playerChemistry))
                    : ""
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
            fillMode: Image.PreserveAspectFit
        }
    }
}
