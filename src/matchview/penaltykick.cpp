/*
 * Plays one penalty kick as a short timeline driven through hooks. A valid choice settles the
 * outcome and the ball's place at once; scheduled steps then hide the lines at 500 ms, show the
 * keeper's dive at 1200 ms and report the result at 2000 ms. The kick keeps no timer or random
 * source of its own, so the draw and schedule hooks must be set, while the other two may be empty.
 */
#include "matchview/penaltykick.h"

#include <QDebug>

#include <algorithm>

namespace zorv::matchview {

std::vector<GoalkeeperPose> GoalkeeperPose::allPoses() {
    std::vector<GoalkeeperPose> poses{
        {302, 80, 4, 0.3f, QStringLiteral("goal1"), false},
        {284, 74, 4, 0.5f, QStringLiteral("goal2"), false},
        {316, 217, 5, 0.97f, QStringLiteral("goal3"), false},
        {333, 176, 5, 0.97f, QStringLiteral("goal4"), false},
        {186, 13, 3, 0.97f, QStringLiteral("goal5"), false},
        {334, 152, 5, 0.97f, QStringLiteral("goal6"), false},
        {305, 109, 4, 0.1f, QStringLiteral("goal7"), false},
    };
    // Indexed by goal place: left and right swap and the centre stays, so 4 becomes 1 and 5
    // becomes 2. A hand at 302 lands at 367 - 302 = 65.
    static constexpr int mirror[] = {0, 4, 5, 3, 1, 2};
    const std::size_t plain = poses.size();
    for (std::size_t i = 0; i < plain; ++i) {
        // A copy, since appending to the vector may move its elements.
        GoalkeeperPose m = poses[i];
        m.handX = imageWidth - *m.handX;
        m.saveNum = *m.saveNum >= 1 && *m.saveNum <= 5 ? mirror[*m.saveNum] : 0;
        m.flip = true;
        poses.push_back(m);
    }
    return poses;
}

// Four offered places leave out the centre, so 3 becomes 4 and 4 becomes 5; three offered places
// are 2, 3 and 5.
int targetPlace(int chances, int place) {
    switch (chances) {
    case 4:
        return place <= 2 ? place : place + 1;
    case 3:
        return place == 1 ? 2 : place == 2 ? 3 : place == 3 ? 5 : place;
    case 2:
        return place == 1 ? 2 : place == 2 ? 5 : place;
    default:
        return place;
    }
}

int boundedChances(int chances) {
    if (chances >= 2 && chances <= 5) return chances;
    qWarning().noquote() << "penalty: a chance of" << chances << "places is played with"
                         << std::clamp(chances, 2, 5);
    return std::clamp(chances, 2, 5);
}

PenaltyKick::PenaltyKick(int chances, bool myShot, Hooks hooks)
    : m_chances(boundedChances(chances))
    , m_myShot(myShot)
    , m_hooks(std::move(hooks)) {}

const GoalkeeperPose& PenaltyKick::randomPose(int saveNum) {
    std::vector<const GoalkeeperPose*> covering;
    for (const auto& pose : m_poses)
        if (pose.saveNum && *pose.saveNum == saveNum) covering.push_back(&pose);
    // Places 1 to 5 all have poses; anything else dives to the centre.
    if (covering.empty()) return randomPose(3);
    return *covering[std::size_t(m_hooks.draw(int(covering.size())))];
}

void PenaltyKick::choosePlace(int place) {
    if (!m_active || place < 1 || place > m_chances) return;
    // Cleared before the draw and the first notification, so a choice made from within either is
    // ignored.
    m_active = false;
    // Exactly one draw per kick: the other side's place.
    const int drawn = m_hooks.draw(m_chances) + 1;
    const int keeper = m_myShot ? drawn : place;
    const int shot = m_myShot ? place : drawn;
    // Both sides are compared as offered places, before they are mapped to goal places.
    m_goal = keeper != shot;
    m_ballPlaceNum = targetPlace(m_chances, shot);
    m_showBall = true;
    notify();
    const int keeperPlace = targetPlace(m_chances, keeper);
    m_hooks.schedule(500, [this] {
        m_showLines = false;
        notify();
    });
    m_hooks.schedule(1200, [this, keeperPlace] {
        m_pose = randomPose(keeperPlace);
        m_ballKicked = true;
        notify();
    });
    m_hooks.schedule(2000, [this] {
        if (m_hooks.onAferShoot) m_hooks.onAferShoot(m_myShot, m_goal);
    });
}

} // namespace zorv::matchview
