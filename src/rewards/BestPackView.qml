import QtQuick
import Zorv.Rewards

// The records screen of the best opened pack.
RecordsView {
    kind: "pack"
}
