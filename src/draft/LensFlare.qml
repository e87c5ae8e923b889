import QtQuick
import Zorv.Draft

// The flare that swells over a card while its cover is wiped away.
DraftArt {
    name: "lens_flare"
    // A glint over the card being revealed: it hides nothing the player must read.
    readonly property bool liesOver: true
    enabled: false
}
