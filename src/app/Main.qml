import QtQuick
import QtQuick.Window
import Zorv.Platform

Window {
    id: root

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 568
    visible: true
    color: "#0b171c"
    title: qsTr("Zorv Games 25")

    RootView {
        anchors.fill: parent
    }

    // Full-screen adverts are shown over everything.
    SimulatedAdHost {
        anchors.fill: parent
        z: 1000
    }
}
