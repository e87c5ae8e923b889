import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// One objective: what it asks, how far the player is, what it pays, and the claim once complete.
Item {
    id: root

    property bool isDisplayed: false
    required property var item
    required property var seasonXPObservableData
    signal closeRequested
    // Only a claim granted now shows what was won.
    signal rewardsWon(var rewards)

    readonly property bool complete: item && item.count >= item.total

    implicitWidth: 340
    implicitHeight: column.implicitHeight + 10

    function claim() {
        if (root.seasonXPObservableData.claimObjective(root.item)) root.rewardsWon(root.item.rewardItems)
        root.closeRequested()
    }

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 10

        // The dialog header's look, shrunk to fit long objective names.
        ShadowText {
            objectName: "objectiveTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            horizontalAlignment: Text.AlignHCenter
            text: root.item ? root.item.name.toUpperCase() : ""
            font: Fonts.dinBold(27)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
        }
        ShadowText {
            objectName: "objectiveDescription"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.item ? root.item.description + " (" + root.item.progressText + ")" : ""
            font: Fonts.dinRegular(20)
        }
        ShadowText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("objective_reward", "LocalizableSeasons")
            font: Fonts.dinRegular(20)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 40
            ColumnLayout {
                spacing: 5
                SeasonXPIcon {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 80
                    Layout.preferredHeight: 80
                }
                ShadowText {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.item ? root.item.xp : ""
                    font: Fonts.dinRegular(25)
                }
            }
            SeasonRewardItemView {
                Layout.preferredWidth: 100
                Layout.preferredHeight: 120
                reward: root.item ? root.item.reward : ({})
            }
        }
        StdButtonStyle {
            objectName: "objectiveDialogButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.preferredWidth: 100
            Layout.bottomMargin: 10
            text: root.complete ? L10n.upper("claim") : L10n.upper("ok")
            onClicked: root.complete ? root.claim() : root.closeRequested()
        }
    }
}
