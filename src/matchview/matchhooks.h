#pragma once

#include "audio/soundenum.h"
#include "match/matchrecords.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace zorv::matchview {

// What a live cup match needs of the cup that plays it. The cup's own module implements it when
// it lands; until then a live match runs with full stamina and the default ball.
class CupManager {
public:
    virtual ~CupManager() = default;
    virtual std::map<std::int64_t, int> staminaOf(const match::TeamSquad& team) const {
        (void)team;
        return {};
    }
    virtual void liveMatchStarted() {}
    virtual void liveMatchEnded(const match::MatchSimulationResult& result) { (void)result; }
    // The ball of the interactive situation (the final has its own).
    virtual QString ballResId() const { return QStringLiteral("ball"); }
    // Whether the player's team is one of the two teams of the cup's current match.
    virtual bool isPlayersCupMatch() const { return true; }
};

struct CupMatchInfo {
    std::shared_ptr<CupManager> cupManager;
    bool allowDraw = false;
    std::optional<int> firstLegGoals1;
    std::optional<int> firstLegGoals2;
    bool useRedCards = true;
};

// The stadium's look, as the stadium editor will set it; the defaults are the standard stadium.
struct StadiumLook {
    std::uint32_t grassColor = 0xff2e8b3a;
    std::uint32_t grassStripeColor = 0xff287a33;
    std::uint32_t linesColor = 0xffffffff;
    std::uint32_t goalsColor = 0xffffffff;
    std::uint32_t flagColor = 0xfff6d10e;
    QString ballResId = QStringLiteral("ball");
    // The grass pattern mask in the second tone (empty: the standard stripes; "pustak": plain) and
    // the supporters' banner on the stand (empty or "pustak": none).
    QString grassPattern;
    QString tifo;
};

// The match screen's two sound channels: the effect of the moment and the crowd loop.
class MatchSounds {
public:
    enum class Channel { Effect, Background };
    virtual ~MatchSounds() = default;
    virtual void play(Channel channel, audio::SoundEnum sound, bool loop) = 0;
    virtual void stop(Channel channel) = 0;
};
// Plays through the game's effect players at the effects volume.
std::unique_ptr<MatchSounds> makeDeviceSounds();

} // namespace zorv::matchview
