import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards

// What each level of a quiz pays when it opens, from the second level on; pushed by the gift
// button of the quiz's level list, over that quiz's own background. It only displays: a paid
// reward looks exactly like one still to come.
Item {
    id: root

    // One entry per level from the second on: {levelNumber, pack, view}.
    property var rewards: []
    // A picture of the art provider, drawn behind the whole screen.
    property string backgroundImage: "background_maziaje2"
    property StackView navigation: null
    signal backRequested

    StdNavigationBar {
        objectName: "rewardScreen"
        anchors.fill: parent
        // The kit's bar, with the coin balance as every screen it frames shows it.
        title: L10n.text("level_unlock_rewards").toUpperCase()
        backgroundImage: "image://art/" + root.backgroundImage
        onBackRequested: root.backRequested()

        ListView {
            objectName: "rewardRows"
            anchors.fill: parent
            clip: true
            model: root.rewards
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                objectName: "rewardRow" + index
                width: ListView.view.width
                height: width / 8
                // Alpha first: the rows let the background show through.
                color: index % 2 === 0 ? "#90aaaaaa" : "#90b1b8c0"
                ShadowText {
                    objectName: "rowLabel"
                    anchors.centerIn: parent
                    width: parent.width * 0.6
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, Math.round(row.height * 0.2))
                    // The word stays the same in every language.
                    text: "LEVEL " + (row.index + 2)
                    font: Fonts.dinRegular(Math.max(1, row.height * 0.4))
                    color: "#ffffff"
                }
                RewardItemView {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    height: row.height * 0.8
                    width: height
                    reward: row.modelData.view || ({})
                }
            }
        }
    }
}
