#pragma once

#include "base/randomgenerator.h"
#include "cards/card.h"
#include "squad/formation.h"
#include "squad/sbcardimpl.h"
#include "squad/squadbuilder.h"

#include <deque>
#include <memory>

namespace zorv::squad::test {

// A formation of eleven named positions (the keeper last, as in the shipped file).
inline SBFormationPtr makeFormation(const QString& name, const QStringList& positions) {
    Formation record;
    record.name = name;
    record.positions = positions;
    record.links = std::map<QString, std::vector<int>>();
    FormationDao dao({record});
    return dao.formation(name);
}

inline SBFormationPtr f433() {
    // Built on the first call and shared by later ones, so two calls give the same formation.
    static const auto f =
        makeFormation("4-3-3", {"LW", "ST", "RW", "CM", "CM", "CM", "LB", "CB", "CB", "RB", "GK"});
    return f;
}
inline SBFormationPtr f442() {
    static const auto f =
        makeFormation("4-4-2", {"ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK"});
    return f;
}

// The defaults describe a complete card, so a test names just the fields it cares about. Two
// default specs share id 1 and thus the player; distinct players need distinct ids.
struct CardSpec {
    std::int64_t id = 1;
    std::int64_t overall = 80;
    QString position = QStringLiteral("ST");
    std::int64_t club = 1;
    std::int64_t league = 1;
    std::int64_t nation = 1;
    cards::CardType type = cards::CardType::RARE_GOLD;
    QStringList further = {};
    std::int64_t player = 0; // 0: same as id
    std::optional<std::int64_t> inventoryId = std::nullopt;
    std::int64_t stat = 70;
    bool male = true;
};

inline SBCardImplPtr card(const CardSpec& s) {
    SBCardImpl::Values v;
    v.cardId = s.id;
    v.inventoryId = s.inventoryId;
    // Id 8 with player 7 makes a second card of player 7; with player 0 it is player 8.
    v.playerId = s.player ? s.player : s.id;
    v.nationId = s.nation;
    v.leagueId = s.league;
    v.clubId = s.club;
    v.overall = s.overall;
    v.position = s.position;
    v.playerName = QStringLiteral("P%1").arg(s.id);
    v.cardType = s.type;
    v.sourceCardType = s.type;
    v.pac = v.sho = v.pas = v.dri = v.def = v.phy = s.stat;
    v.furtherPositions = s.further;
    v.male = s.male;
    return SBCardImpl::init(v);
}

// A catalogue card with all six face values.
inline cards::CardPtr catalogueCard(std::int64_t id, std::int64_t overall, const QString& position,
                                    std::int64_t club = 1, std::int64_t player = 0,
                                    const QStringList& additional = {}, bool male = true) {
    auto c = std::make_shared<cards::Card>();
    c->id = id;
    c->overall = overall;
    c->position = position;
    c->clubId = club;
    c->leagueId = 1;
    c->nationId = 1;
    c->playerId = player ? player : id;
    c->additionalPositions = additional;
    c->male = male;
    // The face values stay at 60 whatever the overall is.
    for (cards::Stat s : cards::kAllStats)
        c->vals.set(s, 60);
    return c;
}

// Counts the saves of a squad.
class CountingPersistor : public SquadPersistor {
public:
    void save(const SquadBuilder&) override { ++saves; }
    int saves = 0;
};

// A random source that answers from a script (then 0).
class ScriptedRandom : public base::RandomGenerator {
public:
    explicit ScriptedRandom(std::deque<qint64> answers)
        : m_answers(std::move(answers)) {}
    qint64 nextInt(qint64 bound) override {
        // Recorded before the script is consulted, so calls after it runs out are listed too.
        bounds.push_back(bound);
        if (m_answers.empty()) return 0;
        const qint64 v = m_answers.front();
        m_answers.pop_front();
        // The remainder keeps a scripted answer under the bound: 7 with bound 5 gives 2. A bound
        // of 0 or less gives 0, and a negative answer keeps its sign.
        return v % (bound > 0 ? bound : 1);
    }
    std::vector<qint64> bounds;

private:
    std::deque<qint64> m_answers;
};

} // namespace zorv::squad::test
