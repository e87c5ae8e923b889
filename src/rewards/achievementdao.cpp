/*
 * Holds the fixed table of achievements and the database access for their counters and for the
 * marks of those already shown. The table is turned once into shared, immutable `Achievement`
 * objects, each with a provider that looks up its progress when asked. Most providers read a
 * counter through `AchievementTypeProgressDao`, while coins, logos, draft challenges and the duel
 * score come from elsewhere. Marks are kept apart from counts, by achievement code and not by
 * kind. Each database call opens its own connection, so the access objects carry no state between
 * calls.
 */
#include "rewards/achievementdao.h"

#include "base/userdefaults.h"
#include "packs/packreward.h"
#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"

namespace zorv::rewards {
namespace {

// One tier of an achievement. Tiers of a kind differ in code, total and reward but measure the
// same progress: with a PACK_OPEN count of 120, the tiers of 10 and 100 are complete and that of
// 500 is not.
struct Row {
    // Must be unique across the table, since `find` returns the first match, and the display keys
    // are built from it.
    const char* code;
    AchievementType type;
    std::int64_t total;
    packs::PackReward reward;
};

using enum AchievementType;
using P = packs::PackReward;

// Two to four tiers per kind; the reward grows with the tier.
const Row kRows[] = {
    {"pack_open_10", PACK_OPEN, 10, P::PLUS_81},
    {"pack_open_100", PACK_OPEN, 100, P::PLUS_83},
    {"pack_open_500", PACK_OPEN, 500, P::PLUS_86},
    {"pack_open_1000", PACK_OPEN, 1000, P::PLUS_88},
    {"overall_90_1", OVERALL_90, 1, P::PLUS_82},
    {"overall_90_10", OVERALL_90, 10, P::PLUS_85},
    {"overall_90_50", OVERALL_90, 50, P::PLUS_88},
    {"overall_95_1", OVERALL_95, 1, P::PLUS_84},
    {"overall_95_5", OVERALL_95, 5, P::PLUS_87},
    {"overall_95_25", OVERALL_95, 25, P::PLUS_90},
    {"lightning_round_packs_1", LIGHTNING_ROUND_PACKS, 1, P::PLUS_81},
    {"lightning_round_packs_10", LIGHTNING_ROUND_PACKS, 10, P::PLUS_84},
    {"lightning_round_packs_50", LIGHTNING_ROUND_PACKS, 50, P::PLUS_87},
    {"coins_1000000", COINS, 1000000, P::PLUS_82},
    {"coins_5000000", COINS, 5000000, P::PLUS_86},
    {"coins_10000000", COINS, 10000000, P::PLUS_89},
    {"finish_sbc_1", FINISH_SBC, 1, P::PLUS_81},
    {"finish_sbc_10", FINISH_SBC, 10, P::PLUS_83},
    {"finish_sbc_50", FINISH_SBC, 50, P::PLUS_86},
    {"finish_sbc_100", FINISH_SBC, 100, P::PLUS_88},
    {"draft_challenge_1", DRAFT_CHALLENGE, 1, P::PLUS_81},
    {"draft_challenge_10", DRAFT_CHALLENGE, 10, P::PLUS_84},
    {"draft_challenge_20", DRAFT_CHALLENGE, 20, P::PLUS_87},
    {"win_draft_1", WIN_DRAFT, 1, P::PLUS_82},
    {"win_draft_10", WIN_DRAFT, 10, P::PLUS_85},
    {"win_draft_50", WIN_DRAFT, 50, P::PLUS_88},
    {"market_buy_1", MARKET_BUY, 1, P::PLUS_80},
    {"market_buy_10", MARKET_BUY, 10, P::PLUS_82},
    {"market_buy_100", MARKET_BUY, 100, P::PLUS_85},
    {"market_sell_1", MARKET_SELL, 1, P::PLUS_80},
    {"market_sell_10", MARKET_SELL, 10, P::PLUS_82},
    {"market_sell_100", MARKET_SELL, 100, P::PLUS_85},
    {"season_finished_1", SEASON_FINISHED, 1, P::PLUS_85},
    {"season_finished_3", SEASON_FINISHED, 3, P::PLUS_88},
    {"friendlies_won_1", FRIENDLIES_WON, 1, P::PLUS_81},
    {"friendlies_won_10", FRIENDLIES_WON, 10, P::PLUS_84},
    {"friendlies_won_50", FRIENDLIES_WON, 50, P::PLUS_87},
    {"draft_master_1", DRAFT_MASTER, 1, P::PLUS_83},
    {"draft_master_5", DRAFT_MASTER, 5, P::PLUS_86},
    {"draft_master_10", DRAFT_MASTER, 10, P::PLUS_89},
    {"win_tournament_1", WIN_TOURNAMENT, 1, P::PLUS_82},
    {"win_tournament_5", WIN_TOURNAMENT, 5, P::PLUS_85},
    {"win_tournament_20", WIN_TOURNAMENT, 20, P::PLUS_88},
    {"trophies_5", TROPHIES, 5, P::PLUS_83},
    {"trophies_20", TROPHIES, 20, P::PLUS_86},
    {"trophies_50", TROPHIES, 50, P::PLUS_89},
    {"world_cup_top_scorer_1", WORLD_CUP_TOP_SCORER, 1, P::PLUS_84},
    {"world_cup_top_scorer_5", WORLD_CUP_TOP_SCORER, 5, P::PLUS_87},
    {"win_world_cup_1", WIN_WORLD_CUP, 1, P::PLUS_85},
    {"win_world_cup_5", WIN_WORLD_CUP, 5, P::PLUS_88},
    {"wc_win_weak_team_1", WC_WIN_WEAK_TEAM, 1, P::PLUS_86},
    {"wc_win_weak_team_3", WC_WIN_WEAK_TEAM, 3, P::PLUS_89},
    {"fut_champions_top_100_1", FUT_CHAMPIONS_TOP_100, 1, P::PLUS_87},
    {"fut_champions_top_100_5", FUT_CHAMPIONS_TOP_100, 5, P::PLUS_90},
    {"logo_1", LOGO_QUIZ, 1, P::PLUS_81},
    {"logo_100", LOGO_QUIZ, 100, P::PLUS_83},
    {"logo_200", LOGO_QUIZ, 200, P::PLUS_85},
    {"fut_quiz_10", FUT_QUIZ, 10, P::PLUS_82},
    {"fut_quiz_20", FUT_QUIZ, 20, P::PLUS_85},
    {"memory_11_1", MEMORY_11, 1, P::PLUS_82},
    {"memory_11_10", MEMORY_11, 10, P::PLUS_85},
    {"tile_2048_1", TILE_2048, 1, P::PLUS_83},
    {"tile_2048_5", TILE_2048, 5, P::PLUS_86},
    {"pack_and_play_won_1", PACK_AND_PLAY_WON, 1, P::PLUS_82},
    {"pack_and_play_won_10", PACK_AND_PLAY_WON, 10, P::PLUS_85},
    {"cards_collection_25", CARDS_COLLECTION, 25, P::PLUS_83},
    {"cards_collection_50", CARDS_COLLECTION, 50, P::PLUS_85},
    {"cards_collection_75", CARDS_COLLECTION, 75, P::PLUS_87},
    {"full_cards_collection", CARDS_COLLECTION, 100, P::PLUS_90},
    {"squad_rating_80", SQUAD_RATING, 80, P::PLUS_82},
    {"squad_rating_85", SQUAD_RATING, 85, P::PLUS_85},
    {"squad_rating_90", SQUAD_RATING, 90, P::PLUS_88},
};

// The game's own provider wins whenever it is set, even if it returns 0; the stored setting is
// read only when there is none.
std::int64_t duelHighscore(const AchievementProviders& game) {
    if (const auto& f = game.duelHighscore) return f();
    return base::UserDefaults::standard().integer(QStringLiteral("bs_duel"));
}

// Picks the progress source by kind. A new kind that is not counted in the database needs its own
// case here, or it falls to the counter and stays at 0 until something writes one.
ProgressProviderPtr providerFor(const Row& row) {
    switch (row.type) {
    case COINS:
        return std::make_shared<CoinsProgressProvider>(row.total);
    case LOGO_QUIZ:
        return std::make_shared<FunctionProgressProvider>(
            [](const AchievementProviders& game) { return game.solvedLogos ? game.solvedLogos() : 0; },
            row.total);
    case DRAFT_CHALLENGE:
        return std::make_shared<FunctionProgressProvider>(
            [](const AchievementProviders& game) {
                // Tested at each reading and not when the provider is built, because the feature
                // may fill in or take out its function later.
                return game.completedDraftChallenges ? game.completedDraftChallenges() : 0;
            },
            row.total);
    case FUT_QUIZ:
        return std::make_shared<FunctionProgressProvider>(duelHighscore, row.total);
    default:
        // The counter is keyed by the kind's name and not by the tier's code, so "pack_open_10"
        // and "pack_open_1000" both read "PACK_OPEN".
        return std::make_shared<CounterProgressProvider>(rawValue(row.type), row.total);
    }
}

std::vector<AchievementPtr> build() {
    std::vector<AchievementPtr> out;
    for (const Row& row : kRows) {
        auto a = std::make_shared<Achievement>();
        a->code = QString::fromLatin1(row.code);
        // Tiers of a kind share one icon, such as "ach_pack_open", while the texts below are per
        // tier, such as "achievement_pack_open_10_desc".
        a->imageResId = QStringLiteral("ach_") + rawValue(row.type).toLower();
        a->name = QStringLiteral("achievement_") + a->code;
        a->description = QStringLiteral("achievement_") + a->code + QStringLiteral("_desc");
        a->reward = row.reward;
        a->progressProvider = providerFor(row);
        a->achievementType = row.type;
        out.push_back(std::move(a));
    }
    return out;
}

// The unique code keeps each counter to a single row, which the lookups and updates by code rely
// on.
const std::vector<storage::ColumnDef> columnsOf(const AchievementTypeProgressDao& d) {
    return {d.id.primaryKey(), d.code.unique(), d.count.def()};
}

} // namespace

storage::Connection AchievementTypeProgressDao::open() const {
    return storage::DatabaseUtils::openConnection(table(), columnsOf(*this));
}

// Nothing means the code has no row yet, which differs from a stored 0.
std::optional<std::int64_t> AchievementTypeProgressDao::getCount(const QString& c) const {
    auto db = open();
    return db.first(table().where(code == c), [&](const storage::Row& r) { return std::int64_t(r[count]); });
}

// For a code with no row yet, as a second row would break the unique column; `setCount` handles
// both cases.
void AchievementTypeProgressDao::insertCount(const QString& c, std::int64_t n) const {
    auto db = open();
    table().insert(db, {code.set(c), count.set(n)});
}

// Changes nothing when the code has no row.
void AchievementTypeProgressDao::updateCount(const QString& c, std::int64_t n) const {
    auto db = open();
    table().update(db, {count.set(n)}, code == c);
}

// Adds one and returns the count now stored, creating the row at 1 on the first raise.
std::int64_t AchievementTypeProgressDao::raise(const QString& c) const {
    auto db = open();
    // A raise the device refused keeps the count it had (the storage toast says so).
    std::int64_t raised = 0;
    // The read and the write belong in the same block, since the new value depends on the one just
    // read.
    const bool saved = db.writeAlone([&] {
        const auto current =
            db.first(table().where(code == c), [&](const storage::Row& r) { return std::int64_t(r[count]); });
        raised = current.value_or(0) + 1;
        if (!current)
            table().insert(db, {code.set(c), count.set(1)});
        else
            table().update(db, {count.set(raised)}, code == c);
    });
    // `raised` is set before the write is known to hold, so it counts only when saved. With 4
    // stored and the write refused it would be 5, and reading again returns 4.
    return saved ? raised : getCount(c).value_or(0);
}

void AchievementTypeProgressDao::setCount(const QString& c, std::int64_t n) const {
    auto db = open();
    db.writeAlone([&] {
        // An update that touches no row means the code is new, so the row is inserted instead.
        if (table().update(db, {count.set(n)}, code == c) == 0)
            table().insert(db, {code.set(c), count.set(n)});
    });
}

// Codes without a row are absent from the map, not present with 0.
std::map<QString, std::int64_t> AchievementTypeProgressDao::allCounts() const {
    auto db = open();
    std::map<QString, std::int64_t> out;
    db.each(table().select(), [&](const storage::Row& r) { out[r[code]] = r[count]; });
    return out;
}

std::set<QString> AchievementProgressDao::allShown() const {
    auto db = open();
    std::set<QString> out;
    db.each(table().select(), [&](const storage::Row& r) { out.insert(r[code]); });
    return out;
}

storage::Connection AchievementProgressDao::open() const {
    return storage::DatabaseUtils::openConnection(table(), {id.primaryKey(), code.unique()});
}

// The row's presence is the whole mark; there is no flag to read.
bool AchievementProgressDao::isShown(const QString& c) const {
    auto db = open();
    return table().count(db, code == c) > 0;
}

void AchievementProgressDao::markShown(const QString& c) const {
    markShownOnce(c);
}

// True only for the call that adds the mark, so a caller can show an achievement exactly when this
// returns true. A later call for the same code gets false.
bool AchievementProgressDao::markShownOnce(const QString& c) const {
    auto db = open();
    // Refused by the device, the achievement is not marked and so not shown: the next check, once
    // the device takes the mark, shows it.
    bool marked = false;
    const bool saved = db.writeAlone([&] {
        // Leaves only the block, with `marked` still false. Checking here, together with the
        // insert, also avoids a duplicate of the unique code.
        if (table().count(db, code == c) > 0) return;
        table().insert(db, {code.set(c)});
        marked = true;
    });
    // Both are needed: `saved` alone would also be true for an achievement marked before, and
    // `marked` alone would be true for a refused write.
    return saved && marked;
}

// Reads the database at every call, so a raise shows at the next check without any refresh.
std::int64_t CounterProgressProvider::getProgress(const AchievementProviders&) const {
    return AchievementTypeProgressDao().getCount(m_code).value_or(0);
}

std::int64_t CoinsProgressProvider::getProgress(const AchievementProviders&) const {
    // The committed balance is the database's: any instance reads the same one.
    return storage::GameEnvironmentData().coins();
}

// Built on first use and kept for the life of the program, in the order of `kRows`.
const std::vector<AchievementPtr>& AchievementDao::allAchievements() {
    static const std::vector<AchievementPtr> all = build();
    return all;
}

// Keeps the table's order, so the tiers come with the lowest total first. A kind without rows,
// such as GUESS_THE_PLAYER, gives an empty list.
std::vector<AchievementPtr> AchievementDao::achievementsOf(AchievementType type) {
    std::vector<AchievementPtr> out;
    for (const auto& a : allAchievements())
        if (a->achievementType == type) out.push_back(a);
    return out;
}

// Takes a tier's code such as "coins_1000000", not a kind's name; an unknown code gives null,
// which callers must check.
AchievementPtr AchievementDao::find(const QString& code) {
    for (const auto& a : allAchievements())
        if (a->code == code) return a;
    return nullptr;
}

} // namespace zorv::rewards
