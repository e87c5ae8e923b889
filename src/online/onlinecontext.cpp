/*
 * Turns the hooks and catalogues of an OnlineContext into what a match needs: the engine's
 * dependencies, both teams, the pro card's ratings and the statistics input. Hooks may be unset,
 * and the functions here that call one check it first and fall back to a neutral value. The last
 * function guards the bookkeeping after a match, so that handling the same match id again counts
 * nothing twice.
 */
#include "online/onlinecontext.h"

#include "base/screenservices.h"
#include "online/proentry.h"
#include "squad/savedsquads.h"
#include "squad/sbcardimpl.h"
#include "squad/squadcontext.h"
#include "storage/ledger.h"
#include "ui/customkit.h"

namespace zorv::online {

namespace {
// Saves before telling, so a follower that reloads on the signal finds the new meeting.
void record(const PlayedPlayerChanges* changes, const PlayedPlayer& met) {
    PlayedPlayerDao().savePlayedPlayer(met);
    if (changes) changes->tell();
}
} // namespace

// Keeps the bare pointer, so `source` must outlive the returned function. The kit is read at call
// time, which lets a later kit change show without wiring the hook again.
std::function<std::pair<std::int64_t, std::int64_t>()> kitWordsOf(const ui::CurrentKitSource* source) {
    return [source] {
        const auto kit = source ? source->current() : ui::CurrentKitSource{}.current();
        return std::pair<std::int64_t, std::int64_t>{kit.data1, kit.data2};
    };
}

// As with the kit words, `squads` is held by pointer and must outlive the result.
std::function<squad::SquadBuilderPtr()> friendlySquadOf(const squad::SquadContext* squads) {
    return [squads] {
        const auto& from = squads ? *squads : squad::SquadContext::standalone();
        return squad::SquadPersistorImpl::loadSavedSquad(QStringLiteral("friendly"), false, false, true,
                                                         from.sources());
    };
}
const OnlineContext& OnlineContext::of(const QObject* screenObject) {
    return base::serviceOf<OnlineContext>(screenObject);
}

const OnlineContext& OnlineContext::in(const base::ScreenServices* screens) {
    const auto* context = screens ? screens->find<OnlineContext>() : nullptr;
    return context ? *context : unwired();
}

const OnlineContext& OnlineContext::unwired() {
    static const OnlineContext empty;
    return empty;
}

// The hooks are copied and the followers' list is shared, so the result does not refer back to
// this context. The cloud hook runs right here, once per call, and yields null when unset.
EngineDependencies OnlineContext::engineDependencies() const {
    EngineDependencies d;
    d.cloud = cloud ? cloud() : nullptr;
    d.appVersion = appVersion;
    d.nextRand = nextRand;
    d.recordPlayedPlayer = [changes = playedPlayers](const PlayedPlayer& met) { record(changes.get(), met); };
    d.proPlayerPayload = proPlayerPayload;
    d.applyProPlayerResult = applyProPlayerResult;
    return d;
}

void OnlineContext::recordPlayedPlayer(const PlayedPlayer& met) const {
    record(playedPlayers.get(), met);
}

OwnSide OnlineContext::ownSide(std::int64_t savedSquadRating) const {
    OwnSide side;
    side.loginName = displayName ? displayName() : QString();
    side.badgeId = badgeId ? badgeId() : 0;
    const auto words = kit ? kit() : std::pair<std::int64_t, std::int64_t>{0, 0};
    side.kitId = words.first;
    side.kitCdId = words.second;
    side.savedSquadRating = savedSquadRating;
    return side;
}

std::shared_ptr<FirestoreFriendlyMatchConfig> OnlineContext::friendlyConfig() const {
    return std::make_shared<FirestoreFriendlyMatchConfig>(catalogues, evolutionInfos);
}

match::TeamSquad makeOwnFriendlyTeam(const OnlineContext& context, squad::SquadBuilderPtr squad, QString uid,
                                     const std::optional<QString>& sentName) {
    match::TeamSquad team;
    // The rating is passed as 0 because a TeamSquad built here takes none from the side.
    const OwnSide side = context.ownSide(0);
    team.teamName = sentName.value_or(side.loginName);
    team.badgeId = side.badgeId;
    team.squadBuilder = std::move(squad);
    team.kitId = side.kitId;
    team.kitCdId = side.kitCdId;
    // Each side's uid serves as its tie-break id, here and in the opponent's team.
    team.tieBreakId = std::move(uid);
    return team;
}

match::TeamSquad makeOpponentTeam(const FriendlyDraftSimulationPlayer& opponent) {
    match::TeamSquad team;
    team.teamName = opponent.name;
    team.badgeId = opponent.badgeId;
    team.squadBuilder = opponent.squadBuilder;
    team.kitId = opponent.kitId;
    team.kitCdId = opponent.kitCdId;
    team.tieBreakId = opponent.uid;
    return team;
}

bool holdsProCard(const squad::SquadBuilder& squad) {
    // Only starting slots are searched; a pro card on the bench does not count.
    for (int slot = 0; slot < squad::SquadBuilder::kStartingSlots; ++slot)
        if (const auto& card = squad.cardAt(slot); card && card->cardId() == kProCardId) return true;
    return false;
}

void playServerRatedProCard(squad::SquadBuilder& own, const cards::Card& rated) {
    for (int slot = 0; slot < squad::SquadBuilder::kStartingSlots; ++slot) {
        const auto& card = own.cardAt(slot);
        if (!card || card->cardId() != kProCardId) continue;
        // Works on a copy, so `rated` stays untouched while the slot's card lends its own name
        // and, if it has one, its avatar.
        cards::Card mine = rated;
        mine.name = card->sbPlayerName();
        if (const auto avatar = card->sbProPlayer()) mine.proPlayer = avatar;
        own.placeCardUnsaved(slot, squad::SBCardImpl::initFromCard(mine));
        // Stops at the first pro card; with none among the starters the squad is left unchanged.
        return;
    }
}

// The input borrows plain pointers to the cards of `own` and the players in `result`, so both must
// stay alive while it is used. An empty slot gives a null starter.
packs::MatchStatsInput matchStatsInput(const squad::SquadBuilder& own,
                                       const match::MatchSimulationResult& result) {
    packs::MatchStatsInput input;
    for (int slot = 0; slot < squad::SquadBuilder::kStartingSlots; ++slot)
        input.starters[static_cast<std::size_t>(slot)] = own.cardAt(slot).get();
    // The own team is taken as the first team, which makes these the goals it conceded.
    input.secondTeamGoals = result.goals2;
    using Kind = packs::MatchStatsInput::EventKind;
    for (const auto& minute : result.requireList())
        for (const auto& e : minute->matchEvents) {
            Kind kind = Kind::Other;
            if (e->matchEventType == match::MatchEventType::GOAL) kind = Kind::Goal;
            if (e->matchEventType == match::MatchEventType::YELLOW_CARD) kind = Kind::YellowCard;
            if (e->matchEventType == match::MatchEventType::RED_CARD) kind = Kind::RedCard;
            // An event without a side counts as the second team's. Events other than goals and
            // cards are passed on too, as Other.
            input.events.push_back({e->forFirstTeam.value_or(false), e->player.get(), kind});
        }
    return input;
}

// The mark, the statistics and the report hang on one ledger unit. For match id "m1" the counter
// "online_match_m1" goes from 0 to 1; a second call reads 1 and returns early, running neither
// callback.
bool countOnlineMatchOnce(const QString& matchId, const std::function<void()>& record,
                          const std::function<void()>& report) {
    bool fresh = false;
    const QString key = QStringLiteral("online_match_") + matchId;
    const auto refused = storage::Ledger::run([&](storage::Connection& db) {
        if (storage::Counters::get(db, key) != 0) return;
        storage::Counters::set(db, key, 1);
        fresh = true;
        if (record) record();
        // Deferred until the commit, so nothing is reported for a unit that did not go through.
        if (report) storage::Ledger::afterCommit(report);
    });
    // `fresh` is set inside the unit and stays true even if the unit is then refused, hence the
    // second condition.
    return fresh && !refused;
}

} // namespace zorv::online
