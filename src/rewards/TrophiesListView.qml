pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui

// The trophy cabinet. Its model (from the tournaments) is read by name only: loadTrophies(),
// inProgress, error and trophies (each with trophyFile, trophyName and cnt).
Item {
    id: root

    property var model: null
    implicitWidth: 390
    implicitHeight: 600

    Component.onCompleted: if (root.model && typeof root.model.loadTrophies === "function") root.model.loadTrophies()

    ShadowText {
        id: title
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: L10n.text("your_trophies")
        font: Fonts.dinBold(24)
    }
    CenteredLoadingIndicator {
        anchors.top: title.bottom
        anchors.topMargin: 20
        visible: root.model !== null && root.model.inProgress === true
    }
    Text {
        anchors.top: title.bottom
        anchors.topMargin: 20
        width: parent.width
        visible: root.model !== null && !!root.model.error
        horizontalAlignment: Text.AlignHCenter
        text: root.model && root.model.error ? root.model.error : ""
        color: "#ff8a80"
        font: Fonts.dinRegular(17)
    }
    GridView {
        id: grid
        anchors.top: title.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.model !== null && !root.model.error && root.model.inProgress !== true
        cellWidth: width / 3
        cellHeight: cellWidth * 1.2
        model: root.model && root.model.trophies ? root.model.trophies : []
        delegate: Column {
            id: trophy
            required property var modelData
            width: grid.cellWidth
            spacing: 4
            // The trophy's own picture, "t" and the tournament's number, as the cabinet names it
            // from the number when an entry comes without its file.
            // A trophy not yet won stands dimmed, so a first win shows in the cabinet.
            Image {
                objectName: "trophyPicture"
                anchors.horizontalCenter: parent.horizontalCenter
                opacity: trophy.modelData.cnt > 0 ? 1 : 0.35
                width: trophy.width * 0.45
                height: trophy.width * 0.6
                source: "image://art/" + (trophy.modelData.trophyFile || ("t" + trophy.modelData.id))
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
            }
            Text {
                objectName: "trophyName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: (trophy.modelData.trophyName || "") + (trophy.modelData.cnt > 0 ? " x" + trophy.modelData.cnt : "")
                color: "white"
                font: Fonts.dinRegular(14)
            }
        }
    }
}
