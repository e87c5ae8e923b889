// The typed layer against hand-written SQLiteCpp on the same work: how much the column
// expressions, the bound-value variants and the row lookups by name cost.
#include "storage/connection.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zorv::storage;

namespace {

// The typed benchmarks and fill share this table description. BM_RawInsert spells out its own
// CREATE TABLE, so a change to the columns has to be made there too.
const Table kCards("Cards");
const Column<qint64> kId("id");
const Column<qint64> kCardId("cardId");
const Column<QString> kCode("code");
const Column<bool> kTradable("tradable");

// The directory is declared first because the path is made from it. Each benchmark has its own, so
// no rows carry over between them.
struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath("bench.sqlite3");
};

// Writes all rows in one transaction, with every even one tradable: 1000 rows give 500 that the
// select benchmarks will match.
void fill(Connection& db, int rows) {
    kCards.createIfAbsent(db, {kId.primaryKey(), kCardId.def(), kCode.def(), kTradable.withDefault(true)});
    db.transaction([&] {
        for (int i = 0; i < rows; ++i)
            kCards.insert(db, {kCardId.set(i), kCode.set(QStringLiteral("GOLD")), kTradable.set(i % 2 == 0)});
    });
}

void BM_TypedInsert(benchmark::State& state) {
    Fixture f;
    Connection db(f.path);
    kCards.createIfAbsent(db, {kId.primaryKey(), kCardId.def(), kCode.def(), kTradable.withDefault(true)});
    qint64 i = 0;
    // One transaction around the whole loop keeps the cost of a commit per row out of the result;
    // the raw version does the same.
    db.raw().exec("BEGIN");
    for (auto _ : state)
        kCards.insert(db, {kCardId.set(++i), kCode.set(QStringLiteral("GOLD")), kTradable.set(true)});
    db.raw().exec("COMMIT");
    state.SetItemsProcessed(state.iterations());
}

void BM_RawInsert(benchmark::State& state) {
    Fixture f;
    SQLite::Database db(f.path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(
        "CREATE TABLE Cards (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, cardId INTEGER NOT NULL, code "
        "TEXT NOT NULL, tradable INTEGER NOT NULL DEFAULT 1)");
    int64_t i = 0;
    db.exec("BEGIN");
    for (auto _ : state) {
        // Prepared anew each time, as the typed layer does.
        SQLite::Statement insert(db, "INSERT INTO Cards (cardId, code, tradable) VALUES (?, ?, ?)");
        insert.bind(1, ++i);
        insert.bind(2, std::string("GOLD"));
        insert.bind(3, 1);
        insert.exec();
    }
    db.exec("COMMIT");
    state.SetItemsProcessed(state.iterations());
}

void BM_TypedSelect(benchmark::State& state) {
    Fixture f;
    Connection db(f.path);
    fill(db, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto rows = db.map(kCards.where(kTradable == true).orderBy(kCardId.asc()),
                           [](const Row& r) { return std::pair(r[kCardId], r[kCode]); });
        benchmark::DoNotOptimize(rows);
    }
    // Half the stored rows pass the filter, so 1000 rows count as 500 items per iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0) / 2);
}

void BM_RawSelect(benchmark::State& state) {
    Fixture f;
    {
        // The inner scope closes the typed connection before the raw one opens the same file.
        Connection db(f.path);
        fill(db, static_cast<int>(state.range(0)));
    }
    SQLite::Database db(f.path.toStdString(), SQLite::OPEN_READWRITE);
    for (auto _ : state) {
        std::vector<std::pair<int64_t, QString>> rows;
        SQLite::Statement select(db, "SELECT * FROM Cards WHERE tradable = ? ORDER BY cardId");
        select.bind(1, 1);
        // Columns are read by index from SELECT *, where 0 is id, 1 is cardId and 2 is code. This
        // relies on the column order that fill creates.
        while (select.executeStep())
            rows.emplace_back(select.getColumn(1).getInt64(),
                              QString::fromUtf8(select.getColumn(2).getText()));
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) / 2);
}

void BM_OpenConnection(benchmark::State& state) {
    Fixture f;
    { Connection warm(f.path); }
    // Each iteration covers closing as well as opening, since the connection is destroyed at the
    // end of the body. The one opened before the loop takes the first use of the path out of the
    // timing.
    for (auto _ : state) {
        Connection db(f.path);
        benchmark::DoNotOptimize(db);
    }
}

} // namespace

BENCHMARK(BM_TypedInsert);
BENCHMARK(BM_RawInsert);
// Typed and raw selects run with the same row counts, so their results can be compared pair by
// pair.
BENCHMARK(BM_TypedSelect)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RawSelect)->Arg(1000)->Arg(10000);
BENCHMARK(BM_OpenConnection);
