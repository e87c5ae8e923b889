#pragma once

#include "screentest.h"
#include "seasons/views/seasonscreenstore.h"
#include "storage/gameenvironmentdata.h"

#include <map>

namespace zorv::seasons::fixture {

inline SeasonRewardItem pack(const QString& code) {
    return SeasonRewardItem::pack(code);
}
inline SeasonRewardItem coins(qint64 amount) {
    return SeasonRewardItem::coinsOf(amount);
}
inline SeasonRewardItem card(qint64 id) {
    return SeasonRewardItem::card(id);
}

// A small season world in memory: three-level tracks, one group of two objectives, and a ledger
// of what every claim paid, so a test sees a double payment at once.
class FixtureSeasonStore : public SeasonScreenStore {
public:
    FixtureSeasonStore() {
        SeasonGroupShow g;
        g.groupCode = QStringLiteral("g_first");
        g.name = QStringLiteral("First steps");
        g.description = QStringLiteral("Open packs and win matches");
        g.xp = 2000;
        g.reward = card(300125);
        g.objectives = {{QStringLiteral("o_packs"), QStringLiteral("Open 5 packs"),
                         QStringLiteral("Open packs"), 1000, 5, 0, false, pack(QStringLiteral("gold"))},
                        {QStringLiteral("o_wins"), QStringLiteral("Win 3 matches"),
                         QStringLiteral("Win matches"), 500, 3, 0, false, coins(5000)}};
        for (int s = 1; s <= 8; ++s)
            groupsBySeason[s] = {g};
    }

    std::vector<SeasonReward> track(int season) const override {
        const bool two = SeasonScreens::isTwoTrack(season);
        std::vector<SeasonReward> t;
        const qint64 thresholds[] = {300, 1100, 2100};
        for (int i = 0; i < 3; ++i)
            t.emplace_back(thresholds[i], makeReward(i == 1 ? coins(5000) : pack(QStringLiteral("gold"))),
                           two ? makeReward(i == 2 ? card(300125) : pack(QStringLiteral("86+"))) : nullptr);
        return t;
    }
    std::optional<qint64> xp(int season) const override {
        auto it = xpBySeason.find(season);
        return it == xpBySeason.end() ? std::nullopt : std::optional(it->second);
    }
    std::set<std::int64_t> claimedLevels(int season, bool paid) const override {
        auto it = claims.find({season, paid});
        return it == claims.end() ? std::set<std::int64_t>{} : it->second;
    }
    bool passBought(int season) const override { return passes.count(season) > 0; }
    std::optional<qint64> mainCardId(int season) const override {
        return season == 1 ? std::optional<qint64>(300125) : std::nullopt;
    }
    std::vector<SeasonGroupShow> groups(int season) const override { return groupsBySeason.at(season); }

    bool claimLevel(int season, int level, bool paid) const override {
        if (!claims[{season, paid}].insert(level).second) return false;
        ++payouts;
        return true;
    }
    bool claimObjective(int season, const QString& code) const override {
        for (auto& g : groupsBySeason[season])
            for (auto& o : g.objectives)
                if (o.code == code) {
                    if (o.claimed) return false;
                    o.claimed = true;
                    xpBySeason[season] += o.xp;
                    ++payouts;
                    return true;
                }
        return false;
    }
    bool claimGroup(int season, const QString& groupCode) const override {
        for (auto& g : groupsBySeason[season])
            if (g.groupCode == groupCode) {
                if (g.claimed) return false;
                g.claimed = true;
                xpBySeason[season] += g.xp;
                ++payouts;
                return true;
            }
        return false;
    }
    bool buyPass(int season) const override {
        auto& env = wallet;
        if (passes.count(season) || env.coins() < SeasonScreens::kSeasonPrice) return false;
        passes.insert(season);
        env.setCoins(env.coins() - SeasonScreens::kSeasonPrice);
        return true;
    }

    // The balance the pass is paid from. The claims are the fixture's own "database": the screens
    // change them through the const look-up, as they change the game's tables.
    mutable storage::GameEnvironmentData wallet;
    mutable std::map<int, qint64> xpBySeason;
    mutable std::map<std::pair<int, bool>, std::set<std::int64_t>> claims;
    mutable std::set<int> passes;
    mutable std::map<int, std::vector<SeasonGroupShow>> groupsBySeason;
    mutable int payouts = 0;
};

// The titles of the top bars the player sees: those of bars drawn on top at their title's middle
// (a title draws through its shadow, so what is drawn there belongs to the bar), not those covered
// by another screen.
inline QStringList seenBarTitles(test::ScreenHarness& harness) {
    QStringList titles;
    for (QQuickItem* title : test::findItems(harness.window().contentItem(), "barTitle", true)) {
        QQuickItem* bar = title->parentItem();
        for (QQuickItem* top = harness.topItemAt(test::sceneRect(title).center()); top;
             top = top->parentItem())
            if (top == bar) {
                titles << title->property("text").toString();
                break;
            }
    }
    return titles;
}

} // namespace zorv::seasons::fixture
