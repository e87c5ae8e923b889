#pragma once

#include "draft/draftdrawer.h"
#include "rewards/rewarditem.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

class QObject;

namespace zorv::base {
class Random;
class UserDefaults;
} // namespace zorv::base
namespace zorv::cards {
class CardDao;
class NationDao;
class LeagueDao;
} // namespace zorv::cards

namespace zorv::draft {

class DraftEventsSink;
class DraftMatchmaker;

// What the draft borrows from the composition root. Its unit hands one to the screens at start-up
// (base::ScreenServices); a screen whose engine has none (tests, the screenshot tool) gets a
// stand-alone one over the squad screens' catalogue: its own random source, prizes logged only, no
// events, no online search, signed out.
class DraftContext {
public:
    const cards::CardDao* cardDao = nullptr;
    const squad::FormationDao* formations = nullptr;
    const cards::NationDao* nations = nullptr;
    const cards::LeagueDao* leagues = nullptr;
    DraftPoolPtr pool;
    base::UserDefaults* defaults = nullptr; // null: the standard store
    std::function<base::Random&()> random;

    // Prizes: what they are named from, and where they are paid.
    rewards::RewardServices rewards;
    std::function<void(const QString& packCode)> storePack;
    std::function<void(std::int64_t cardId, bool forceTrueName)> addCard;

    // Game Center and the device.
    std::function<bool()> isPlayerIdentified;
    std::function<QString()> playerDisplayName;
    std::function<void(const QString& leaderboard)> showLeaderboard;
    std::function<void(const QString& leaderboard, std::int64_t score)> reportScore;
    std::function<void(bool disabled)> setIdleTimerDisabled;
    std::function<bool()> showInterstitial;

    // The player's team look: equipped badge, kit (part indexes, colours).
    std::function<std::int64_t()> badgeId;
    std::function<std::pair<std::int64_t, std::int64_t>()> kit;
    std::function<std::pair<std::int64_t, std::int64_t>()> defaultKit;

    DraftEventsSink* events = nullptr;
    DraftMatchmaker* matchmaker = nullptr;
    // A won draft opens the weekend league, as a won tournament final does: a slot the game's
    // second pass fills from the league (empty: nothing opens).
    std::function<void()> unlockWeekendLeague;

    // The context a draft screen object finds through its engine, or the stand-alone one.
    static const DraftContext& of(const QObject* screenObject);
    // The stand-alone context: what a screen gets without the game's wiring.
    static const DraftContext& standAlone();
    // What of() answers where nothing is wired: the stand-alone context.
    static const DraftContext& unwired() { return standAlone(); }
};

// The leaderboard of the offline draft's scores.
inline const QString kBestDraftLeaderboard = QStringLiteral("BestDraft25");

} // namespace zorv::draft

namespace zorv::draft {

// The start-up check of the draft data, once: the card pool and formations can always complete a
// draft, the challenge table's pools and the drafts file resolve. Any problem stops the application
// with every problem listed (source Zorv_Games_25/DraftData).
void checkDraftDataOrStop(const DraftContext& context);

} // namespace zorv::draft
