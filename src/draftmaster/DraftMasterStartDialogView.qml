import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Draftmaster

// The opponent-found dialog: both players with their badges, ratings and forms, and the formation
// of the match.
Item {
    id: root

    required property DraftMasterObservableData model

    objectName: "startDialog"

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: "#7ea4a4a4"
        border.color: "black"
        border.width: 2
    }
    Column {
        anchors.centerIn: parent
        width: parent.width
        Row {
            width: parent.width
            height: root.height * 0.6
            DraftMasterDialogPartView {
                objectName: "me"
                width: parent.width / 2
                height: parent.height
                name: root.model.myName
                badgeImg: root.model.myBadgeImage
                form: root.model.formList(root.model.form)
                points: root.model.eloRating
            }
            DraftMasterDialogPartView {
                objectName: "opponent"
                width: parent.width / 2
                height: parent.height
                name: root.model.opponentName
                badgeImg: root.model.opponentBadgeImage
                form: root.model.formList(root.model.opponentForm)
                points: root.model.opponentRating
            }
        }
        MenuPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width * 0.5
            height: root.height * 0.2
            name: "formation_pitch"
        }
        ShadowText {
            objectName: "formation"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.model.formation
            font: Fonts.dinBold(Math.max(8, root.height * 0.06))
        }
    }
}
