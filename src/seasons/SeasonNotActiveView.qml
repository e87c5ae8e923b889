import QtQuick
import Zorv.Base
import Zorv.Ui

// The notice over a season that is not the active one, with the button that offers to activate it.
Item {
    id: root

    signal activateRequested

    implicitHeight: column.implicitHeight + 20

    Column {
        id: column

        x: 10
        y: 10
        width: parent.width - 20
        spacing: 10

        ShadowText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("this_season_is_not_active", "LocalizableSeasons")
            font: Fonts.dinRegular(25)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 3
        }
        StdButtonStyle {
            objectName: "activateButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            text: L10n.upper("activate")
            onClicked: root.activateRequested()
        }
    }
}
