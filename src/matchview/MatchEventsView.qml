import QtQuick
import QtQuick.Controls
import Zorv.Ui
import Zorv.Squad
import Zorv.Matchview

// The events listed so far, newest on top, under the score header.
Item {
    id: root

    required property MatchObservableObject matchObservableObject

    PitchBackground {
        anchors.fill: parent
    }
    Rectangle {
        id: band
        width: root.width
        height: 50
        color: Colors.fromHex("#7f000000")
    }
    MatchHeaderView {
        id: header
        anchors.top: band.bottom
        width: root.width
        height: root.width * 0.25
        matchObservableObject: root.matchObservableObject
    }
    ListView {
        objectName: "eventList"
        anchors.top: header.bottom
        width: root.width
        height: root.height - root.width * 0.25 - 50
        clip: true
        model: root.matchObservableObject ? root.matchObservableObject.events : null
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: Loader {
            id: row
            required property int minute
            required property bool halfTime
            required property bool forFirstTeam
            required property string icon
            required property var player
            required property var player2
            width: ListView.view.width
            height: halfTime ? width / 12 : width / 5
            sourceComponent: halfTime ? halfRow : eventRow
            Component {
                id: halfRow
                MatchEventHalfTimeView {
                    minute: row.minute
                }
            }
            Component {
                id: eventRow
                MatchEventView {
                    minute: row.minute
                    forFirstTeam: row.forFirstTeam
                    icon: row.icon
                    player: row.player
                    player2: row.player2
                }
            }
        }
    }
}
