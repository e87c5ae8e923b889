#pragma once

#include "squad/savedsquads.h"

#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace zorv::cards {
class CardDao;
class NationDao;
class LeagueDao;
class ClubDao;
} // namespace zorv::cards

namespace zorv::squad {

// What the squad screens borrow from the composition root: the catalogues, the player's club and
// the sign-in state. The game's wiring (install) hands it to the screens at start-up; a process
// without one (the screenshot tool, a screen test) gets a stand-alone one read from the bundle,
// with an empty club.
class SquadContext {
public:
    const FormationDao* formations = nullptr;
    const cards::CardDao* cardDao = nullptr;
    // The owned cards, in club order; and one owned card by inventory id.
    std::function<std::vector<std::shared_ptr<const cards::SBCard>>()> ownedCards;
    std::function<std::shared_ptr<const cards::SBCard>(std::int64_t inventoryId)> ownedCard;
    std::function<std::shared_ptr<const cards::SBCard>()> proPlayerCard;
    // An owned card on the transfer market is not offered to squads.
    std::function<bool(const cards::SBCard&)> isOnSale;
    std::function<bool()> isAuthenticated;
    // Posts a score; `reported` runs once the leaderboard has answered (kept or not), so what is
    // shown next already holds it.
    std::function<void(const QString& leaderboard, int score, std::function<void()> reported)> reportScore;
    // Shows a leaderboard's screen; without it the request goes out as a notification nobody may
    // answer, so the composition root sets it.
    std::function<void(const QString& leaderboard)> showLeaderboard;
    // Told of every save of the player's main squad; the achievements count its rating.
    std::function<void(const SquadBuilder&)> mainSquadSaved;

    SquadCardSources sources() const;

    // The context a screen object finds through its engine (base::ScreenServices), or the
    // stand-alone one.
    static const SquadContext& of(const QObject* screenObject);
    // The shipped formations and catalogue with an empty club, built on first use and never changed:
    // what a screen gets without the game's wiring, and what other modes' own stand-alone contexts
    // read their catalogue from.
    static const SquadContext& standalone();
    // What of() answers where nothing is wired: the stand-alone context.
    static const SquadContext& unwired() { return standalone(); }
};

} // namespace zorv::squad
