import QtQuick
import Zorv.Cardviews

// A plain cell while real pictures are on, else only the kind's (grey) mini artwork.
Item {
    id: root

    required property var face

    CardSBView {
        anchors.fill: parent
        visible: CardFaces.realPictures
        face: root.face
    }
    Image {
        anchors.fill: parent
        visible: !CardFaces.realPictures
        source: visible && root.face && root.face.valid ? root.face.miniCardImage : ""
        fillMode: Image.PreserveAspectFit
    }
}
