#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace zorv::matchview {

// One picture of the diving keeper, in the shared 367 x 246 frame: where the catching hand is,
// which goal place the dive covers and how high the picture sits in the goal.
struct GoalkeeperPose {
    static constexpr int imageWidth = 367;
    static constexpr int imageHeight = 246;

    std::optional<int> handX;
    std::optional<int> handY;
    std::optional<int> saveNum;
    std::optional<float> verticalBias;
    QString goalResId;
    bool flip = false;

    // The seven dives, then their mirror images in the same order (14).
    static std::vector<GoalkeeperPose> allPoses();
};

// The goal place (1 top left, 2 bottom left, 3 centre high, 4 top right, 5 bottom right) of an
// offered place under `chances` offered places.
int targetPlace(int chances, int place);
// The offered places of a chance: 2 to 5. A count outside that range is brought into it (and
// logged), so the kick can always be taken.
int boundedChances(int chances);

// One kick of the penalty duel: the player's place, the one drawn for the other side, and the
// fixed timeline of the kick. Reports its outcome once.
class PenaltyKick {
public:
    struct Hooks {
        std::function<int(int bound)> draw; // a uniform integer below `bound`
        std::function<void(int delayMs, std::function<void()> step)> schedule;
        std::function<void()> changed;
        std::function<void(bool myShot, bool goal)> onAferShoot;
    };

    PenaltyKick(int chances, bool myShot, Hooks hooks);

    // The player's choice of an offered place (1 … chances); later choices are ignored.
    void choosePlace(int place);
    const GoalkeeperPose& randomPose(int saveNum);

    int chances() const { return m_chances; }
    bool myShot() const { return m_myShot; }
    bool active() const { return m_active; }
    bool showLines() const { return m_showLines; }
    bool showBall() const { return m_showBall; }
    bool ballKicked() const { return m_ballKicked; }
    bool goal() const { return m_goal; }
    int ballPlaceNum() const { return m_ballPlaceNum; }
    const std::optional<GoalkeeperPose>& goalkeeperPose() const { return m_pose; }

private:
    void notify() {
        if (m_hooks.changed) m_hooks.changed();
    }

    int m_chances;
    bool m_myShot;
    Hooks m_hooks;
    bool m_active = true;
    bool m_showLines = true;
    bool m_showBall = false;
    bool m_ballKicked = false;
    bool m_goal = false;
    int m_ballPlaceNum = 0;
    std::optional<GoalkeeperPose> m_pose;
    std::vector<GoalkeeperPose> m_poses = GoalkeeperPose::allPoses();
};

} // namespace zorv::matchview
