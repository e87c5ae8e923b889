// Content check C16: the season tables name only codes that are unique and packs and cards the
// shipped catalogues hold, so no claim can pay a reward that does not exist.
#include "cards/carddao.h"
#include "cards/cardpresentation.h"
#include "cards/catalogue.h"
#include "packs/packdao.h"
#include "seasons/dailyobjectives.h"
#include "seasons/seasonsservice.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace zorv;
using seasons::SeasonRewardItem;
using seasons::SeasonsService;

namespace {

// The pack DAO starts without the shipped packs and is filled in the constructor, so lookups work
// as soon as the object exists.
struct Shipped {
    cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::loadOrStop();
    packs::PackDao packs;
    Shipped() { packs.initWithList(packs::PackDao::createPacks()); }
};

// Built on the first call and then shared, so the catalogues load once however many rewards are
// looked up.
Shipped& shipped() {
    static Shipped s;
    return s;
}

// Every reward of the eight seasons' groups (daily groups of one day included) and tracks.
std::vector<std::pair<std::string, SeasonRewardItem>> everyReward() {
    // Pairs a label for failure messages with a copy of the reward. The copy matters: the service
    // that hands out the groups is local and gone when the list is returned.
    std::vector<std::pair<std::string, SeasonRewardItem>> out;
    SeasonsService service;
    for (int s = 1; s <= SeasonsService::kSeasonCount; ++s) {
        const std::string season = "season " + std::to_string(s);
        for (const auto& g : service.objectiveGroups(s, 900)) {
            out.emplace_back(season + " group " + g->groupCode.toStdString(), *g->rewardItem);
            for (const auto& o : g->objectives)
                out.emplace_back(season + " objective " + o->code.toStdString(), *o->rewardItem);
        }
        int level = 0;
        for (const auto& entry : SeasonsService::seasonRewards(s)) {
            // Raised before use, so labels start at level 1, as level claims do.
            ++level;
            out.emplace_back(season + " level " + std::to_string(level), *entry.rewardItem);
            if (entry.rewardItemPaid)
                out.emplace_back(season + " paid level " + std::to_string(level), *entry.rewardItemPaid);
        }
    }
    return out;
}

} // namespace

TEST(SeasonContent, EverySeasonAndTrackRewardResolves) {
    for (const auto& [where, reward] : everyReward()) {
        SCOPED_TRACE(where);
        switch (reward.kind) {
        case SeasonRewardItem::Kind::Pack:
            EXPECT_TRUE(shipped().packs.getPack(reward.packCode))
                << "unknown pack " << reward.packCode.toStdString();
            break;
        case SeasonRewardItem::Kind::Card: {
            const auto card = shipped().catalogue.cardDao->cardLookup(reward.cardId);
            // ASSERT rather than EXPECT, because the next check dereferences the card. It also
            // ends the whole test, so rewards after an unknown card are not examined in that run,
            // while the other failures let the loop go on.
            ASSERT_TRUE(card) << "unknown card " << reward.cardId;
            EXPECT_TRUE(cards::hasBuiltInPresentation(card->cardType))
                << "card " << reward.cardId << " has no look";
            break;
        }
        case SeasonRewardItem::Kind::Coins:
            EXPECT_GT(reward.coins, 0);
            break;
        case SeasonRewardItem::Kind::XP:
            // XP is a field of its own beside the reward in objectives and groups, so a reward
            // item of this kind in a table counts as a mistake.
            ADD_FAILURE() << "no table pays XP as a reward";
            break;
        }
    }
    // These card ids come from separate lists of the service, so the loop over rewards does not
    // cover them.
    for (const auto id : SeasonsService::seasonCardIds())
        EXPECT_TRUE(shipped().catalogue.cardDao->cardLookup(id)) << "season card " << id;
    for (int s = 1; s <= 8; ++s)
        EXPECT_TRUE(shipped().catalogue.cardDao->cardLookup(SeasonsService::seasonMainCardId(s)))
            << "main card " << s;
}

TEST(SeasonContent, SeasonCodesAreUniqueAcrossSeasonsAndDays) {
    // Kept across all seasons and both days, so a code reused in another season fails as well as
    // one repeated within a group.
    QSet<QString> seen;
    SeasonsService service;
    for (int s = 1; s <= SeasonsService::kSeasonCount; ++s) {
        for (const std::int64_t day : {900, 901}) {
            for (const auto& g : service.objectiveGroups(s, day)) {
                // Group and objective codes go into the same set, so a group may not share a code
                // with an objective either.
                QStringList codes{g->groupCode};
                for (const auto& o : g->objectives)
                    codes << o->code;
                for (const auto& code : codes) {
                    // A built-in group is listed again on the second day; the daily ones are new.
                    if (day == 901 && SeasonsService::builtInCodes().contains(code)) continue;
                    // A daily code seen on day 900 and again on 901 fails here; a built-in one was
                    // recorded on day 900 and is skipped on 901.
                    EXPECT_FALSE(seen.contains(code)) << code.toStdString();
                    seen.insert(code);
                }
            }
        }
    }
}
