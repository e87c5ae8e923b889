import QtQuick
import QtQuick.Controls
import Zorv.Ui
import Zorv.Packs

// The walkout of a card an evolution has just raised: pushed on `navigation` as a screen of its
// own each time `shown` turns true, its back arrow leading back to the screen below. `closed` says
// it is gone (or could not be pushed), so the caller lowers its flag.
Item {
    id: root

    property var navigation: null
    property var card: ({})
    property bool shown: false
    signal closed

    onShownChanged: {
        if (!root.shown) return;
        const screen = Navigator.push(root.navigation, walkoutScreen, {});
        // Told after this change has settled: the caller lowers the very flag that `shown` follows.
        if (!screen) {
            Qt.callLater(root.closed);
            return;
        }
        screen.StackView.removed.connect(() => root.closed());
    }

    Component {
        id: walkoutScreen

        StdNavigationBar {
            objectName: "evoWalkout"
            title: ""

            WalkoutView {
                anchors.fill: parent
                card: root.card
                forPackAndPlay: false
                showSkip: false
            }
        }
    }
}
