import QtQuick
import Zorv.Rewards

// The records screen of the player's best nine cards.
RecordsView {
    kind: "cards"
}
