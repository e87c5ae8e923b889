import QtQuick
import Zorv.Rewards

// A completed draft master division's rewards, already paid.
RewardScreenFrame {
    backgroundImage: "background_seasons"
    titleKey: "draftmaster_division_completed"
    bottomKey: "reward_bottom_text"
}
