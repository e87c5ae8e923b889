import QtQuick
import Zorv.Ui
import Zorv.Matchview

// The tappable places of the goal for 2, 3, 4 or 5 places, with the lines between them.
Item {
    id: root

    required property PenaltyObservableObject model
    property color lineColor: Colors.fromHex("#555f69")
    readonly property int chances: model.chances
    readonly property real w: width
    readonly property real h: height

    component Line: Rectangle {
        color: root.lineColor
        opacity: root.model.showLines ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500 } }
    }

    // Five places: two columns of two with the high centre between them.
    Row {
        visible: root.chances === 5
        Column {
            GoalButtonView { model: root.model; num: 1; width: root.w * 0.32; height: root.h * 0.49 }
            Line { width: root.w * 0.32; height: root.w * 0.01 }
            GoalButtonView { model: root.model; num: 2; width: root.w * 0.32; height: root.h * 0.49 }
        }
        Line { width: root.w * 0.01; height: root.h }
        GoalButtonView { model: root.model; num: 3; textRatio: 0.5; atTop: true; width: root.w * 0.33; height: root.h * 0.99 }
        Line { width: root.w * 0.01; height: root.h }
        Column {
            GoalButtonView { model: root.model; num: 4; width: root.w * 0.32; height: root.h * 0.49 }
            Line { width: root.w * 0.32; height: root.w * 0.01 }
            GoalButtonView { model: root.model; num: 5; width: root.w * 0.32; height: root.h * 0.49 }
        }
    }
    // Four places: a 2 x 2 grid under a cross.
    Item {
        visible: root.chances === 4
        anchors.fill: parent
        Row {
            spacing: root.w * 0.01
            Column {
                GoalButtonView { model: root.model; num: 1; width: root.w * 0.495; height: root.h * 0.495 }
                GoalButtonView { model: root.model; num: 2; width: root.w * 0.495; height: root.h * 0.495 }
            }
            Column {
                GoalButtonView { model: root.model; num: 3; width: root.w * 0.495; height: root.h * 0.495 }
                GoalButtonView { model: root.model; num: 4; width: root.w * 0.495; height: root.h * 0.495 }
            }
        }
        Line { anchors.centerIn: parent; width: root.w * 0.01; height: root.h }
        Line { anchors.centerIn: parent; width: root.w; height: root.w * 0.01 }
    }
    Row {
        visible: root.chances === 3
        GoalButtonView { model: root.model; num: 1; textRatio: 0.5; width: root.w * 0.32; height: root.h * 0.99 }
        Line { width: root.w * 0.01; height: root.h }
        GoalButtonView { model: root.model; num: 2; textRatio: 0.5; atTop: true; width: root.w * 0.33; height: root.h * 0.99 }
        Line { width: root.w * 0.01; height: root.h }
        GoalButtonView { model: root.model; num: 3; textRatio: 0.5; width: root.w * 0.32; height: root.h * 0.99 }
    }
    Row {
        visible: root.chances === 2
        GoalButtonView { model: root.model; num: 1; textRatio: 0.5; width: root.w * 0.495; height: root.h * 0.99 }
        Line { width: root.w * 0.01; height: root.h }
        GoalButtonView { model: root.model; num: 2; textRatio: 0.5; width: root.w * 0.495; height: root.h * 0.99 }
    }
}
