import QtQuick
import Zorv.Rewards

// The rewards of a season group, objective or level (and the weekend league), already paid.
RewardScreenFrame {
    titleKey: "you_have_a_new_reward"
    bottomKey: ""
}
