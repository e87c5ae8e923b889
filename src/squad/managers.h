#pragma once

#include "cards/cardtype.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace zorv::base {
class RandomGenerator;
}
namespace zorv::cards {
struct League;
struct Nation;
class LeagueDao;
class NationDao;
} // namespace zorv::cards

namespace zorv::squad {

// A manager card: one more member for its nation's and its league's chemistry rows. Managers are
// the same manager when their ids agree.
class SBManager {
public:
    SBManager(std::int64_t id, QString name, std::int64_t nationId, std::int64_t leagueId,
              cards::CardType cardType)
        : m_id(id)
        , m_name(std::move(name))
        , m_nationId(nationId)
        , m_leagueId(leagueId)
        , m_cardType(cardType) {}

    std::int64_t id() const { return m_id; }
    const QString& name() const { return m_name; }
    std::int64_t nationId() const { return m_nationId; }
    std::int64_t leagueId() const { return m_leagueId; }
    cards::CardType cardType() const { return m_cardType; }
    cards::CardType getCardType() const { return m_cardType; }

    // The catalogue records; an id the catalogue lacks stops the application.
    const cards::League& league(const cards::LeagueDao& leagues) const;
    const cards::Nation& nation(const cards::NationDao& nations) const;

    bool operator==(const SBManager& other) const { return m_id == other.m_id; }
    std::size_t hashValue() const { return std::hash<std::int64_t>()(m_id); }

private:
    std::int64_t m_id;
    QString m_name;
    std::int64_t m_nationId;
    std::int64_t m_leagueId;
    cards::CardType m_cardType;
};

using SBManagerPtr = std::shared_ptr<const SBManager>;

// The managers built into the game, in their fixed order, made on first use.
class ManagersDao {
public:
    ManagersDao() = delete;
    static const std::vector<SBManagerPtr>& allManagers();
    // Null for an id the list lacks.
    static SBManagerPtr findManager(std::int64_t id);
    // Five distinct managers for a draft to choose from; the order carries no meaning.
    static std::vector<SBManagerPtr> drawManagers(base::RandomGenerator& random);
};

} // namespace zorv::squad
