import QtQuick
import Zorv.Base
import Zorv.Audio

// The two volume rows. The music follows the thumb while it moves; both volumes are stored only
// when the finger is lifted.
Column {
    id: root

    property real value: MusicService.volume
    property real value2: MusicService.volumeEffects

    spacing: 0

    Component.onCompleted: MusicService.start()

    component VolumeLabel: Text {
        width: 100
        height: 30
        color: "#ffffff"
        font.family: "DINPro-CondensedMedium"
        font.pixelSize: 20
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 2
        verticalAlignment: Text.AlignVCenter
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5

        VolumeLabel {
            text: L10n.text("Music")
        }
        CustomSlider {
            objectName: "musicSlider"
            value: root.value
            onValueMoved: newValue => {
                root.value = newValue
                MusicService.previewVolume(newValue)
            }
            onCommitted: finalValue => MusicService.setVolume(finalValue)
        }
        Item {
            width: 15
            height: 1
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5

        VolumeLabel {
            text: L10n.text("Effects")
        }
        CustomSlider {
            objectName: "effectsSlider"
            value: root.value2
            onValueMoved: newValue => root.value2 = newValue
            onCommitted: finalValue => MusicService.setEffectsVolume(finalValue)
        }
        Item {
            width: 15
            height: 1
        }
    }
}
