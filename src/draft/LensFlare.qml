import QtQuick
import Zorv.Draft

// The flare that swells over a card while its cover is wiped away.
Image {
    source: "image://art/lens_flare"
    sourceSize.width: Math.round(width)
    sourceSize.height: Math.round(height)
    // A glint over the card being revealed: it hides nothing the player must read.
    readonly property bool liesOver: true
    enabled: false
}
