import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Evolutions

// The training camp: loads the camp list and shows, in this order of priority, its error, the
// loading spinner, or the grid of camp groups. Every return to the screen (from a group's levels
// screen) loads the list again, so the grid always shows the server's latest state.
Item {
    id: root

    property var navigation: null
    property EvolutionCampModel model: EvolutionCampModel {}
    // Set when another screen starts to cover this one, so its next activation reloads. Set as the
    // cover starts to slide in, not once it has: a back tapped during the slide interrupts it, and
    // this screen then comes back without ever having been deactivated.
    property bool wasCovered: false
    signal backRequested
    signal closeRequested

    function appear() {
        root.model.loadCampList();
    }

    // The group's levels screen shares this screen's model, so both count the same seconds.
    function openGroup(groupId) {
        Navigator.push(root.navigation, levelsScreen, {groupId: groupId});
    }

    Component.onCompleted: appear()
    StackView.onDeactivating: root.wasCovered = true
    StackView.onActivated: {
        if (!root.wasCovered) return;
        root.wasCovered = false;
        appear();
    }

    EvoBackground {
        anchors.fill: parent
        name: "background_camp"
    }

    MyCustomNavigationBar {
        id: bar

        z: 10
        width: root.width
        visible: !list.active
        title: L10n.text("training_camp")
        onBackRequested: root.backRequested()
    }

    InfoText {
        objectName: "campError"
        anchors.centerIn: parent
        width: root.width - 40
        visible: root.model.error.length > 0
        text: root.model.error
        size: root.height / 35
    }

    ZorvActivityIndicatorView {
        objectName: "campLoading"
        anchors.centerIn: parent
        width: 50
        height: 50
        visible: root.model.error.length === 0 && root.model.inProgress
    }

    // Built anew after every load, as its search is restored from the remembered text.
    Loader {
        id: list

        anchors.fill: parent
        active: root.model.error.length === 0 && !root.model.inProgress
        sourceComponent: EvolutionCampGroupsListView {
            objectName: "campGroupsList"
            modelServer: root.model
            onBackRequested: root.backRequested()
            onGroupTapped: groupId => root.openGroup(groupId)
        }
    }

    Component {
        id: levelsScreen
        EvolutionCampLevelsListView {
            modelServer: root.model
            navigation: root.navigation
        }
    }
}
