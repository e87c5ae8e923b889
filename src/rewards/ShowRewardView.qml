import QtQuick
import Zorv.Rewards

// The rewards of a draft, a draft challenge or a tournament, already paid.
RewardScreenFrame {
    titleKey: "you_have_a_new_reward"
    bottomKey: ""
}
