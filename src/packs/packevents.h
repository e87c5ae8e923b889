#pragma once

// The narrow interfaces through which the packs module reaches features built above it (season
// objectives, achievements, the leaderboard, the coin balance, the app state, the content toasts
// and the downloaded challenges, objectives and evolutions). AppManager wires the real services to
// them; every pointer may stay empty, in which case the report is skipped.

#include "base/userdefaults.h"
#include "cards/card.h"
#include "packs/additionalcontent.h"
#include "storage/stateservice.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zorv::packs {

class PackInfo;

// Season objectives and the pro-player task of an opened pack (the root posts it to the event hub).
class PackObjectivesSink {
public:
    virtual ~PackObjectivesSink() = default;
    virtual void packOpened(const PackInfo& result) = 0;
};

// The pack achievements, counted from the pack's best card.
class PackAchievementsSink {
public:
    virtual ~PackAchievementsSink() = default;
    virtual void packOpened(const cards::Card& bestCard) = 0;
};

// A score sent to a leaderboard; the completion gets the error text, or nothing on success.
class LeaderboardReporter {
public:
    virtual ~LeaderboardReporter() = default;
    virtual void reportScore(const QString& leaderboardId, std::int64_t value,
                             std::function<void(std::optional<QString> error)> completion) = 0;
};

struct PackEvents {
    PackObjectivesSink* objectives = nullptr;
    PackAchievementsSink* achievements = nullptr;
    LeaderboardReporter* leaderboard = nullptr;
};

// The player's coin balance. `spendCoins` runs inside the caller's unit of work and throws
// storage::LedgerError when the balance is short, which refuses that unit.
class CoinWallet {
public:
    virtual ~CoinWallet() = default;
    virtual std::int64_t coins() const = 0;
    virtual void spendCoins(std::int64_t amount) = 0;
};

// What the card service keeps in the app state: the stored best pack (card ids, negative club ids
// for badges), the opened-pack count and the all-names switch.
class CardServiceState {
public:
    virtual ~CardServiceState() = default;
    virtual QList<qint64> bestPackConv() const = 0;
    virtual void setBestPackConv(const QList<qint64>& entries) = 0;
    virtual std::int64_t openedPacks() const = 0;
    // Counts one opening inside the unit of work that opens the pack.
    virtual void countOpenedPack() = 0;
    virtual bool allTrueNames() const = 0;
};

// The best pack and the all-names switch in a defaults store ("best_pack_conv", "true_names");
// the opened-pack count in the game database's counters (moved in from "opened_packs").
class DefaultsCardServiceState : public CardServiceState {
public:
    explicit DefaultsCardServiceState(base::UserDefaults& defaults)
        : m_defaults(defaults) {}
    QList<qint64> bestPackConv() const override {
        return m_defaults.integerList(QStringLiteral("best_pack_conv"));
    }
    void setBestPackConv(const QList<qint64>& entries) override {
        m_defaults.setIntegerList(QStringLiteral("best_pack_conv"), entries);
    }
    std::int64_t openedPacks() const override { return storage::StateService(m_defaults).openedPacks(); }
    void countOpenedPack() override { storage::StateService(m_defaults).incrementOpenedPacks(); }
    bool allTrueNames() const override { return m_defaults.boolean(QStringLiteral("true_names")); }

private:
    base::UserDefaults& m_defaults;
};

// The receivers of a content package's challenges, objective groups and evolutions. `check` throws
// ContentError (RuntimeError) for what its feature cannot build and changes nothing; `add` is
// called only after every check of the whole answer has passed.
class ContentChallengesSink {
public:
    virtual ~ContentChallengesSink() = default;
    virtual void check(const std::vector<AdditionalSBC>& sbcs) = 0;
    virtual void add(const std::vector<AdditionalSBC>& sbcs) = 0;
};

class ContentObjectivesSink {
public:
    virtual ~ContentObjectivesSink() = default;
    virtual void check(std::int64_t seasonNum, const std::vector<AdditionalObjective>& groups) = 0;
    // Groups deduplicated by code (the later one kept), to go in front of the season's groups.
    virtual void add(std::int64_t seasonNum, const std::vector<AdditionalObjective>& groups) = 0;
};

class ContentEvolutionsSink {
public:
    virtual ~ContentEvolutionsSink() = default;
    virtual void check(const nlohmann::json& evolutionGroups) = 0;
    virtual void add(const nlohmann::json& evolutionGroups) = 0;
};

// The top toasts announcing imported content (the app-wide toast object).
class ContentToasts {
public:
    virtual ~ContentToasts() = default;
    // Up to three cards each; a shorter list leaves the other fields as they are.
    virtual void setNewCards(const std::vector<cards::CardPtr>& cards) = 0;
    virtual void setChallengeCards(const std::vector<cards::CardPtr>& cards) = 0;
    virtual void setObjectiveCards(const std::vector<cards::CardPtr>& cards) = 0;
    virtual void showTopToast() = 0;
    virtual void showTopSBCToast() = 0;
    virtual void showTopObjsToast() = 0;
    virtual void showEvoToast() = 0;
};

} // namespace zorv::packs
