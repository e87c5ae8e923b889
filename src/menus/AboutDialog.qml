import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus

// The home screen's menu of information and records. Each entry closes the dialog and then asks
// the home screen for its dialog or screen.
Column {
    id: root

    property bool isDisplayed: false
    signal dismissRequested
    // "help", "update", "bestPack", "top9", "stats", "chatAge"
    signal entryChosen(string entry)

    readonly property var entries: [
        { entry: "help", img: "help_icon", key: "action_help" },
        { entry: "update", img: "icon_save", key: "Check for update" },
        { entry: "bestPack", img: "favourites_icon", key: "best_pack" },
        { entry: "top9", img: "menu_icon_2", key: "top9" },
        { entry: "stats", img: "icon_stats", key: "menu_stats" },
        { entry: "chatAge", img: "icon_log", key: "chat_age" }
    ]

    width: 390
    spacing: 10
    topPadding: 16
    bottomPadding: 20

    Repeater {
        model: root.entries

        TileButton {
            id: entry

            required property var modelData
            objectName: "about_" + modelData.entry
            x: 16
            width: root.width - 32
            height: 50
            onClicked: {
                root.dismissRequested()
                root.entryChosen(modelData.entry)
            }

            Row {
                height: 50
                MenuPicture {
                    x: 5
                    anchors.verticalCenter: parent.verticalCenter
                    width: 43
                    height: 38
                    name: entry.modelData.img
                }
                Text {
                    leftPadding: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: L10n.text(entry.modelData.key)
                    textFormat: Text.PlainText
                    color: "#ffffff"
                    font: Fonts.dinRegular(20)
                }
            }
        }
    }
}
