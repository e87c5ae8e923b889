#pragma once

#include "match/matchrecords.h"
#include "online/onlinematchengine.h"
#include "packs/playerstats.h"

#include <functional>
#include <memory>
#include <utility>

class QObject;

namespace zorv::base {
class ScreenServices;
}
namespace zorv::cards {
class CardDao;
}
namespace zorv::squad {
class SquadContext;
}
namespace zorv::ui {
struct CurrentKitSource;
}

namespace zorv::online {

// What the online modes borrow from the composition root. Its unit puts it into the game's screen
// services; a process without one (a screen test, the screenshot tool) gets an empty one, on which
// a search reports that online play is not available.
struct OnlineContext {
    SquadCatalogues catalogues;
    const cards::CardDao* cardDao = nullptr;
    // The player's saved friendly squad (owned cards), loaded afresh for every use.
    std::function<squad::SquadBuilderPtr()> friendlySquad;
    std::function<EvolutionInfos()> evolutionInfos;
    std::function<bool()> isPlayerIdentified;
    std::function<QString()> displayName;
    // Posts the sign-in request of the game service.
    std::function<void()> requestSignIn;
    std::function<std::int64_t()> badgeId;
    // The team's kit words; the kit editor fills the hook.
    std::function<std::pair<std::int64_t, std::int64_t>()> kit;
    std::function<std::shared_ptr<OnlineCloud>()> cloud;
    std::int64_t appVersion = 0;
    std::function<std::int64_t()> nextRand;
    std::function<QString()> inviteCode;
    // The season event and the evolutions' progress of one played match.
    std::function<void(const squad::SquadBuilder&, match::MatchType, const match::MatchSimulationResult&)>
        matchFinished;
    // "FRIENDLIES_WON" one up, and its achievements checked.
    std::function<void()> friendlyWon;
    // The club's first copy of a catalogue card, for the per-card statistics; empty: none kept.
    std::function<std::optional<std::int64_t>(std::int64_t cardId)> inventoryIdOfCard;
    std::function<void(bool)> setIdleTimerDisabled;
    // The pro player's avatar and inventory words a search or invitation carries with the pro card.
    ProPlayerPayload proPlayerPayload;
    // Applies the server's pro-player record from an answer that carries it (res -1).
    std::function<void(const cloud::Json& answer)> applyProPlayerResult;
    // Who follows this game's played opponents (the invite list on screen); none: nobody.
    std::shared_ptr<PlayedPlayerChanges> playedPlayers;

    // The context a screen object finds through its engine (base::ScreenServices), or the empty one.
    static const OnlineContext& of(const QObject* screenObject);
    // The context in `screens`, or the empty one: for the wiring units that build on it.
    static const OnlineContext& in(const base::ScreenServices* screens);
    // The empty one.
    static const OnlineContext& unwired();

    bool canPlayOnline() const { return cloud && catalogues.cards && catalogues.formations && cardDao; }
    EngineDependencies engineDependencies() const;
    // Stores a meeting with an opponent invited by his code and tells this game's followers.
    void recordPlayedPlayer(const PlayedPlayer& met) const;
    OwnSide ownSide(std::int64_t savedSquadRating) const;
    std::shared_ptr<FirestoreFriendlyMatchConfig> friendlyConfig() const;
};

// The teams of a friendly: this device's (its saved squad) and the opponent's.
// The club kit's two stored words as the online modes send them, read from `source` at each
// call; with none, the standard kit's.
std::function<std::pair<std::int64_t, std::int64_t>()> kitWordsOf(const ui::CurrentKitSource* source);
// The player's saved friendly squad, read over the sources of `squads` at each call; with none,
// over the shipped catalogue.
std::function<squad::SquadBuilderPtr()> friendlySquadOf(const squad::SquadContext* squads);

// Named by `sentName`, the name the match holds for this side, when known; else by the signed-in name.
match::TeamSquad makeOwnFriendlyTeam(const OnlineContext& context, squad::SquadBuilderPtr squad, QString uid,
                                     const std::optional<QString>& sentName = std::nullopt);
match::TeamSquad makeOpponentTeam(const FriendlyDraftSimulationPlayer& opponent);

// Whether a starter is the player's pro card.
bool holdsProCard(const squad::SquadBuilder& squad);
// Puts the server's ratings of the player's own pro card in its starting slot, keeping the card's
// name and avatar, without saving the squad: both devices then play the same match.
void playServerRatedProCard(squad::SquadBuilder& own, const cards::Card& rated);

// The statistics input of the own team's starters in a played match.
packs::MatchStatsInput matchStatsInput(const squad::SquadBuilder& own,
                                       const match::MatchSimulationResult& result);

// Counts a played online match once per match id: the season event for `squad`, then on a win
// `won`, after the unit that marks the id commits. False when the id was counted before.
// `record` runs inside the unit (the statistics commit with the mark), `report` after it.
bool countOnlineMatchOnce(const QString& matchId, const std::function<void()>& record,
                          const std::function<void()>& report);

} // namespace zorv::online
