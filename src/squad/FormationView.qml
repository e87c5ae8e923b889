import QtQuick
import Zorv.Squad

// A formation's drawing: the art's small pitch and over it the formation's own picture, its
// players where the formation puts them ("4-3-3 (2)" shows "formation_4_3_3_2"); both fitted into
// the view and centred, so the players stand on the pitch.
Item {
    id: root

    required property string formationName

    Image {
        objectName: "formationPitch"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: "image://art/formation_pitch"
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
    }
    Image {
        objectName: "formationPicture"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: "image://art/" + SquadActions.formationImageName(root.formationName)
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
    }
}
