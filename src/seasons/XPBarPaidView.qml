import QtQuick

// The XP bar segment of a two-line row.
XPBarOldView {
    paidTrack: true
}
