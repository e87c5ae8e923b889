import QtQuick
import Zorv.Rewards

// A finished challenge's non-card rewards, already paid.
RewardScreenFrame {
    backgroundImage: "background_seasons"
    titleKey: "reward_sbc_completed"
    bottomKey: "upgrade_succeeds2"
}
