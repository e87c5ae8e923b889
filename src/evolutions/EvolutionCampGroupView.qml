import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Evolutions

// One camp group's cell: what it does to a card (an example before it starts, the card in
// training after the level being trained, or the finished card), its title, and the state bar
// with the level's time.
Item {
    id: root

    required property EvolutionCampModel modelServer
    required property var groupId
    // The ticking entry of the camp list, and the cards drawn from the stored progress.
    readonly property var entry: root.modelServer.entry(root.groupId, root.modelServer.revision)
    readonly property var detail: root.modelServer.detail(root.groupId, root.modelServer.version)
    readonly property bool started: !!root.entry.started && !!root.detail.hasCard
    readonly property bool completed: root.started && !!root.detail.completed
    readonly property int remaining: (root.entry.levelSeconds || 0) - (root.entry.elapsed || 0)
    readonly property real fraction: root.completed ? 1
        : (root.started && root.entry.levelSeconds > 0
           ? Math.max(0, Math.min(1, root.entry.elapsed / root.entry.levelSeconds)) : 0)
    readonly property bool green: root.completed || (root.started && root.remaining <= 0)
    readonly property string stateText: !root.started ? L10n.remainingTimeText(root.entry.totalSeconds || 0)
        : root.completed ? L10n.text("reward_completed")
        : root.remaining > 0 ? L10n.remainingTimeText(root.remaining)
        : L10n.text("claim")

    Item {
        id: cardArea

        width: root.width
        height: root.height * 0.7

        CardSBView {
            objectName: "campCellCard"
            anchors.centerIn: parent
            visible: root.started
            height: parent.height * 0.92
            width: height * 100 / 109
            face: root.started ? (root.completed ? root.detail.completedFace : root.detail.nextFace) : ({})
        }

        // Before it starts: the band of the best card it takes, and that card's look at the end.
        Row {
            anchors.centerIn: parent
            visible: !root.started && !!root.detail.example && root.detail.example.valid
            spacing: 0

            Repeater {
                model: !root.started && root.detail.example && root.detail.example.valid
                       ? [root.detail.example.before, null, root.detail.example.after] : []

                Item {
                    id: mini

                    required property var modelData
                    width: modelData ? root.width * 0.4 : root.width * 0.18
                    height: cardArea.height * 0.8

                    Image {
                        anchors.fill: parent
                        visible: !!mini.modelData
                        fillMode: Image.PreserveAspectFit
                        source: mini.modelData ? mini.modelData.image : ""
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height * 0.22
                        visible: !!mini.modelData
                        text: mini.modelData ? mini.modelData.overall : ""
                        color: mini.modelData ? Colors.fromHex(mini.modelData.color) : "white"
                        font.family: Fonts.family; font.weight: Font.Medium
                        font.pixelSize: root.height * 0.16
                    }
                    Image {
                        objectName: "exampleArrow"
                        anchors.centerIn: parent
                        width: parent.width
                        height: parent.height
                        visible: !mini.modelData
                        fillMode: Image.PreserveAspectFit
                        source: mini.modelData ? "" : "image://art/arrow_angle"
                    }
                }
            }
        }
    }

    ShadowText {
        id: title

        anchors.top: cardArea.bottom
        x: 5
        width: root.width - 10
        height: root.height * 0.15
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: (root.entry.title || "").toUpperCase()
        font.family: Fonts.family; font.bold: true
        font.pixelSize: root.height * 0.11
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: root.height * 0.055
    }

    Rectangle {
        objectName: "campCellBar"
        anchors.bottom: root.bottom
        width: root.width
        height: root.height * 0.12
        radius: height / 2
        clip: true
        color: root.green ? "#24aa23" : "#878f9b"

        Rectangle {
            height: parent.height
            width: parent.width * root.fraction
            radius: parent.radius
            color: root.fraction >= 1 ? "#24aa23" : "#108ffa"
        }
        Text {
            objectName: "campCellState"
            anchors.centerIn: parent
            text: root.stateText
            color: "#ffffff"
            font.family: Fonts.family; font.weight: Font.Medium
            font.pixelSize: root.width * 0.08
        }
    }
}
