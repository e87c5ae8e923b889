import QtQuick
import Zorv.Ui

// The toast of a completed objective: its icon and two lines, shown as given.
ItemToastBody {
    property var seasonObjective: null   // a toastObjectiveInfo, or null

    present: seasonObjective !== null && seasonObjective !== undefined && seasonObjective.present === true
    icon: present ? seasonObjective.icon : ""
    line1: present ? seasonObjective.name : ""
    line2: present ? seasonObjective.text : ""
}
