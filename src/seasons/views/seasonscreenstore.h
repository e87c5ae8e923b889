#pragma once

#include "rewards/rewarditem.h"
#include "seasons/seasonrewarditem.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QObject;

namespace zorv::seasons {

struct SeasonObjectiveShow {
    QString code;
    QString name;
    QString description;
    qint64 xp = 0;
    qint64 total = 1;
    qint64 count = 0;
    bool claimed = false;
    SeasonRewardItem reward;
};

struct SeasonGroupShow {
    QString groupCode;
    QString name;
    QString description;
    qint64 xp = 0;
    SeasonRewardItem reward;
    bool claimed = false;
    std::vector<SeasonObjectiveShow> objectives;
};

// The season screens' window on the season data, the stored progress and the claims. The screens
// never write a table themselves: every claim is stored, paid and credited with its XP by the store
// in one go, so a second tap or a kill in the middle pays once.
class SeasonScreenStore {
public:
    virtual ~SeasonScreenStore() = default;

    virtual std::vector<SeasonReward> track(int season) const = 0;
    virtual std::optional<qint64> xp(int season) const = 0;
    // Claimed levels of one line; seasons with one line keep theirs apart from the two-line seasons.
    virtual std::set<std::int64_t> claimedLevels(int season, bool paid) const = 0;
    virtual bool passBought(int season) const = 0;
    virtual std::optional<qint64> mainCardId(int season) const = 0;
    virtual std::vector<SeasonGroupShow> groups(int season) const = 0;

    // Each returns true only when this call granted the claim; an earlier claim pays nothing. Const:
    // the claims live in the database, so a screen changes them through the const look-up.
    virtual bool claimLevel(int season, int level, bool paid) const = 0;
    virtual bool claimObjective(int season, const QString& code) const = 0;
    virtual bool claimGroup(int season, const QString& groupCode) const = 0;
    // Takes the coins and stores the pass together; false (nothing changed) when coins are short.
    virtual bool buyPass(int season) const = 0;

    // What the views name the rewards' packs and cards from; the seasons unit gives the game's.
    rewards::RewardServices rewards;

    // The store `screenObject` finds through the engine that made it (or one of its parents);
    // without one the stand-in.
    static const SeasonScreenStore& of(const QObject* screenObject);
    // The game's season tables, paying coins only: what a screen shown on its own (the screenshot
    // tool) reads; a claim of a pack or a card then stops with a clear message instead of paying
    // nothing.
    static const SeasonScreenStore& unwired();
};

// What the season views share. The seasons unit puts the game's store into the screen services it
// is given; tests put a fixture into their engine's set or hand it to the views they make.
class SeasonScreens {
public:
    static constexpr qint64 kSeasonPrice = 2000000;
    // What the views draw of a reward: kind ("pack", "card", "coins", "xp"), title, cardId, amount.
    // Names come from `rewards` (the store's).
    static QVariantMap rewardMap(const rewards::RewardServices& rewards, const SeasonRewardItem& reward);
    static QVariantMap rewardMap(const rewards::RewardServices& rewards, const SeasonRewardItemPtr& reward);
    // The reward item's view (RewardItemView draws it); empty for none.
    static QVariantMap rewardView(const rewards::RewardServices& rewards, const SeasonRewardItemPtr& reward);
    // What a granted objective or group claim paid, as reward views: the XP, then the reward.
    static QVariantList claimViews(const rewards::RewardServices& rewards, std::int64_t xp,
                                   const SeasonRewardItem& reward);
    static constexpr const char* kCurrentSeasonKey = "current_season";
    static bool isTwoTrack(int season) { return season >= 7; }
};

} // namespace zorv::seasons
