import QtQuick
import Zorv.Rewards

// The draft master's final rewards, already paid.
RewardScreenFrame {
    backgroundImage: "background_seasons"
    titleKey: "draftmaster_you_are_draft_master"
    bottomKey: "reward_bottom_text"
}
