import QtQuick
import Zorv.Cardviews

// The pro player as a layered figure on its 1 : 2.1 canvas; callers give the size and clip it.
AvatarLayersView {
    id: root

    objectName: "proPlayerView"
}
