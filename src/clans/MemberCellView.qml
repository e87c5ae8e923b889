import QtQuick
import Zorv.Ui
import Zorv.Clans

// One member in the list: activity dot, place, name and role, results and donations, and the pro
// badge with his pro player's overall (when he joined and was last active stand on his card). The
// label of a list row: the row draws the face and takes the tap.
Item {
    id: root

    property int lp: -1 // 0-based place in the list; no place shown below 0
    property string lgn: ""
    property string roleName: ""
    property string dotColor: "#24aa23"
    property string results: ""
    property real donated: 0
    property real ovr: 45
    property string proBadgeImage: ""
    property string proOvrColor: "#ffffff"

    readonly property real w: width
    readonly property real h: height

    Row {
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 6
        spacing: 10

        Rectangle {
            objectName: "activityDot"
            anchors.verticalCenter: parent.verticalCenter
            width: root.h * 0.2
            height: width
            radius: width / 2
            color: root.dotColor
        }
        ShadowText {
            objectName: "memberPlace"
            visible: root.lp >= 0
            anchors.verticalCenter: parent.verticalCenter
            width: root.w * 0.05
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, Math.round(root.w * 0.025))
            text: String(root.lp + 1)
            font: Fonts.dinRegular(Math.max(1, root.w * 0.05))
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.w * 0.35
            spacing: 0
            // The login at 0.4 of the row's height, the role under it at 0.25; each shrinks to
            // stay on one line (to half and to 0.4 of its size).
            ShadowText {
                objectName: "memberName"
                width: parent.width
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, Math.round(root.h * 0.2))
                elide: Text.ElideRight
                text: root.lgn
                font: Fonts.dinRegular(Math.max(1, root.h * 0.4))
            }
            ShadowText {
                objectName: "memberRole"
                width: parent.width
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, Math.round(root.h * 0.1))
                elide: Text.ElideRight
                text: root.roleName.toUpperCase()
                font: Fonts.dinRegular(Math.max(1, root.h * 0.25))
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.w * 0.22
            spacing: 2
            Row {
                spacing: 5
                height: root.h * 0.35
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: height
                    height: root.h * 0.3
                    source: "image://art/fut_champions_small"
                    fillMode: Image.PreserveAspectFit
                }
                ShadowText {
                    objectName: "memberResults"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.results
                    font: Fonts.dinRegular(Math.max(1, root.h * 0.28))
                }
            }
            ClanPointsView {
                objectName: "memberDonatedPoints"
                iconFirst: true
                points: root.donated
                fontSize: Math.max(1, root.h * 0.28)
                height: root.h * 0.35
            }
        }
        Item {
            objectName: "proBadge"
            anchors.verticalCenter: parent.verticalCenter
            width: root.h * 0.82
            height: root.h * 0.9
            Image {
                anchors.fill: parent
                visible: root.proBadgeImage.length > 0
                source: root.proBadgeImage
                fillMode: Image.PreserveAspectFit
            }
            ShadowText {
                objectName: "memberOvr"
                anchors.centerIn: parent
                text: Number(root.ovr).toFixed(0)
                font: Fonts.dinBold(Math.max(1, Math.min(root.w * 0.07, root.h * 0.4)))
                color: root.proOvrColor
            }
        }
    }
}
