/*
 * Supplies the cards, squads, formation and scripted draws that match tests are built from.
 * elevenCards fills the slots named by slotPositions through makeCard; its vector goes either
 * straight into a TestSquad, which answers the simulator's queries from it, or through
 * squadBuilderOf into a SquadBuilder on testFormation. Cards, formation and TestSquad's default
 * positions all read the same position list, so reordering it changes all three. ScriptedRandom
 * stands apart and takes its draws from queues that a test fills beforehand.
 */
#pragma once

#include "base/random.h"
#include "match/matchrecords.h"
#include "squad/formation.h"
#include "squad/sbcardimpl.h"
#include "squad/simulatorsquad.h"
#include "squad/squadbuilder.h"

#include <deque>
#include <memory>
#include <vector>

namespace zorv::match::test {

// The id serves as both card and player id, so cards with different ids are also different
// players, while nation, league and club are the same for all. Without an inventoryId the card is
// a catalogue card, not an owned one.
inline std::shared_ptr<squad::SBCardImpl> makeCard(std::int64_t id, std::int64_t overall,
                                                   const QString& position, std::int64_t sho = 80,
                                                   std::int64_t phy = 70,
                                                   std::optional<std::int64_t> inventoryId = std::nullopt) {
    squad::SBCardImpl::Values v;
    v.cardId = id;
    v.inventoryId = inventoryId;
    v.playerId = id;
    v.nationId = 1;
    v.leagueId = 1;
    v.overall = overall;
    v.position = position;
    v.clubId = 1;
    v.playerName = QStringLiteral("Player %1").arg(id);
    v.clubCode = QStringLiteral("CLB");
    v.leagueCode = QStringLiteral("LGE");
    v.pac = 70, v.sho = sho, v.pas = 70, v.dri = 70, v.def = 60, v.phy = phy;
    return squad::SBCardImpl::init(v);
}

inline const QStringList& slotPositions() {
    static const QStringList positions = {"ST", "LW", "RW", "CM", "CM", "CAM", "LB", "CB", "CB", "RB", "GK"};
    return positions;
}

// A squad for the simulator with cards and slot positions of the test's choosing.
class TestSquad : public squad::SimulatorSquad {
public:
    TestSquad(int overall, std::vector<std::shared_ptr<squad::SBCardImpl>> cards,
              QStringList positions = slotPositions())
        : m_overall(overall)
        , m_cards(std::move(cards))
        , m_positions(std::move(positions)) {}
    int overall() const override { return m_overall; }
    // Slots count from 0 and at() throws for one outside the vector. The reference stays valid
    // while the squad lives, because m_cards shares ownership of the card.
    const cards::SBCard& card(int slot) const override { return *m_cards.at(static_cast<std::size_t>(slot)); }
    std::int64_t shooting(int slot) const override {
        return m_cards.at(static_cast<std::size_t>(slot))->getSho();
    }
    QString positionName(int slot) const override { return m_positions.at(slot); }

private:
    int m_overall;
    std::vector<std::shared_ptr<squad::SBCardImpl>> m_cards;
    QStringList m_positions;
};

// Eleven cards with ids first .. first + 10 on the standard slot positions.
inline std::vector<std::shared_ptr<squad::SBCardImpl>> elevenCards(std::int64_t first,
                                                                   std::int64_t overall = 80) {
    std::vector<std::shared_ptr<squad::SBCardImpl>> cards;
    for (int i = 0; i < 11; ++i) {
        // With first 1 and overall 80, slot 4 gets id 5, overall 81, sho 72, phy 68 and inventory
        // id 1005.
        cards.push_back(makeCard(first + i, overall + i % 3, slotPositions().at(i), 60 + 3 * i, 60 + 2 * i,
                                 1000 + first + i));
    }
    return cards;
}

inline squad::SBFormationPtr testFormation() {
    // Built on the first call and then kept, so all callers share one FormationDao.
    static const auto dao = [] {
        squad::Formation f;
        f.name = QStringLiteral("4-3-3");
        f.positions = slotPositions();
        std::map<QString, std::vector<int>> links;
        // Link keys and targets count from 1, unlike the slots of setCard. 1 links to 2 and so on
        // up to 10 to 11; 11 links back to 10, as there is no 12.
        for (int i = 1; i <= 11; ++i)
            links[QString::number(i)] = {i == 11 ? 10 : i + 1};
        f.links = links;
        return std::make_shared<squad::FormationDao>(std::vector<squad::Formation>{f});
    }();
    return dao->formation(QStringLiteral("4-3-3"));
}

inline std::shared_ptr<squad::SquadBuilder>
squadBuilderOf(const std::vector<std::shared_ptr<squad::SBCardImpl>>& cards) {
    auto squad = std::make_shared<squad::SquadBuilder>(testFormation(), true);
    for (std::size_t i = 0; i < cards.size(); ++i)
        squad->setCard(static_cast<int>(i), cards[i]);
    return squad;
}

// A shared source whose draws the test writes down in order. Running out of script is a test
// failure (the order of draws changed).
class ScriptedRandom : public base::Random {
public:
    ScriptedRandom()
        : base::Random(1) {}
    std::deque<qint64> ints;
    std::deque<bool> bools;
    std::deque<float> uniforms;
    std::vector<qint64> bounds; // every integer bound asked for, in order
    float defaultUniform = 0.99f;

    qint64 nextIntWithUpperBound(qint64 bound) override {
        // Recorded before the checks, so a draw that then throws still appears in bounds.
        bounds.push_back(bound);
        if (ints.empty())
            throw std::runtime_error("script ran out of integers at bound " + std::to_string(bound));
        const qint64 v = ints.front();
        ints.pop_front();
        if (v < 0 || v >= bound) throw std::runtime_error("scripted integer outside its bound");
        return v;
    }
    bool nextBool() override {
        if (bools.empty()) throw std::runtime_error("script ran out of Booleans");
        const bool v = bools.front();
        bools.pop_front();
        return v;
    }
    float nextUniform() override {
        // Unlike integers and Booleans, running out here is no failure: the draw falls back to
        // defaultUniform, so a test scripts only the uniforms it cares about.
        if (uniforms.empty()) return defaultUniform;
        const float v = uniforms.front();
        uniforms.pop_front();
        return v;
    }
};

} // namespace zorv::match::test
