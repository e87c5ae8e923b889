import QtQuick

// An owned badge as a big card; nothing for an item without its club (face.valid false).
BigBadgeCardView {
}
