import QtQuick
import Zorv.Base
import Zorv.Ui

// The toast of an unlocked achievement: its icon, "achievement unlocked" and its name.
ItemToastBody {
    property var achievement: null   // a toastAchievement, or null

    present: achievement !== null && achievement !== undefined && achievement.present === true
    icon: present ? achievement.imageResId : ""
    line1: present ? L10n.text("achievement_unlocked") : ""
    line2: present ? L10n.text(achievement.name) : ""
}
