import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Trade

// The trader level screen: the server's message, the loading indicator, or the level itself.
// It loads again every time it comes on screen, so coming back from the levels table refreshes it.
Item {
    id: root

    property StackView navigation: null
    property TradeLevelObservableObject model: TradeLevelObservableObject {}
    readonly property bool active: StackView.status === StackView.Active || !StackView.view

    objectName: "tradeLevelView"

    signal closeRequested
    signal backRequested

    onActiveChanged: if (active) model.loadTradeLevel()
    Component.onCompleted: if (active) model.loadTradeLevel()

    StdNavigationBar {
        anchors.fill: parent
        visible: root.model.hasError || root.model.inProgress
        title: L10n.text("trade_and_market_lvl")
        backgroundImage: "image://art/maziaje2"
        onBackRequested: root.backRequested()

        InfoText {
            objectName: "tradeLevelError"
            visible: root.model.hasError
            anchors.centerIn: parent
            width: parent.width * 0.85
            height: parent.height * 0.5
            text: root.model.error
        }
        ZorvActivityIndicatorView {
            visible: !root.model.hasError && root.model.inProgress
            anchors.centerIn: parent
            width: 40
            height: 40
        }
    }

    TradeLevelInnerView {
        anchors.fill: parent
        visible: !root.model.hasError && !root.model.inProgress && root.model.loaded
        model: root.model
        onBackRequested: root.backRequested()
        onLevelsRequested: Navigator.push(root.navigation, levelsScreen, {})
    }

    Component {
        id: levelsScreen
        TradeLevelsView {}
    }
}
