#pragma once

#include "cards/card.h"
#include "cards/cardlistpresenters.h"
#include "sbc/requirement.h"
#include "worldcup/scoresmanager.h"

#include <functional>
#include <map>
#include <memory>

namespace zorv::cards {
class CardDao;
class ClubDao;
class NationDao;
struct Club;
} // namespace zorv::cards

namespace zorv::worldcup {

inline const QString kLeaguePhaseCupCode = QStringLiteral("ucl");

// Reads the shipped cup clubs (a list of {"id", "overall"}, strongest first) into one group and
// its strengths. A file that does not decode, or a row without both integers, throws
// base::RuntimeError naming the row.
void readCupTeams(const QString& path, CupManagerConfig& config);

// The built-in cup definitions by code, built on first use.
class CupManagerConfigDao {
public:
    // Kept: immutable shipped cup definitions read from the bundle; nothing installs or swaps them.
    static const CupManagerConfigDao& shared();
    explicit CupManagerConfigDao(std::map<QString, CupManagerConfig> tournaments)
        : m_tournaments(std::move(tournaments)) {}
    // The league-phase cup over the shipped clubs file.
    static CupManagerConfig leaguePhaseCup();
    // The definition of a code of the table; any other code stops the application.
    const CupManagerConfig& configFor(const QString& code) const;
    const std::map<QString, CupManagerConfig>& tournaments() const { return m_tournaments; }

private:
    std::map<QString, CupManagerConfig> m_tournaments;
};

// The clubs of the first group that a player may choose, in its order; 393 and 325 are never
// offered. An id the club catalogue lacks stops the application.
std::vector<std::shared_ptr<const cards::Club>> getSelectableClubs(const CupManagerConfig& config,
                                                                   const cards::ClubDao& clubs);

// The image of a trophy position of a cup (third place has none).
QString trophyImage(const CupManagerConfig& config, std::int64_t position);

// Team names from the nation or the club catalogue.
class TeamNameLocalizer : public NameLocalizer {
public:
    TeamNameLocalizer(bool forNations, const cards::ClubDao& clubs, const cards::NationDao& nations)
        : m_forNations(forNations)
        , m_clubs(clubs)
        , m_nations(nations) {}
    QString name(std::int64_t teamId) const override;
    QString localizedName(std::int64_t teamId) const override;
    QString code(std::int64_t teamId) const override;

private:
    const cards::Club& club(std::int64_t teamId) const;
    QString nationName(std::int64_t teamId) const;
    bool m_forNations;
    const cards::ClubDao& m_clubs;
    const cards::NationDao& m_nations;
};

// A cup team rated from the catalogue's regular men's cards.
class WCChooseTeamPresenter {
public:
    static constexpr std::int64_t kNeverShownCardId = 617332;
    explicit WCChooseTeamPresenter(const cards::CardDao& cards)
        : m_cards(cards) {}
    // The team's cards, best first.
    std::vector<cards::CardPtr> teamCards(bool forNations, std::int64_t teamId) const;
    int playerCount(bool forNations, std::int64_t teamId) const;
    int teamOverall(bool forNations, std::int64_t teamId) const;
    int teamLevel(bool forNations, std::int64_t teamId) const;
    // The second best, the best, the third best: the best card in the middle.
    std::vector<cards::CardPtr> showcaseCards(bool forNations, std::int64_t teamId) const;

private:
    const cards::CardDao& m_cards;
};

// Whether a card plays for a cup team: men's cards of its nation or club only.
bool isCardOfTeam(bool forNations, const cards::Card& card, std::int64_t teamId);

// The states of my cards before my next match, read when a squad is checked.
using PlayerStatuses = std::function<std::map<std::int64_t, PlayerStatus>()>;

// No injured starter.
class WCHealthyRequirements : public sbc::SBCRequirement {
public:
    explicit WCHealthyRequirements(PlayerStatuses statuses)
        : m_statuses(std::move(statuses)) {}
    QString description(const squad::SquadBuilder* squad) const override;
    bool isFulfilled(const squad::SquadBuilder& squad) const override;

private:
    PlayerStatuses m_statuses;
};

// No starter suspended by two yellow cards or a red one.
class WCNoSuspensionRequirements : public sbc::SBCRequirement {
public:
    explicit WCNoSuspensionRequirements(PlayerStatuses statuses)
        : m_statuses(std::move(statuses)) {}
    QString description(const squad::SquadBuilder* squad) const override;
    bool isFulfilled(const squad::SquadBuilder& squad) const override;

private:
    PlayerStatuses m_statuses;
};

// The catalogue cards of one cup team for the card picker (women's cards included); loading owned
// copies does not exist here and stops the application.
class NationCardsPresenter : public cards::MyCardsPresenter {
public:
    NationCardsPresenter(const cards::CardDao& cards, std::int64_t teamId, bool forNations, bool copa = false)
        : copa(copa)
        , teamId(teamId)
        , forNations(forNations)
        , m_cards(cards) {}
    void setFavorite(const cards::InventoryCardPtr& copy, bool favorite) override;
    void sellCard(const cards::InventoryCardPtr& copy) override;
    std::vector<cards::CardPtr> catalogueCards() const override;
    std::vector<cards::InventoryCardPtr> loadCards() const override;
    std::vector<cards::CardPtr> choosableCards() const override { return catalogueCards(); }
    bool showsOwnedCards() const override { return false; }
    bool offersCardActions() const override { return false; }
    bool withProValue() const override { return false; }

    bool copa;
    std::int64_t teamId;
    bool forNations;

private:
    const cards::CardDao& m_cards;
};

} // namespace zorv::worldcup
