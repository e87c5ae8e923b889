#pragma once

#include "squad/bestsquad.h"
#include "squad/squadbuilder.h"

#include <memory>

namespace zorv::base {
class RandomGenerator;
}
namespace zorv::cards {
class CardDao;
}

namespace zorv::squad {

// A team as the match simulation sees it: a strength and, per starter slot, the card, its
// shooting and the position the slot plays.
class SimulatorSquad {
public:
    virtual ~SimulatorSquad() = default;
    virtual int overall() const = 0;
    virtual const cards::SBCard& card(int slot) const = 0;
    virtual std::int64_t shooting(int slot) const = 0;
    virtual QString positionName(int slot) const = 0;
};

// The simulation's view of a squad; everything is read from the squad on each call.
class SimulatorSquadFromBuilder : public SimulatorSquad {
public:
    SimulatorSquadFromBuilder(std::shared_ptr<SquadBuilder> squadBuilder, const cards::CardDao& cardDao)
        : m_squadBuilder(std::move(squadBuilder))
        , m_cardDao(cardDao) {}

    const std::shared_ptr<SquadBuilder>& squadBuilder() const { return m_squadBuilder; }
    const cards::CardDao& cardDao() const { return m_cardDao; }

    // Rating (the draft rating for a draft squad) plus the starters' chemistry capped at 33.
    int overall() const override { return m_squadBuilder->overallWithChemistry(); }
    // An empty slot or an index outside the slots stops the application.
    const cards::SBCard& card(int slot) const override;
    std::int64_t shooting(int slot) const override { return card(slot).sbStat(cards::Stat::Shooting); }
    QString positionName(int slot) const override { return m_squadBuilder->formation()->positionName(slot); }

private:
    std::shared_ptr<SquadBuilder> m_squadBuilder;
    const cards::CardDao& m_cardDao;
};

// Fixed test squads of the simulation harness: every slot plays "CM".
class SimulatorSquadImpl : public SimulatorSquad {
public:
    // Card ids from `firstCardId` to `firstCardId` + 10.
    SimulatorSquadImpl(int overall, std::int64_t firstCardId = 1);
    int overall() const override { return m_overall; }
    const cards::SBCard& card(int slot) const override;
    std::int64_t shooting(int slot) const override { return card(slot).sbStat(cards::Stat::Shooting); }
    QString positionName(int) const override { return QStringLiteral("CM"); }
    const std::vector<SBCardImplPtr>& cards() const { return m_cards; }

private:
    int m_overall;
    std::vector<SBCardImplPtr> m_cards;
};

class SimulatorSquadImpl2 : public SimulatorSquadImpl {
public:
    explicit SimulatorSquadImpl2(int overall)
        : SimulatorSquadImpl(overall, 12) {}
};

// A club's strongest squad for the simulation.
class SimulatorSquadGenerator {
public:
    virtual ~SimulatorSquadGenerator() = default;
    // Null when the club cannot field a squad (no such cards): the caller decides.
    virtual std::shared_ptr<SimulatorSquad> makeSimulatorSquad(std::int64_t clubId) = 0;
    virtual std::shared_ptr<SquadBuilder> makeSquad(std::int64_t clubId) = 0;
};

class SimulatorSquadGeneratorImp : public SimulatorSquadGenerator {
public:
    SimulatorSquadGeneratorImp(const cards::CardDao& cardDao, const FormationDao& formationDao,
                               base::RandomGenerator& random)
        : m_cardDao(cardDao)
        , m_formationDao(formationDao)
        , m_random(random) {}

    std::shared_ptr<SimulatorSquad> makeSimulatorSquad(std::int64_t clubId) override;
    std::shared_ptr<SquadBuilder> makeSquad(std::int64_t clubId) override;

private:
    const cards::CardDao& m_cardDao;
    const FormationDao& m_formationDao;
    base::RandomGenerator& m_random;
};

} // namespace zorv::squad
