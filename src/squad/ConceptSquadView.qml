import QtQuick
import Zorv.Squad

// A squad planned from any catalogue card, saved as "concept".
MySquadView {
    conceptMode: true
    squad: SquadModel {
        Component.onCompleted: loadSaved("concept", false, false, false)
    }
}
