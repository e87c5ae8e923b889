import QtQuick
import Zorv.Draft

// The flare that swells over a card while its cover is wiped away.
DraftArt {
    name: "lens_flare"
    enabled: false
}
