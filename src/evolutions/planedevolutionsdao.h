#pragma once

#include "storage/table.h"

#include <QString>

#include <functional>
#include <vector>

namespace zorv::storage {
class Connection;
}

namespace zorv::evolutions {

// A chain of evolutions planned for a catalogue card (owned or not).
class PlannedEvolution {
public:
    std::int64_t id = 0;
    std::int64_t cardId = 0;
    std::vector<std::int64_t> evolutionIds;

    // "12,7,305".
    static QString encodeEvolutionIds(const std::vector<std::int64_t>& ids);
    // Pieces that are no decimal number are left out.
    static std::vector<std::int64_t> decodeEvolutionIds(const QString& text);
    bool operator==(const PlannedEvolution&) const = default;
};

// The table "PlanedEvolutionsDao_Conv" of saved plans. Its key is a plain integer key (the id of a
// deleted last row is given again, as stored data expects).
class PlanedEvolutionsDao {
public:
    // Tells whether the catalogue holds a card id; plans of other cards are not listed (and kept).
    using CardKnown = std::function<bool(std::int64_t cardId)>;
    explicit PlanedEvolutionsDao(CardKnown cardKnown = {})
        : m_cardKnown(std::move(cardKnown)) {}
    virtual ~PlanedEvolutionsDao() = default;

    virtual std::vector<PlannedEvolution> loadAll();
    // An id named twice is kept once, at its first place; an empty plan is not stored.
    virtual void insertPlan(std::int64_t cardId, const std::vector<std::int64_t>& evolutionIds);
    virtual void deletePlan(std::int64_t planId);

    storage::Column<qint64> id{"id"};
    storage::Column<QString> evoIds{"evoIds"};
    storage::Column<qint64> cardId{"cardId"};

private:
    storage::Table table() const { return storage::Table("PlanedEvolutionsDao_Conv"); }
    storage::Connection open();
    CardKnown m_cardKnown;
};

} // namespace zorv::evolutions
