#pragma once

#include "cards/card.h"
#include "draft/draftstate.h"
#include "squad/formation.h"
#include "squad/managers.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace zorv::base {
class Random;
class RandomGenerator;
} // namespace zorv::base

namespace zorv::draft {

using squad::SBManagerPtr;
using CardList = std::vector<cards::CardPtr>;

// What a draft is offered: captains, 23 picks of five options, managers. The offline draft draws
// them from a seed; the ranked draft and the draft challenges hand out a fixed offer.
class DraftDrawer {
public:
    virtual ~DraftDrawer() = default;
    // Draws everything at once (nothing for a fixed offer).
    virtual void drawDraft() = 0;
    virtual CardList capitans() const = 0;
    // The five options of pick i (0..22); an index outside stops the application.
    virtual CardList pickOptions(int pick) const = 0;
    // The formation slot (0..10) captain option i goes to.
    virtual int capitanIndex(int captain) const = 0;
    virtual std::vector<SBManagerPtr> drawManagers() = 0;
};

// The card pool of the offline draft, built in one pass over the catalogue and shared by every
// drawer: for each primary position, cards by exact overall (ascending, so every walk over it is
// the same on every device), each group in catalogue order. Cards of overall 72 or lower, and cards
// of nation 40 that are not icons, are left out.
class DraftPool {
public:
    static constexpr int kLowestOverall = 73;
    static constexpr int kExcludedNation = 40;

    explicit DraftPool(const CardList& catalogue);

    const std::vector<cards::CardPtr>& bucket(const QString& position, int overall) const;
    // Every card of a position, in ascending overall order.
    const std::vector<cards::CardPtr>& allOf(const QString& position) const;
    // Distinct players at a position.
    int playerCount(const QString& position) const;
    int totalPlayers() const { return m_totalPlayers; }
    cards::CardPtr findCard(std::int64_t id) const;

private:
    struct Position {
        std::map<int, std::vector<cards::CardPtr>> byOverall;
        std::vector<cards::CardPtr> all;
        int players = 0;
    };
    std::map<QString, Position> m_positions;
    std::unordered_map<std::int64_t, cards::CardPtr> m_byId;
    int m_totalPlayers = 0;
};

using DraftPoolPtr = std::shared_ptr<const DraftPool>;

// The problems of the shipped data that would stop a draft from being drawn: too few formations or
// managers, a formation without a defence, midfield or attack position, a position with too few
// players. Empty when drafting is sound. The start-up step stops the application with these lines.
QStringList checkDraftData(const DraftPool& pool, const squad::FormationDao& formations);

// The seeded drawer of the offline draft. The same seed, formation and pool give the same draft,
// the fallback included (its buckets are joined in ascending overall order). Every loop is bounded:
// past the random attempts it takes the first unused card of the position, then of any position.
class DraftDrawerImpl : public DraftDrawer {
public:
    static constexpr int kBandAttempts = 200;
    static constexpr int kFallbackAttempts = 200;

    // One rating band per roll; picks 0..10 roll below 20, bench picks below 23.
    struct Band {
        int low;
        int high;
    };
    static Band bandForRoll(int roll);
    static const QStringList& defenceGroup();
    static const QStringList& midfieldGroup();
    static const QStringList& attackGroup();

    DraftDrawerImpl(std::int64_t seed, DraftPoolPtr pool, squad::SBFormationPtr formation);
    ~DraftDrawerImpl() override;
    // A drawer over options drawn earlier; ids the pool no longer knows make it return none.
    static std::unique_ptr<DraftDrawerImpl> restore(const StoredDraft& stored, DraftPoolPtr pool,
                                                    squad::SBFormationPtr formation);

    void drawDraft() override;
    CardList capitans() const override { return m_capitans; }
    CardList pickOptions(int pick) const override;
    int capitanIndex(int captain) const override;
    // Five distinct managers from an unseeded source: they differ from call to call.
    std::vector<SBManagerPtr> drawManagers() override;

    std::int64_t seed() const { return m_seed; }
    const std::vector<int>& capitansIndexes() const { return m_capitansIndexes; }
    const std::vector<CardList>& draft() const { return m_draft; }
    // The drawn options in storable form (after drawDraft).
    StoredDraft stored() const;
    // How many card draws needed the fallback (kept for tests and logs).
    int fallbackDraws() const { return m_fallbackDraws; }

    cards::CardPtr drawCard(int low, int high, const QString& position, bool allowIcons, bool allowHeroes);
    std::optional<cards::CardPtr> drawFromBucket(int overall, const QString& position, bool allowIcons,
                                                 bool allowHeroes);
    cards::CardPtr drawAnyCard(const QString& position);

private:
    bool isUsed(const cards::Card& card) const;
    void markUsed(const cards::Card& card);
    cards::CardPtr firstUnused(const QString& position) const;

    std::int64_t m_seed;
    DraftPoolPtr m_pool;
    squad::SBFormationPtr m_formation;
    std::unique_ptr<base::Random> m_random;
    CardList m_capitans;
    std::vector<int> m_capitansIndexes;
    std::vector<CardList> m_draft;
    std::unordered_set<std::int64_t> m_usedCards;
    std::unordered_set<std::int64_t> m_usedPlayers;
    int m_fallbackDraws = 0;
};

// Five distinct managers drawn with `random`; fewer when the list holds fewer (never loops).
std::vector<SBManagerPtr> drawDistinctManagers(const std::vector<SBManagerPtr>& all,
                                               base::RandomGenerator& random);

// The formation choices of a draft: five distinct codes in drawing order, from an unseeded source.
class FormationDrawerImpl {
public:
    static constexpr int kChoices = 5;
    // `random` null: a fresh unseeded source.
    FormationDrawerImpl(const squad::FormationDao& formationDao, std::unique_ptr<base::Random> random = {});
    ~FormationDrawerImpl();
    // Distinct codes; all of them when the catalogue holds fewer than five.
    QStringList drawFormations();
    QStringList allFormationCodes() const;
    base::Random& random() { return *m_random; }

private:
    const squad::FormationDao& m_formationDao;
    std::unique_ptr<base::Random> m_random;
};

} // namespace zorv::draft
