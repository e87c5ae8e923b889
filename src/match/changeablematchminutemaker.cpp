/*
 * Plays a match one minute at a time, so the caller can act between minutes. Building the object
 * plans the interactive situations; each nextMinute() then lowers stamina, adds waiting
 * substitutions, draws the minute's events and appends the record to minuteList. That list is the
 * memory of the match: sendings-off, injuries, bookings and goals are read back from it and not
 * kept in counters. Minutes must therefore be played once each and in rising order. A side of true
 * means the first team. All draws share one random source, so adding or moving a draw changes
 * everything that follows it.
 */
#include "match/changeablematchminutemaker.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "match/matchsimulator.h"
#include "match/weightedpick.h"
#include "squad/squadbuilder.h"

#include <algorithm>

namespace zorv::match {
namespace {

// Starters fill slots 0 to 10, and the goalkeeper has the last of them.
constexpr int kStarters = 11;
constexpr int kGoalkeeperSlot = 10;
constexpr int kMaxRedraws = 64;

bool listed(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// For callers that cannot go on without a card. Loops that accept gaps call cardAt() directly and
// skip the empty slot.
const squad::SBCardImplPtr& starter(const squad::SquadBuilder& squad, int slot) {
    const auto& card = squad.cardAt(slot);
    if (!card) base::fatalStop("ChangeableMatchMinuteMaker: an empty starter slot");
    return card;
}

// Here `left` holds the ids to leave out, not the ones that remain.
std::vector<std::int64_t> candidates(const squad::SquadBuilder& squad,
                                     const std::vector<std::int64_t>& left) {
    std::vector<std::int64_t> out;
    for (std::int64_t id : squad.startingCardIds()) {
        if (!listed(left, id)) out.push_back(id);
    }
    return out;
}

std::int64_t pickCandidate(const std::vector<std::int64_t>& ids, base::Random& random, const char* what) {
    // An empty pool has no valid index to draw, so the match stops here with the reason in the
    // message.
    if (ids.empty()) base::fatalStop(std::string("ChangeableMatchMinuteMaker: nobody to pick for ") + what);
    // Relies on the bound being exclusive: 11 ids give indexes 0 to 10.
    return ids[static_cast<std::size_t>(random.nextIntWithUpperBound(static_cast<qint64>(ids.size())))];
}

} // namespace

// The result is a localization key. RATING is the one type whose key, "overall", differs from its
// name.
QString attributeGoalSituationKey(AttributeGoalSituationType type) {
    switch (type) {
    case AttributeGoalSituationType::PAC:
        return QStringLiteral("pac");
    case AttributeGoalSituationType::SHO:
        return QStringLiteral("sho");
    case AttributeGoalSituationType::PAS:
        return QStringLiteral("pas");
    case AttributeGoalSituationType::DRI:
        return QStringLiteral("dri");
    case AttributeGoalSituationType::DEF:
        return QStringLiteral("def");
    case AttributeGoalSituationType::PHY:
        return QStringLiteral("phy");
    case AttributeGoalSituationType::RATING:
        return QStringLiteral("overall");
    case AttributeGoalSituationType::STAMINA:
        return QStringLiteral("stamina");
    }
    return {};
}

ChangeableMatchMinuteMaker::ChangeableMatchMinuteMaker(std::shared_ptr<squad::SquadBuilder> team1_,
                                                       std::shared_ptr<squad::SquadBuilder> team2_,
                                                       std::map<std::int64_t, int> staminaMap_,
                                                       std::map<std::int64_t, int> staminaMap2_,
                                                       base::Random& random_, bool allowDraw_,
                                                       std::optional<int> firstLegGoals1_,
                                                       std::optional<int> firstLegGoals2_, bool useRedCards_)
    : team1(std::move(team1_))
    , team2(std::move(team2_))
    , random(random_)
    , staminaMap(std::move(staminaMap_))
    , staminaMap2(std::move(staminaMap2_))
    , allowDraw(allowDraw_)
    , firstLegGoals1(firstLegGoals1_)
    , firstLegGoals2(firstLegGoals2_)
    , useRedCards(useRedCards_) {
    if (!team1 || !team2) base::fatalStop("ChangeableMatchMinuteMaker: a team without a squad");
    // The planning draws from the shared source, so merely building this object already advances
    // it.
    planSituations();
}

void ChangeableMatchMinuteMaker::planSituations() {
    // A working copy: each plan removes the type it drew, so no type comes twice in a match. The
    // eight plans below need at least eight types here.
    std::vector<AttributeGoalSituationType> types(kAllAttributeGoalSituationTypes.begin(),
                                                  kAllAttributeGoalSituationTypes.end());
    std::vector<int> blocked;
    const auto isBlocked = [&](int m) {
        return std::find(blocked.begin(), blocked.end(), m) != blocked.end();
    };
    const auto plan = [&](int range, int first) {
        const auto index =
            static_cast<std::size_t>(random.nextIntWithUpperBound(static_cast<qint64>(types.size())));
        const AttributeGoalSituationType type = types[index];
        types.erase(types.begin() + static_cast<std::ptrdiff_t>(index));
        int minute = static_cast<int>(random.nextIntWithUpperBound(range)) + first;
        // Redrawn while blocked; a source that keeps hitting blocked minutes takes the first free one.
        for (int attempt = 1; isBlocked(minute); ++attempt) {
            if (attempt >= kMaxRedraws) {
                // The search ends inside the range. Five earlier plans block at most 15 minutes,
                // so the sixth finds a free one by minute 16. In extra time, minute 90 at most is
                // blocked from before, and one earlier plan blocks three minutes, so the search
                // ends by 94.
                minute = first;
                while (isBlocked(minute))
                    ++minute;
                break;
            }
            minute = static_cast<int>(random.nextIntWithUpperBound(range)) + first;
        }
        // The side is only a filler here; the loop at the end of this method sets the real one.
        attributeGoalSituations[minute] = AttributeGoalSituation{type, true};
        // The neighbours are blocked too, which keeps at least one minute between situations:
        // after 30, the nearest possible ones are 28 and 32.
        blocked.insert(blocked.end(), {minute - 1, minute, minute + 1});
    };
    // Draws 0 to 88 and adds 1, so the six situations of normal time fall in minutes 1 to 89.
    for (int i = 0; i < 6; ++i)
        plan(89, 1);
    // Two more for extra time, in minutes 91 to 119.
    for (int i = 0; i < 2; ++i)
        plan(29, 91);
    // The map is ordered by minute, so the sides alternate in playing order, starting with the
    // first team. This has to wait until all minutes are known. Each team gets three of the six in
    // normal time and one of the two in extra time.
    bool first = true;
    for (auto& [minute, situation] : attributeGoalSituations) {
        situation.firstTeam = first;
        first = !first;
    }
}

// Rebuilt from the finished minutes on each call. Events of the minute being made are not in
// minuteList yet, so they do not count here.
std::vector<std::int64_t> ChangeableMatchMinuteMaker::sentOffIds(bool side) const {
    std::vector<std::int64_t> out;
    for (const auto& record : minuteList) {
        for (const auto& e : record->matchEvents) {
            // A second yellow is stored as a yellow card with a flag, so testing for red cards
            // alone would miss those players.
            const bool off = e->matchEventType == MatchEventType::RED_CARD ||
                             (e->matchEventType == MatchEventType::YELLOW_CARD && e->secondYellowCard);
            if (off && e->side() == side) out.push_back(e->playerCardId());
        }
    }
    return out;
}

// An injury counts until the end of the match; nothing takes a player off this list again.
std::vector<std::int64_t> ChangeableMatchMinuteMaker::injuredIds(bool side) const {
    std::vector<std::int64_t> out;
    for (const auto& record : minuteList) {
        for (const auto& e : record->matchEvents) {
            if (e->matchEventType == MatchEventType::INJURY && e->side() == side)
                out.push_back(e->playerCardId());
        }
    }
    return out;
}

// Looks only at yellow cards shown in this match. A booking brought in through the squad's masks
// does not count here.
bool ChangeableMatchMinuteMaker::bookedInMatch(bool side, std::int64_t cardId) const {
    for (const auto& record : minuteList) {
        for (const auto& e : record->matchEvents) {
            if (e->matchEventType == MatchEventType::YELLOW_CARD && e->side() == side &&
                e->playerCardId() == cardId) {
                return true;
            }
        }
    }
    return false;
}

void ChangeableMatchMinuteMaker::setMask(bool side, std::int64_t cardId, int code) {
    // The masks are copied, changed and set again as a whole. A card has one code, so a new one
    // replaces the old, and iterators into the earlier masks should not be used afterwards.
    auto masks = squadOf(side).masks();
    masks[cardId] = code;
    squadOf(side).setMasks(masks);
}

void ChangeableMatchMinuteMaker::updateStamina(bool side) {
    const auto& squad = squadOf(side);
    const auto off = sentOffIds(side);
    auto& map = staminaOf(side);
    for (int slot = 0; slot < kStarters; ++slot) {
        const auto& card = squad.cardAt(slot);
        // Players sent off stop tiring and keep the value they had when they left.
        if (!card || listed(off, card->cardId())) continue;
        const auto it = map.find(card->cardId());
        int s = it == map.end() ? 100 : it->second;
        // The chance of losing a point falls as physical rises: about 0.89 at 70 and 0.69 at 90.
        // At 62 and below it exceeds 1, so a point goes every minute.
        const float p = 70.0f / static_cast<float>(card->getPhy()) * 0.8888889f;
        if (random.nextUniform() < p) --s;
        // Stamina never falls below 1. The entry is written even without a loss, so a player who
        // started from the default 100 is in the map from then on.
        map[card->cardId()] = std::max(s, 1);
    }
}

float ChangeableMatchMinuteMaker::staminaAverage(bool side) const {
    const auto& squad = squadOf(side);
    const auto injured = injuredIds(side);
    const auto& map = staminaOf(side);
    float sum = 0;
    for (int slot = 0; slot < kStarters; ++slot) {
        const std::int64_t id = starter(squad, slot)->cardId();
        const auto it = map.find(id);
        float s = static_cast<float>(it == map.end() ? 100 : it->second);
        // An injured player counts half. With ten players at 80 and an injured one at 60, the
        // average is (800 + 30) / 11, about 75.5.
        if (listed(injured, id)) s *= 0.5f;
        sum += s;
    }
    return sum / static_cast<float>(kStarters);
}

float ChangeableMatchMinuteMaker::teamValue(AttributeGoalSituationType type, bool side) const {
    const auto& squad = squadOf(side);
    const auto off = sentOffIds(side);
    const auto injured = injuredIds(side);
    switch (type) {
    case AttributeGoalSituationType::PAC:
        return squad.teamPace(off, injured);
    case AttributeGoalSituationType::SHO:
        return squad.teamShooting(off, injured);
    case AttributeGoalSituationType::PAS:
        return squad.teamPassing(off, injured);
    case AttributeGoalSituationType::DRI:
        return squad.teamDribbling(off, injured);
    case AttributeGoalSituationType::DEF:
        return squad.teamDefending(off, injured);
    case AttributeGoalSituationType::PHY:
        return squad.teamPhysical(off, injured);
    case AttributeGoalSituationType::RATING:
        // Rating and chemistry are added, so this figure lies on another scale than the
        // attributes. That does no harm, as both teams are valued by the same type before they are
        // compared.
        return static_cast<float>(squad.rating() + squad.teamChemistry());
    case AttributeGoalSituationType::STAMINA:
        return staminaAverage(side);
    }
    return 0;
}

int ChangeableMatchMinuteMaker::goalViewChances(const AttributeGoalSituation& situation, float attack,
                                                float defend) const {
    // The keeper who matters belongs to the team that is not attacking.
    const auto& defending = squadOf(!situation.firstTeam);
    const auto& keeper = defending.cardAt(kGoalkeeperSlot);
    if (!keeper) base::fatalStop("ChangeableMatchMinuteMaker: no card in the goalkeeper slot");
    // A card of another position in goal gives the attacker the full 5 chances, whatever the team
    // values are.
    if (keeper->position() != QLatin1String("GK")) return 5;
    const float d = attack - defend;
    // The limits are strict: a lead of exactly 5 gives 4 chances, exactly 3 gives 3, and level or
    // behind gives 2.
    if (d > 5) return 5;
    if (d > 3) return 4;
    if (d > 0) return 3;
    return 2;
}

// Draws a starter with a chance that grows with overall, shooting and two position weights: the
// card's own position and the slot it plays in. A striker placed in defence is thus weighted by
// both.
CardPtr ChangeableMatchMinuteMaker::pickWeightedPlayer(const squad::SquadBuilder& squad, base::Random& random,
                                                       const std::vector<std::int64_t>& excludedIds) {
    const auto weights = [&](bool positionOnly) {
        WeightedPick<int> pick;
        for (int slot = 0; slot < kStarters; ++slot) {
            const auto& card = squad.cardAt(slot);
            if (!card || listed(excludedIds, card->cardId())) continue;
            const std::int64_t e = MatchSimulator::positionWeight(squad.formation()->positionName(slot));
            if (positionOnly) {
                pick.add(e, slot);
                continue;
            }
            // Only the part above 60 counts, and above 50 for shooting; lower values give 1, so
            // these factors are never zero or negative. Overall 80 with shooting 70 gives 20 * 20
            // = 400 before the position weights.
            const std::int64_t a = card->overall() >= 61 ? card->overall() - 60 : 1;
            const std::int64_t b = MatchSimulator::positionWeight(card->position());
            const std::int64_t c = card->getSho() > 50 ? card->getSho() - 50 : 1;
            pick.add(a * b * c * e, slot);
        }
        return pick;
    };
    WeightedPick<int> pick = weights(false);
    // If the full weights leave nothing to draw from, a second set built from the slots alone
    // takes over.
    if (pick.isEmpty()) pick = weights(true);
    return starter(squad, pick.pick(random));
}

// Makes the events but does not record them; nextMinute() does that. The order of situation,
// booking, red card and injury is also the order of the draws.
std::vector<MatchEventPtr> ChangeableMatchMinuteMaker::makeMinuteEvents(int minute) {
    // Red cards and injuries are three times as likely after minute 45: 1 in 1200 a minute becomes
    // 1 in 400, and 1 in 900 becomes 1 in 300.
    const qint64 redBound = minute <= 45 ? 1200 : 400;
    const qint64 injuryBound = minute <= 45 ? 900 : 300;
    std::vector<MatchEventPtr> events;

    if (const auto it = attributeGoalSituations.find(minute); it != attributeGoalSituations.end()) {
        const AttributeGoalSituation& situation = it->second;
        auto event = std::make_shared<MatchEvent>(MatchEventType::INTERACTIVE_SITUATION);
        event->forFirstTeam = situation.firstTeam;
        const float value1 = teamValue(situation.attributeGoalSituationType, true);
        const float value2 = teamValue(situation.attributeGoalSituationType, false);
        event->goalViewAttributeText =
            base::Localization::text(attributeGoalSituationKey(situation.attributeGoalSituationType));
        // The values are turned to the attacker's view only for counting chances. If the second
        // team attacks with 80 against 75, the lead is 5 and gives 4 chances, while the event
        // still stores 75 and 80 by team.
        const float attack = situation.firstTeam ? value1 : value2;
        const float defend = situation.firstTeam ? value2 : value1;
        event->goalViewChances = goalViewChances(situation, attack, defend);
        event->team1Attribute = value1;
        event->team2Attribute = value2;
        event->goalType = MatchGoalType::ACTION;
        // Players sent off cannot be chosen; injured ones still can.
        event->player =
            pickWeightedPlayer(squadOf(situation.firstTeam), random, sentOffIds(situation.firstTeam));
        events.push_back(std::move(event));
    }

    // Keeps a red card out of a minute that already has a booking. The booking is not in
    // minuteList yet, so the red card draw could otherwise hit a player just sent off.
    bool booked = false;
    // A chance of 1 in 36 a minute makes about 2.5 draws in 90 minutes, not all of which lead to a
    // card.
    if (random.nextIntWithUpperBound(36) == 0) {
        const bool side = random.nextBool();
        const auto& squad = squadOf(side);
        const auto off = sentOffIds(side);
        auto pool = candidates(squad, off);
        const std::int64_t keeperId = starter(squad, kGoalkeeperSlot)->cardId();
        // A goalkeeper who is already booked leaves the pool, so he cannot get a second yellow
        // here.
        if (bookedInMatch(side, keeperId))
            pool.erase(std::remove(pool.begin(), pool.end(), keeperId), pool.end());
        std::int64_t pick = pickCandidate(pool, random, "a booking");
        bool give = true;
        if (bookedInMatch(side, pick)) {
            // Half of the time a booked player is spared by a new draw from the same pool, which
            // can still land on him again.
            if (random.nextBool()) pick = pickCandidate(pool, random, "a booking");
            // Having met a booked player, the booking goes ahead only if red cards are in use and
            // the side has had nobody sent off.
            give = off.empty() && useRedCards;
        }
        if (give) {
            auto event = std::make_shared<MatchEvent>(MatchEventType::YELLOW_CARD);
            event->forFirstTeam = side;
            event->player = squad.cardWithId(pick);
            // Asked again, because the new draw may have changed the player.
            event->secondYellowCard = bookedInMatch(side, pick);
            const auto mask = squad.masks().find(pick);
            // Read before setMask() replaces the masks this iterator points into. A booked mask on
            // a player without a yellow in this match was there before, so he becomes booked
            // again; a second yellow takes precedence over that.
            const bool carried = mask != squad.masks().end() && mask->second == kMaskBooked;
            setMask(side, pick,
                    event->secondYellowCard ? kMaskSentOff
                    : carried               ? kMaskBookedAgain
                                            : kMaskBooked);
            events.push_back(std::move(event));
            booked = true;
        }
    }

    if (!booked && random.nextIntWithUpperBound(redBound) == 0) {
        const bool side = random.nextBool();
        const auto& squad = squadOf(side);
        const auto off = sentOffIds(side);
        auto left = off;
        // The goalkeeper is left out together with the players already gone, so he never gets a
        // direct red.
        left.push_back(starter(squad, kGoalkeeperSlot)->cardId());
        const std::int64_t pick = pickCandidate(candidates(squad, left), random, "a red card");
        // With one player already off, a second may still go; with two off, the draw has no
        // effect. The player is drawn before this test, so the random source advances either way.
        if (useRedCards && off.size() <= 1) {
            auto event = std::make_shared<MatchEvent>(MatchEventType::RED_CARD);
            event->forFirstTeam = side;
            event->player = squad.cardWithId(pick);
            setMask(side, pick, kMaskSentOff);
            events.push_back(std::move(event));
        }
    }

    if (random.nextIntWithUpperBound(injuryBound) == 0) {
        const bool side = random.nextBool();
        const auto injured = injuredIds(side);
        // One injury per side and match: once a side has one, later draws for it do nothing.
        if (injured.empty()) {
            const auto& squad = squadOf(side);
            auto left = sentOffIds(side);
            // Unlike with red cards, the goalkeeper stays in this pool.
            const std::int64_t pick = pickCandidate(candidates(squad, left), random, "an injury");
            auto event = std::make_shared<MatchEvent>(MatchEventType::INJURY);
            event->forFirstTeam = side;
            event->player = squad.cardWithId(pick);
            // Draws 0 to 5 and adds 1, so an injury lasts 1 to 6 matches.
            event->injuryMatches = static_cast<int>(random.nextIntWithUpperBound(6)) + 1;
            setMask(side, pick, kMaskInjured);
            events.push_back(std::move(event));
        }
    }
    return events;
}

OneMatchMinutePtr ChangeableMatchMinuteMaker::nextMinute(int minute) {
    // Stamina drops before the events are made, so a stamina situation in this minute already
    // compares the lower values.
    updateStamina(true);
    // updateStamina() changes only the map held here, so the squad has to be given the new values.
    team1->setStamina(staminaMap);
    updateStamina(false);
    auto record = std::make_shared<OneMatchMinute>(minute);
    if (!nextSubstitutionEventsList.empty()) {
        // Waiting substitutions come first in the record, and clearing the queue keeps them from
        // appearing again a minute later.
        record->addEvents(nextSubstitutionEventsList);
        nextSubstitutionEventsList.clear();
    }
    record->addEvents(makeMinuteEvents(minute));
    // Appended only after the events are made, so their lookups see earlier minutes alone. The
    // caller gets the same shared record, and a goal added to it later counts in levelTest() and
    // currentResult(). This class makes no goal events itself.
    minuteList.push_back(record);
    return record;
}

// True when the score is level and a winner is still needed. After a first leg of 2:1, a 0:1 now
// makes 2:2 and gives true even if draws are allowed; a single match at 1:1 with draws allowed
// gives false.
bool ChangeableMatchMinuteMaker::levelTest() const {
    std::int64_t goals1 = firstLegGoals1.value_or(0);
    std::int64_t goals2 = firstLegGoals2.value_or(0);
    for (const auto& record : minuteList) {
        for (const auto& e : record->matchEvents) {
            if (e->matchEventType == MatchEventType::GOAL) ++(e->side() ? goals1 : goals2);
        }
    }
    return goals1 == goals2 && (!allowDraw || (firstLegGoals1 && firstLegGoals2));
}

MatchSimulationResultPtr ChangeableMatchMinuteMaker::currentResult() const {
    // Goals are counted from this match alone; the first-leg goals that levelTest() adds are not
    // included.
    auto result = std::make_shared<MatchSimulationResult>(0);
    for (const auto& record : minuteList) {
        for (const auto& e : record->matchEvents) {
            if (e->matchEventType == MatchEventType::GOAL) ++(e->side() ? result->goals1 : result->goals2);
        }
    }
    // The list is copied but its records are shared: minutes played later do not appear in this
    // result, while events added to an existing record do.
    result->list = minuteList;
    result->staminaMap1 = staminaMap;
    result->staminaMap2 = staminaMap2;
    return result;
}

// Lists direct red cards only; unlike in sentOffIds(), a second yellow does not count.
std::vector<std::int64_t> ChangeableMatchMinuteMaker::redCardPlayerIds(bool side, const MatchEvent* stopEvent,
                                                                       std::int64_t minute,
                                                                       bool wholeMatch) const {
    std::vector<std::int64_t> out;
    for (const auto& record : minuteList) {
        // Relies on the records being in rising order of minute. The given minute itself is still
        // included.
        if (!wholeMatch && record->requireMinute() > minute) break;
        for (const auto& e : record->matchEvents) {
            // The stop event and everything after it are left out, even for the whole match. A
            // null stop event matches nothing, so only the minute limit applies.
            if (e.get() == stopEvent) return out;
            if (e->matchEventType == MatchEventType::RED_CARD && e->side() == side)
                out.push_back(e->playerCardId());
        }
    }
    return out;
}

// Works for the first team only. Both cards are looked up now, but the event waits for the next
// nextMinute() to enter a record.
void ChangeableMatchMinuteMaker::substitutePlayer(std::int64_t outCardId, std::int64_t inCardId) {
    substituted[outCardId] = inCardId;
    auto event = std::make_shared<MatchEvent>(MatchEventType::SUBSTITUTION);
    event->forFirstTeam = true;
    event->player = team1->cardWithId(outCardId);
    event->player2 = team1->cardWithId(inCardId);
    nextSubstitutionEventsList.push_back(std::move(event));
}

// Takes the attacking side and returns the other team's card in the goalkeeper slot, whatever that
// card's own position is.
CardPtr ChangeableMatchMinuteMaker::goalkeeperFacing(bool side) const {
    const auto& card = squadOf(!side).cardAt(kGoalkeeperSlot);
    if (!card) base::fatalStop("ChangeableMatchMinuteMaker: no card in the goalkeeper slot");
    return card;
}

MatchEventMinutePtr ChangeableMatchMinuteMaker::makePenaltyEvent(int minute, bool side, int kickIndex) {
    const auto& squad = squadOf(side);
    const auto off = sentOffIds(side);
    std::vector<squad::SBCardImplPtr> takers;
    for (int slot = 0; slot < kStarters; ++slot) {
        const auto& card = squad.cardAt(slot);
        // Empty slots and players sent off do not take penalties.
        if (card && !listed(off, card->cardId())) takers.push_back(card);
    }
    if (takers.empty()) base::fatalStop("ChangeableMatchMinuteMaker: nobody to take a penalty");
    // Best shooters kick first. The card id settles ties, so the order is the same at every kick
    // as long as the same players are available.
    std::stable_sort(takers.begin(), takers.end(), [](const auto& a, const auto& b) {
        if (a->getSho() != b->getSho()) return a->getSho() > b->getSho();
        return a->cardId() > b->cardId();
    });
    auto event = std::make_shared<MatchEvent>(MatchEventType::INTERACTIVE_SITUATION);
    event->goalType = MatchGoalType::PENALTY;
    event->forFirstTeam = side;
    event->penalty = true;
    // A penalty has a fixed 4 chances; the team values and the keeper's position play no part.
    event->goalViewChances = 4;
    const auto count = static_cast<int>(takers.size());
    // Starts over when everyone has kicked: with 11 takers, index 11 is the first one again. A
    // negative remainder is shifted back into range, so -1 gives the last taker.
    event->player = takers[static_cast<std::size_t>(((kickIndex % count) + count) % count)];
    // The event is returned but not added to minuteList, so none of the lookups above see it
    // through this call.
    return std::make_shared<MatchEventMinute>(MatchEventMinute{minute, event});
}

} // namespace zorv::match
