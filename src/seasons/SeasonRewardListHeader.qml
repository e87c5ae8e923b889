import QtQuick
import Zorv.Base
import Zorv.Ui

// The XP so far against the next level's target.
Item {
    id: root

    required property var seasonXPObservableData

    implicitHeight: 40

    Row {
        anchors.centerIn: parent
        spacing: 5
        ShadowText {
            objectName: "xpHeader"
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.format("season_xp_of_target", [root.seasonXPObservableData.xp, root.seasonXPObservableData.nextLevelXP],
                              "LocalizableSeasons")
            font: Fonts.dinBold(25)
        }
        SeasonXPIcon {
            width: 30
            height: 30
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
