/*
 * Serves squads to the simulator slot by slot, either from a built squad or from eleven generated
 * cards, and picks a squad for a club. The picker tries the formations in turn, keeps those with
 * the highest overall with chemistry and draws one of them at random. A bad slot stops the
 * application, while a club without a possible squad yields null, which callers have to test for.
 */
#include "squad/simulatorsquad.h"

#include "base/fatal.h"
#include "base/randomgenerator.h"
#include "cards/carddao.h"

#include <QDebug>

#include <array>

namespace zorv::squad {

const cards::SBCard& SimulatorSquadFromBuilder::card(int slot) const {
    // Tested before the cast, since a negative slot would turn into a huge unsigned index.
    if (slot < 0 || slot >= SquadBuilder::kTotalSlots)
        base::fatalStop("Simulator slot out of range: " + std::to_string(slot));
    const auto& card = m_squadBuilder->cards()[static_cast<size_t>(slot)];
    // An empty slot is within range but has no card to refer to. The returned reference does not
    // keep the card alive.
    if (!card) base::fatalStop("Simulator squad without a card in slot " + std::to_string(slot));
    return *card;
}

SimulatorSquadImpl::SimulatorSquadImpl(int overall, std::int64_t firstCardId)
    : m_overall(overall) {
    static const std::array<const char*, 11> positions = {"ST", "ST", "LW", "CDM", "CM", "RW",
                                                          "CB", "CB", "CB", "CB",  "GK"};
    static const std::array<int, 11> faces = {91, 78, 85, 82, 88, 84, 79, 81, 83, 80, 86};
    for (int i = 0; i < 11; ++i) {
        SBCardImpl::Values v;
        v.cardId = firstCardId + i;
        v.playerId = firstCardId + i;
        v.nationId = 1;
        v.leagueId = 1;
        v.clubId = 1;
        // Runs from 80 to 88 for the first nine cards, then starts again with 80 and 81. The
        // constructor's own overall does not enter the cards.
        v.overall = 80 + (i % 9);
        v.position = QString::fromLatin1(positions[static_cast<size_t>(i)]);
        v.playerName = QStringLiteral("Player %1").arg(firstCardId + i);
        // The common base has to come before the switch, which overwrites one value: card 4 is a
        // "CM" with overall 84, passing 88 and 80 elsewhere.
        v.pac = v.sho = v.pas = v.dri = v.def = v.phy = 80;
        // One face value per card differs, so the harness's choices are not all ties.
        switch (i % 6) {
        case 0:
            v.sho = faces[static_cast<size_t>(i)];
            break;
        case 1:
            v.pac = faces[static_cast<size_t>(i)];
            break;
        case 2:
            v.dri = faces[static_cast<size_t>(i)];
            break;
        case 3:
            v.def = faces[static_cast<size_t>(i)];
            break;
        case 4:
            v.pas = faces[static_cast<size_t>(i)];
            break;
        default:
            v.phy = faces[static_cast<size_t>(i)];
            break;
        }
        m_cards.push_back(SBCardImpl::init(v));
    }
}

const cards::SBCard& SimulatorSquadImpl::card(int slot) const {
    // Only slots 0 to 10 exist here, with no bench.
    if (slot < 0 || slot >= static_cast<int>(m_cards.size())) base::fatalStop("Test squad slot out of range");
    return *m_cards[static_cast<size_t>(slot)];
}

std::shared_ptr<SquadBuilder> SimulatorSquadGeneratorImp::makeSquad(std::int64_t clubId) {
    std::vector<cards::CardPtr> cards;
    // The map of last regular cards has no order of its own: take them in catalogue order, so
    // the same seed gives the same squad on every run.
    for (const auto& card : m_cardDao.latestRegularCards())
        if (card->male && card->clubId == clubId) cards.push_back(card);
    ClubSquadFinder finder(m_cardDao);
    std::vector<std::shared_ptr<SquadBuilder>> best;
    int bestScore = 0;
    for (const auto& [name, formation] : m_formationDao.formationMap()) {
        auto squad = finder.buildSquad(formation, cards, false);
        // A formation for which the finder returns no squad is passed over.
        if (!squad) continue;
        const int score = squad->overallWithChemistry();
        // The empty test admits the first squad whatever its score. Scores of 85, 90, 90 and 88
        // leave the two squads with 90.
        if (best.empty() || score > bestScore) {
            best = {squad};
            bestScore = score;
        } else if (score == bestScore) {
            best.push_back(squad);
        }
    }
    if (best.empty()) {
        qWarning().noquote() << "No squad for club" << clubId;
        return nullptr;
    }
    // Needs at least one candidate, hence the return above, and relies on nextInt staying below
    // the size it is given.
    return best[static_cast<size_t>(m_random.nextInt(static_cast<qint64>(best.size())))];
}

std::shared_ptr<SimulatorSquad> SimulatorSquadGeneratorImp::makeSimulatorSquad(std::int64_t clubId) {
    auto squad = makeSquad(clubId);
    if (!squad) return nullptr;
    return std::make_shared<SimulatorSquadFromBuilder>(squad, m_cardDao);
}

} // namespace zorv::squad
