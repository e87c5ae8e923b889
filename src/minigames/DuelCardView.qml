import QtQuick
import Zorv.Ui
import Zorv.Minigames

// One card of the duel: the card in its kind's look, with the values that would give the answer
// away hidden while the question is open. A tap answers with this card: a tada when right, a
// shake when wrong.
TadaModifier {
    id: root

    property var face: ({})
    property string questionType: ""
    property bool correctAnswer: false
    property bool hidden: false
    property var answerAction: null
    property real tada: 0
    property real shake: 0

    readonly property real w: width
    readonly property real h: height
    readonly property bool special: face.heroIconOrPro === true
    readonly property color overallColor: Colors.fromHex(face.overallColor || "#ffffff")
    readonly property color nameColor: Colors.fromHex(face.nameColor || "#ffffff")
    readonly property var attributeTypes: ["PAC", "SHO", "PAS", "DRI", "DEF", "PHY"]
    readonly property bool attributeQuestion: attributeTypes.indexOf(questionType) >= 0

    function handleTap() {
        // The property holds a callback; Qt 6.4's qmllint cannot tell a var from a method.
        const r = root.answerAction ? root.answerAction() : null // qmllint disable type
        if (r === true) tadaAnimation.restart()
        else if (r === false) shakeAnimation.restart()
    }

    t: root.tada
    NumberAnimation { id: tadaAnimation; target: root; property: "tada"; to: Math.floor(root.tada) + 1; duration: 1000 }
    NumberAnimation { id: shakeAnimation; target: root; property: "shake"; to: Math.floor(root.shake) + 1; duration: 1000 }

    ShakeModifier {
        width: root.w
        height: root.h
        t: root.shake

        Image {
            width: root.w
            height: root.h
            source: root.face.cardImage || ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
        }
        TadaModifier {
            readonly property real side: root.w * (root.face.specialPhoto ? 0.65 : 0.6)
            width: side
            height: side
            x: root.w * (root.face.specialPhoto ? 0.55 : 0.6) - side / 2
            y: root.h * 0.4 - side / 2
            t: root.tada
            Image {
                width: parent.width
                height: parent.height
                source: root.face.photo || ""
                fillMode: Image.PreserveAspectFit
            }
        }
        // The first logo: the club (the league on a special card); hidden by a club question.
        Image {
            objectName: "duelBadge"
            width: root.w * 0.1
            height: width
            x: root.w * (root.special ? 0.58 : 0.65) - width / 2
            y: root.h * 0.875 - height / 2
            source: root.face.badgeImage || ""
            fillMode: Image.PreserveAspectFit
            opacity: root.hidden && root.questionType === "CLUB" ? 0 : 1
        }
        Image {
            objectName: "duelLeague"
            visible: !root.special
            width: root.w * 0.1
            height: width
            x: root.w * 0.5 - width / 2
            y: root.h * 0.875 - height / 2
            source: root.face.leagueImage || ""
            fillMode: Image.PreserveAspectFit
        }
        Image {
            width: root.w * 0.1
            height: width
            x: root.w * (root.special ? 0.42 : 0.35) - width / 2
            y: root.h * 0.875 - height / 2
            objectName: "duelFlag"
            source: root.face.flagImage || ""
            fillMode: Image.PreserveAspectFit
            opacity: root.hidden && root.questionType === "NATION" ? 0 : 1
        }
        Text {
            anchors.horizontalCenter: parent.left
            anchors.horizontalCenterOffset: root.w * 0.25
            y: root.h * 0.33 - height / 2
            textFormat: Text.PlainText
            text: root.face.positionLabel || ""
            color: root.overallColor
            font: Fonts.dinBold(Math.max(1, root.h * 0.065))
        }
        Text {
            objectName: "duelOverall"
            anchors.horizontalCenter: parent.left
            anchors.horizontalCenterOffset: root.w * 0.25
            y: root.h * 0.25 - height / 2
            textFormat: Text.PlainText
            text: String(root.face.overall || "")
            font: Fonts.cardFontBold(Math.max(1, root.h * 0.11))
            opacity: root.hidden && root.questionType === "OVERALL" ? 0 : 1
            color: DuelColors.valueColor(root.questionType === "OVERALL", root.correctAnswer, root.overallColor)
        }
        Text {
            objectName: "duelName"
            width: root.w * 0.75
            x: root.w * 0.125
            y: root.h * 0.693 - height / 2
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.face.name || ""
            font: Fonts.cardFontBold(Math.max(1, root.h * 0.07))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, root.h * 0.035)
            maximumLineCount: 1
            opacity: root.hidden && root.questionType === "NAME" ? 0 : 1
            color: DuelColors.valueColor(root.questionType === "NAME", root.correctAnswer, root.nameColor)
        }
        DuelCardPropsView {
            width: root.w * 0.7
            height: root.h * 0.14
            x: root.w * 0.15
            y: root.h * 0.8 - height / 2
            face: root.face
            questionType: root.questionType
            correctAnswer: root.correctAnswer
            hidden: root.hidden && (root.attributeQuestion || root.questionType === "OVERALL")
        }
    }
    TapHandler {
        onTapped: root.handleTap()
    }
}
