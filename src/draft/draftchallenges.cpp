/*
 * Joins compiled-in challenge rows with card pools read from JSON, records which challenges were
 * completed, and derives level progress from both. The joined table is built once and its objects
 * are shared, so getChallenges() hands out pointers into it and writes each challenge's place in
 * its level there. Completions are stored as level and position pairs; that position is the same
 * number, which ties the database rows to the table order. The score builders at the end combine
 * the two sides.
 */
#include "draft/draftchallenges.h"

#include "base/fatal.h"
#include "base/paths.h"
#include "base/runtimeerror.h"
#include "cards/carddao.h"
#include "draft/draftlines.h"
#include "squad/formation.h"
#include "storage/databaseutils.h"
#include "storage/table.h"

#include <QFile>

#include <nlohmann/json.hpp>

#include <map>

namespace zorv::draft {

// Initialisers follow the declaration order of the members, not that of the parameters. `number`
// stays empty until getChallenges() lists the challenge.
DraftChallenge::DraftChallenge(QString name_, QString formation_, std::int64_t seed_, int overall_,
                               std::vector<std::int64_t> players_, DraftPrize rewardItem_)
    : name(std::move(name_))
    , seed(seed_)
    , players(std::move(players_))
    , overall(overall_)
    , formation(std::move(formation_))
    , rewardItem(std::move(rewardItem_)) {}

namespace {

// `name` is also the key that finds the pool in the JSON file, so it must match the entry there
// exactly. Moving a row changes its level and position, and completions already stored would then
// point at another challenge.
struct Row {
    const char* name;
    std::int64_t seed;
    int overall;
    const char* formation;
    const char* pack; // null: the card reward
};

// The rows in table order: level = index / 10 + 1, position = index % 10.
const Row kRows[] = {
    {"challenge_winners", 123, 124, "4-2-3-1 (2)", "84+"},
    {"challenge_flashback", 288, 124, "4-1-4-1", "pick_wildcard_3"},
    {"challenge_team_of_the_week", 106, 125, "4-5-1", "all_82"},
    {"challenge_penalty_kick", 304, 124, "5-2-1-2", "players_silver_100"},
    {"challenge_iconic_defence", 231, 124, "4-1-3-2", "85+"},
    {"challenge_extra_time", 241, 124, "4-3-3 (3)", "pick_globe_3"},
    {"challenge_all_attack", 422, 124, "3-4-2-1", "86+"},
    {"challenge_hero", 147, 124, "4-1-3-2", "pick_thunderstruck_3"},
    {"challenge_the_champions", 384, 124, "4-4-2", "pick4"},
    {"challenge_goat", 72, 125, "4-3-3 (2)", "badges_100"},
    {"challenge_defence", 74, 125, "4-3-3 (4)", "pick_succession_3"},
    {"challenge_corner", 184, 125, "4-3-3 (2)", "87+"},
    {"challenge_quorter_finals", 298, 125, "4-3-3 (4)", "pick_numerofut_3"},
    {"challenge_pure_skill", 339, 125, "3-4-3", "jumbo_gold"},
    {"challenge_master_class", 366, 125, "3-4-2-1", "88+"},
    {"challenge_nominees", 433, 125, "4-3-1-2", "pick5"},
    {"challenge_semi_final", 463, 125, "4-3-3", "89+"},
    {"challenge_joker", 488, 125, "4-2-4", "donthave"},
    {"challenge_stars", 493, 125, "4-3-3 (3)", "90+"},
    {"challenge_final", 310, 126, "3-4-2-1", nullptr},
};
// Paid by the row whose pack is null; check() looks the id up in the card catalogue.
constexpr std::int64_t kFinalRewardCard = 320587;

// An empty path and a file that cannot be opened end the same way, because no draft challenge can
// be built without its pool.
QByteArray readShippedPools() {
    const QString path =
        base::Paths::bundleResource(QStringLiteral("draft_challenges"), QStringLiteral("json"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        base::fatalStop("Zorv_Games_25/LevelDraftDao: cannot read draft_challenges.json");
    return file.readAll();
}

} // namespace

// The rows decide what the table holds and in which order: a pool that no row names is ignored,
// while a row without a pool throws. If the file repeats a name, the later entry replaces the
// earlier one.
std::vector<DraftChallengePtr> DraftChallengeTable::build(const QByteArray& poolsJson) {
    std::map<std::string, std::vector<std::int64_t>> pools;
    // Syntax errors, absent keys and values of the wrong type all derive from this one exception
    // class, so a single catch turns them into a RuntimeError.
    try {
        const auto doc = nlohmann::json::parse(poolsJson.toStdString());
        for (const auto& entry : doc.at("challenges"))
            pools[entry.at("name").get<std::string>()] = entry.at("players").get<std::vector<std::int64_t>>();
    } catch (const nlohmann::json::exception& e) {
        throw base::RuntimeError(std::string("error: draft challenge pools: ") + e.what());
    }
    std::vector<DraftChallengePtr> table;
    for (const Row& row : kRows) {
        const auto it = pools.find(row.name);
        if (it == pools.end()) throw base::RuntimeError(std::string("error: no pool for ") + row.name);
        const DraftPrize reward = row.pack ? DraftPrize::pack(QString::fromLatin1(row.pack))
                                           : DraftPrize::card(kFinalRewardCard, false);
        table.push_back(std::make_shared<DraftChallenge>(QString::fromLatin1(row.name),
                                                         QString::fromLatin1(row.formation), row.seed,
                                                         row.overall, it->second, reward));
    }
    return table;
}

const std::vector<DraftChallengePtr>& DraftChallengeTable::shared() {
    // A function-local static is initialised once, even with several threads. The exception is
    // turned into a stop inside the initialiser, since one that escaped would leave the table
    // unbuilt and the next call would try again.
    static const std::vector<DraftChallengePtr> table = [] {
        try {
            return build(readShippedPools());
        } catch (const base::RuntimeError& e) {
            base::fatalStop(std::string("Zorv_Games_25/LevelDraftDao: ") + e.what());
        }
    }();
    return table;
}

// Collects problems instead of stopping at the first, so one run can report several challenges.
QStringList DraftChallengeTable::check(const std::vector<DraftChallengePtr>& table,
                                       const cards::CardLookupProvider& cardDao,
                                       const squad::FormationDao& formations) {
    QStringList problems;
    for (const auto& c : table) {
        // The size comes first because the list is about to be read as a full drawer layout. A
        // pool of the wrong size gets this one message and its other tests are skipped.
        if (c->players.size() != static_cast<size_t>(OneDraftDrawer::kFields)) {
            problems << QStringLiteral("%1: pool of %2 ids").arg(c->name).arg(c->players.size());
            continue;
        }
        if (!formations.find(c->formation))
            problems << QStringLiteral("%1: unknown formation %2").arg(c->name, c->formation);
        for (const auto& p : checkOffer(OneDraftDrawer::fromList(c->players), cardDao))
            problems << c->name + QStringLiteral(": ") + p;
        if (c->rewardItem.kind == DraftPrize::Kind::Card && !cardDao.cardLookup(c->rewardItem.cardId))
            problems << QStringLiteral("%1: unknown reward card").arg(c->name);
    }
    return problems;
}

std::vector<DraftChallengePtr> LevelDraftDao::getChallenges(int level) {
    return getChallenges(DraftChallengeTable::shared(), level);
}

std::vector<DraftChallengePtr> LevelDraftDao::getChallenges(const std::vector<DraftChallengePtr>& table,
                                                            int level) {
    // The range test runs first, so the product cast to size_t is positive. Level 2 needs 2 * 10 =
    // 20 entries.
    if (level < 1 || level > DraftChallengeTable::kLevels ||
        table.size() < static_cast<size_t>(level * DraftChallengeTable::kPerLevel))
        base::fatalStop("Zorv_Games_25/LevelDraftDao: no draft challenge level " + std::to_string(level));
    std::vector<DraftChallengePtr> out;
    for (int i = 0; i < DraftChallengeTable::kPerLevel; ++i) {
        // Level 2 starts at (2 - 1) * 10 = 10 and so covers entries 10 to 19.
        const auto& c = table[static_cast<size_t>((level - 1) * DraftChallengeTable::kPerLevel + i)];
        // Written into the shared object, so other holders of the pointer see it too. Repeated
        // calls with the same table store the same value.
        c->number = i;
        out.push_back(c);
    }
    return out;
}

std::vector<DBCLevel> DBCLevelManager::levels() {
    return {{1, 0}, {2, 9}};
}

namespace {
storage::Table challengesTable() {
    return storage::Table("Challenges_Conv");
}
const storage::Column<qint64> kId{"id"};
const storage::Column<qint64> kLevel{"level"};
const storage::Column<qint64> kPosition{"position"};

// Runs the body under a label made of the DAO's name and the caller's __LINE__, so an error can be
// traced to its call. decltype(auto) passes the body's result on unchanged, be it a connection, a
// set or nothing.
template <typename F> decltype(auto) guarded(int line, F&& body) {
    return storage::guardedOperation("DBCChallengesDao:" + std::to_string(line), std::forward<F>(body));
}

storage::Connection openChallenges() {
    return guarded(__LINE__, [] {
        return storage::DatabaseUtils::openConnection(challengesTable(),
                                                      {kId.primaryKey(), kLevel.def(), kPosition.def()});
    });
}
} // namespace

// Inserts without looking for an earlier row, so finishing a challenge twice adds a second one;
// getCompletedPositions() absorbs it.
void DBCChallangesDao::addCompleted(int level, int position) {
    auto db = openChallenges();
    guarded(__LINE__, [&] { challengesTable().insert(db, {kLevel.set(level), kPosition.set(position)}); });
}

// The set drops repeated rows: positions 3, 3 and 7 give {3, 7}. Its size therefore counts
// distinct challenges, which the level scores depend on.
std::set<int> DBCChallangesDao::getCompletedPositions(int level) {
    auto db = openChallenges();
    return guarded(__LINE__, [&] {
        std::set<int> out;
        for (qint64 p : db.map(challengesTable().where(kLevel == static_cast<qint64>(level)),
                               [&](const storage::Row& row) { return row[kPosition]; }))
            out.insert(static_cast<int>(p));
        return out;
    });
}

// Number 4 of level 2 gives "dbc_2_4". Without a challenge or a number, the last part is 0.
QString DBCChallengeScore::squadCode(int level) const {
    return QStringLiteral("dbc_%1_%2")
        .arg(level)
        .arg(challenge && challenge->number ? *challenge->number : 0);
}

std::vector<DBCLevelScore> buildLevelScores(DBCChallangesDao& dao) {
    std::vector<DBCLevelScore> scores;
    int total = 0;
    for (const auto& level : DBCLevelManager::levels()) {
        const int number = level.levelNumber.value_or(1);
        const auto done = dao.getCompletedPositions(number);
        // Added before the threshold is worked out, so a level's own completions help to open it.
        // With 6 done in level 1 and none in level 2, level 2 still needs 9 - 6 = 3; with 7 and 2
        // it needs 0.
        total += static_cast<int>(done.size());
        const auto challenges = LevelDraftDao::getChallenges(number);
        DBCLevelScore s;
        s.levelNumber = number;
        s.allChallenges = static_cast<int>(challenges.size());
        s.challengesCompleted = static_cast<int>(done.size());
        s.challengesToUnlock = std::max(0, level.challengesToUnlock - total);
        scores.push_back(s);
    }
    return scores;
}

// Dereferences `number` without a test, relying on getChallenges() having just set it.
std::vector<DBCChallengeScore> buildChallengeScores(DBCChallangesDao& dao, int level) {
    const auto done = dao.getCompletedPositions(level);
    std::vector<DBCChallengeScore> out;
    for (const auto& c : LevelDraftDao::getChallenges(level))
        out.push_back({done.count(*c->number) != 0, c});
    return out;
}

} // namespace zorv::draft
