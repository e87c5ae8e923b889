/*
 * Turns stored or received data into match objects: packed form numbers into result lists and
 * back, card ids into filled squad builders, and a server's event list into a match result. Both
 * squad builders look a card id up and convert the card through makeProPlayerCard before placing
 * it by slot. Such squads can then serve rebuildResultFromEvents, which indexes their starting
 * cards by id to attach players to events. The functions are static and keep no state between
 * calls. Broken draft input stops the application, while a bad event list comes back as an error
 * value.
 */
#include "match/simulationhelper.h"

#include "base/fatal.h"
#include "cards/carddao.h"
#include "squad/formation.h"
#include "squad/managers.h"
#include "squad/sbcardimpl.h"
#include "squad/squadbuilder.h"

#include <string>

namespace zorv::match {

// Reads digits from the lowest up, so the oldest result comes first and each later one goes in
// front of it. Zero digits go to the back instead, which keeps the results together at the front:
// 12 and 12000 both give [1, 2, 0, 0, 0]. The list has five entries for any input; digits beyond
// the fifth are ignored.
std::vector<int> SimulationHelper::decodeForm(std::int64_t form) {
    std::vector<int> list;
    for (int i = 0; i < 5; ++i) {
        const auto d = static_cast<int>(form % 10);
        if (d > 0) {
            // A digit above 3 is no result code, but it keeps its place as a 0: 152 gives [1, 0,
            // 2, 0, 0].
            list.insert(list.begin(), d <= 3 ? d : 0);
        } else {
            list.push_back(0);
        }
        form /= 10;
    }
    return list;
}

// The first entry lands in the highest digit. A short list is not padded, so [1, 2] gives 12 while
// [1, 2, 0, 0, 0] gives 12000; an empty list gives 0.
std::int64_t SimulationHelper::encodeForm(const std::vector<int>& list) {
    std::int64_t n = 0;
    for (std::size_t i = 0; i < list.size() && i < 5; ++i)
        n = n * 10 + list[i];
    return n;
}

// The newest result goes to the front. A list of five loses its oldest entry and stays at five,
// while a shorter one grows by one.
std::vector<int> SimulationHelper::pushFormResult(std::vector<int> list, int result) {
    const bool full = list.size() >= 5;
    list.insert(list.begin(), result);
    if (full) list.erase(list.begin() + 5);
    return list;
}

// Decoding pads to five entries, so the result just added always lands in the ten-thousands digit:
// 0 with result 1 gives 10000, and adding 2 to that gives 21000.
std::int64_t SimulationHelper::appendFormResult(std::int64_t form, int result) {
    return encodeForm(pushFormResult(decodeForm(form), result));
}

std::shared_ptr<squad::SBCardImpl>
SimulationHelper::makeProPlayerCard(const cards::Card& card, std::int64_t inventoryId, bool realNames) {
    // The squad's own conversion checks position, positions and the six face values.
    const auto base = squad::SBCardImpl::initFromCard(card);
    squad::SBCardImpl::Values v;
    v.cardId = base->cardId();
    v.inventoryId = inventoryId;
    v.playerId = base->playerId();
    v.nationId = base->nationId();
    v.leagueId = base->leagueId();
    v.overall = base->overall();
    v.position = base->position();
    v.clubId = base->clubId();
    QString name = base->displayName();
    if (name == QLatin1String("PRO CARD")) name = QStringLiteral("Pro Card");
    v.playerName = realNames ? name : QString();
    v.cardType = base->cardType();
    v.clubCode = base->clubCode();
    v.leagueCode = base->leagueCode();
    v.inActionPhotoOnServer = base->inActionPhotoOnServer();
    v.pac = base->getPac(), v.sho = base->getSho(), v.pas = base->getPas();
    v.dri = base->getDri(), v.def = base->getDef(), v.phy = base->getPhy();
    QStringList further = base->allPositions();
    // removeLast must not be called on an empty list, hence the check. The main position travels
    // separately in v.position.
    if (!further.isEmpty()) further.removeLast();
    v.furtherPositions = further;
    v.male = base->male();
    v.proPlayer = base->proPlayer();
    v.sourceCardType = base->cardType();
    return squad::SBCardImpl::init(v);
}

// Needs at least 23 ids, where the index is the slot; further ids are ignored. An id without a
// card is skipped and its slot stays as makeDraftSquad left it.
std::shared_ptr<squad::SquadBuilder> SimulationHelper::makeDraftSquadBuilder(
    const QString& formationCode, const std::vector<std::int64_t>& cardIds, std::int64_t managerId,
    const squad::FormationDao& formations, const cards::CardLookupProvider& cardDao) {
    auto formation = formations.find(formationCode);
    if (!formation) base::fatalStop("makeDraftSquadBuilder: no formation " + formationCode.toStdString());
    if (cardIds.size() < 23) base::fatalStop("makeDraftSquadBuilder: fewer than 23 card ids");
    auto squad = squad::SquadBuilder::makeDraftSquad(formation);
    squad->setForDraft(true);
    for (int i = 0; i < 23; ++i) {
        if (auto card = cardDao.cardLookup(cardIds[static_cast<std::size_t>(i)])) {
            squad->setCard(i, squad::SBCardImplPtr(makeProPlayerCard(*card)));
        }
    }
    if (auto manager = squad::ManagersDao::findManager(managerId)) {
        squad->setManager(manager);
        // Saving comes last so that the stored squad includes the cards and the manager. Without a
        // known manager nothing is saved here.
        if (squad->squadPersistor()) squad->squadPersistor()->save(*squad);
    }
    return squad;
}

std::shared_ptr<squad::SquadBuilder> SimulationHelper::makeSquadBuilder(
    std::shared_ptr<const squad::SBFormation> formation, const std::vector<std::int64_t>& cardIds,
    const std::shared_ptr<const cards::Card>& proCard, const cards::CardLookupProvider& cardDao) {
    // The cast only drops const: the builder gets the caller's own formation object, not a copy of
    // it.
    auto squad =
        std::make_shared<squad::SquadBuilder>(std::const_pointer_cast<squad::SBFormation>(formation), true);
    for (std::size_t i = 0;
         i < cardIds.size() && i < static_cast<std::size_t>(squad::SquadBuilder::kTotalSlots); ++i) {
        const auto slot = static_cast<int>(i);
        if (cardIds[i] == -1) {
            // Without a pro card the slot stays empty, and a caller that needs a full squad refuses it.
            if (proCard) squad->setCard(slot, squad::SBCardImplPtr(makeProPlayerCard(*proCard)));
        } else if (auto card = cardDao.cardLookup(cardIds[i])) {
            squad->setCard(slot, squad::SBCardImplPtr(makeProPlayerCard(*card)));
        }
    }
    return squad;
}

// Covers the starting slots only, so a card on the bench is not found by its id. If two slots hold
// the same card id, the later slot wins.
std::map<std::int64_t, CardPtr> SimulationHelper::cardsById(const squad::SquadBuilder& squad) {
    std::map<std::int64_t, CardPtr> out;
    for (int slot = 0; slot < squad::SquadBuilder::kStartingSlots; ++slot) {
        if (const auto& card = squad.cardAt(slot)) out[card->cardId()] = card;
    }
    return out;
}

RebuildOutcome SimulationHelper::rebuildResultFromEvents(std::int64_t ownSide,
                                                         const std::vector<ChampMatchMinute>& events,
                                                         const squad::SquadBuilder& squad1,
                                                         const squad::SquadBuilder& squad2,
                                                         std::int64_t seed) {
    // The whole list is checked before anything is built, so a bad answer changes nothing.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        const char* missing = !e.minute ? "minute" : !e.cardId ? "card id" : !e.type ? "type" : nullptr;
        if (missing) {
            return base::RuntimeError("Server event " + std::to_string(i) + " has no " + missing);
        }
        // Code 3 has to be refused because the injury formula below would turn it into an injury
        // of 0 matches.
        if (*e.type < 0 || *e.type == 3)
            return base::RuntimeError("Unknown event type: " + std::to_string(*e.type));
    }
    const auto cards1 = cardsById(squad1);
    const auto cards2 = cardsById(squad2);
    auto result = std::make_shared<MatchSimulationResult>(seed);
    // Creates the list even when there are no events, so the loop below can append through it and
    // an empty match has an empty list rather than none.
    result->list.emplace();
    OneMatchMinutePtr current;
    for (const auto& e : events) {
        // Only neighbouring events with the same minute share an entry, and nothing is sorted:
        // minutes 10, 10, 12 give two entries, but 10, 12, 10 give three.
        if (!current || current->requireMinute() != *e.minute) {
            current = std::make_shared<OneMatchMinute>(static_cast<int>(*e.minute));
            result->list->push_back(current);
        }
        // With ownSide 1 the server's flag is kept; with any other value false becomes true and
        // the reverse. An event without the flag counts for the second team whatever ownSide is.
        const bool first = e.forFirstTeam.has_value() && *e.forFirstTeam == (ownSide == 1);
        // Injury is the default because it covers all codes from 4 up; the check above leaves no
        // other code. Code 5 becomes an injury of 2 matches.
        MatchEventType type = MatchEventType::INJURY;
        if (*e.type == 0) type = MatchEventType::GOAL;
        if (*e.type == 1) type = MatchEventType::YELLOW_CARD;
        if (*e.type == 2) type = MatchEventType::RED_CARD;
        MatchEvent built(type);
        if (type == MatchEventType::GOAL) built.goalType = MatchGoalType::ACTION;
        if (type == MatchEventType::INJURY) built.injuryMatches = static_cast<int>(*e.type - 3);
        built.forFirstTeam = first;
        const auto& cards = first ? cards1 : cards2;
        // A card that is not among the side's starters leaves the player unset, but the event is
        // kept and a goal still counts in the score.
        if (const auto it = cards.find(*e.cardId); it != cards.end()) built.player = it->second;
        auto event = std::make_shared<MatchEvent>(std::move(built));
        current->addEvent(event);
        if (event->matchEventType == MatchEventType::GOAL) ++(first ? result->goals1 : result->goals2);
    }
    return result;
}

} // namespace zorv::match
