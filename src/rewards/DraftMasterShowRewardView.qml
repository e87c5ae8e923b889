import QtQuick
import Zorv.Rewards

// A completed draft master division's rewards, already paid.
RewardScreenFrame {
    titleKey: "draftmaster_division_completed"
    bottomKey: "reward_bottom_text"
}
