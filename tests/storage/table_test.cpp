/*
 * Runs the typed table layer against a real SQLite file in a temporary home, mostly through a
 * small table owner. Each of the owner's operations opens a handle that makes sure of the table,
 * writes values bound through Column objects, and reads rows back through the same columns.
 * Handles on one thread share a connection, so a test can mix the owner's calls with statements on
 * a handle of its own. Failed statements are expected to stop the application, while an exception
 * thrown by a transaction's body rolls it back and reaches the caller.
 */
#include "storage/databaseutils.h"

#include "base/paths.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <thread>

using namespace zorv::storage;
using zorv::test::TempHome;

namespace {

// One field for each kind of value the layer stores, with a defaulted comparison so that whole
// rows can be checked at once. The id is filled in only when reading: add() leaves it out and the
// database assigns it.
struct Note {
    qint64 id = 0;
    QString title;
    qint64 count = 0;
    bool pinned = false;
    std::optional<QString> remark;
    QByteArray payload;
    double weight = 0;
    bool operator==(const Note&) const = default;
};

// What a table owner of the game looks like over the layer: columns as fields, one connection per
// operation, the table made sure of before each statement.
class NoteDao {
public:
    qint64 add(const Note& n) {
        auto db = open();
        return table().insert(db, {m_title.set(n.title), m_count.set(n.count), m_pinned.set(n.pinned),
                                   m_remark.set(n.remark), m_payload.set(n.payload), m_weight.set(n.weight)});
    }
    // Sorting by id gives the order of insertion, which the tests rely on when they index into the
    // result.
    std::vector<Note> find(const Expr& filter) {
        auto db = open();
        return db.map(table().where(filter).orderBy(m_id.asc()), [&](const Row& r) { return read(r); });
    }
    std::vector<Note> all() { return find(Expr::all()); }
    // Removes the rows with this title and inserts a new one, so the record gets a new id. Columns
    // not listed here are not carried over: pinned and weight return to their defaults and remark
    // becomes NULL.
    qint64 saveByTitle(const Note& n) {
        auto db = open();
        return table().replace(db, m_title == n.title,
                               {m_title.set(n.title), m_count.set(n.count), m_payload.set(n.payload)});
    }

    Table table() const { return Table("Notes"); }
    // Plain def() columns of a non-optional type are NOT NULL, so an insert must supply title,
    // count and payload. Pinned and weight have defaults and remark may be NULL, which is why some
    // tests can leave those three out.
    Connection open() {
        return DatabaseUtils::openConnection(table(), {m_id.primaryKey(), m_title.def(), m_count.def(),
                                                       m_pinned.withDefault(false), m_remark.def(),
                                                       m_payload.def(), m_weight.withDefault(0.5)});
    }
    // The braces fill Note by position, so this order must follow the order of its fields.
    Note read(const Row& r) const {
        return {r[m_id], r[m_title], r[m_count], r[m_pinned], r[m_remark], r[m_payload], r[m_weight]};
    }

    Column<qint64> m_id{"id"};
    Column<QString> m_title{"title"};
    Column<qint64> m_count{"count"};
    Column<bool> m_pinned{"pinned"};
    Column<std::optional<QString>> m_remark{"remark"};
    Column<QByteArray> m_payload{"payload"};
    Column<double> m_weight{"weight"};
};

// The owner shown in table.h, word for word.
class MyPacksDao {
public:
    qint64 add(const QString& code) {
        auto db = open();
        return table().insert(db, {m_packCode.set(code), m_opened.set(false)});
    }
    // Returns codes in the order they were added, since ids rise with each insert.
    std::vector<QString> unopened() {
        auto db = open();
        return db.map(table().where(m_opened == false).orderBy(m_id.asc()),
                      [&](const Row& row) { return row[m_packCode]; });
    }

private:
    static Table table() { return Table("MyPacks"); }
    Connection open() const {
        return DatabaseUtils::openConnection(
            table(), {m_id.primaryKey(), m_packCode.def(), m_opened.withDefault(false)});
    }
    Column<qint64> m_id{"id"};
    Column<QString> m_packCode{"code"};
    Column<bool> m_opened{"opened"};
};

// The temporary home is built first, so the database path already points into it when a test opens
// the file. The owner holds only column descriptions and opens nothing until it is used.
class TableTest : public ::testing::Test {
protected:
    TempHome home;
    NoteDao dao;
};

TEST_F(TableTest, FreshStartCreatesTheDatabaseInTheDocumentsFolderAndAReadCreatesTheTableEmpty) {
    EXPECT_EQ(DatabaseUtils::databasePath(), home.path() + "/db.sqlite3");
    // Asking for the path must not create the file; the first read below does that, along with the
    // table.
    EXPECT_FALSE(QFileInfo::exists(home.file("db.sqlite3")));

    EXPECT_TRUE(dao.all().empty());

    EXPECT_TRUE(QFileInfo::exists(home.file("db.sqlite3")));
    auto db = DatabaseUtils::openConnection();
    EXPECT_TRUE(
        db.scalar("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {QString("Notes")}));
    EXPECT_EQ(dao.table().count(db), 0);
}

TEST_F(TableTest, ATableOwnerIsAFewLines) {
    MyPacksDao packs;
    EXPECT_TRUE(packs.unopened().empty());
    packs.add("GOLD");
    packs.add("it's; DROP TABLE MyPacks");
    // A second owner object sees both rows, so nothing depends on the first one. The quote and
    // semicolon come back as text because the code is bound, not pasted into the statement.
    EXPECT_EQ(MyPacksDao().unopened(), (std::vector<QString>{"GOLD", "it's; DROP TABLE MyPacks"}));
}

TEST_F(TableTest, EveryConnectionWaitsOnABusyFileInWalModeAndTheFileCarriesASchemaVersion) {
    auto db = DatabaseUtils::openConnection();
    // WAL mode is recorded in the database file, but the busy timeout belongs to a connection and
    // has to be set on each one.
    EXPECT_EQ(SqlTraits<QString>::fromSql(*db.scalar("PRAGMA journal_mode")), "wal");
    EXPECT_EQ(SqlTraits<qint64>::fromSql(*db.scalar("PRAGMA busy_timeout")), Connection::kBusyTimeoutMs);
    EXPECT_EQ(DatabaseUtils::schemaVersion(db), DatabaseUtils::kSchemaVersion);
}

TEST_F(TableTest, ValuesOfEveryTypeRoundTripAndOptionalsStoreNull) {
    // Each value catches a particular loss: 1 << 40 does not fit in 32 bits, the payload starts
    // with a zero byte and so needs its explicit length, and 2.25 is exact in binary, so plain
    // equality holds.
    const Note full{0, "Gold", 1LL << 40, true, QString("kept"), QByteArray("\0\x01\xff", 3), 2.25};
    // The empty title and payload go into NOT NULL columns, so they must be stored as empty values
    // and not as NULL. The weight of 0 is given explicitly and must not turn into the column's
    // default of 0.5.
    const Note sparse{0, "", -3, false, std::nullopt, {}, 0};
    const qint64 a = dao.add(full);
    const qint64 b = dao.add(sparse);
    EXPECT_NE(a, b);

    auto rows = dao.all();
    ASSERT_EQ(rows.size(), 2u);
    Note fullBack = full, sparseBack = sparse;
    fullBack.id = a;
    sparseBack.id = b;
    EXPECT_EQ(rows[0], fullBack);
    EXPECT_EQ(rows[1], sparseBack);
    EXPECT_EQ(dao.find(dao.m_remark.isNull()).size(), 1u);
}

TEST_F(TableTest, HostileTextIsStoredAndMatchedAsPlainData) {
    // Quotes that would end an SQL literal, wildcard characters, and text outside ASCII. Each
    // string is stored as title, as remark and as raw bytes.
    const QStringList hostile = {"O'Brien",
                                 "\"; DROP TABLE Notes; --",
                                 "'); DELETE FROM Notes; --",
                                 "Robert'); DROP TABLE Notes;--",
                                 "%_*",
                                 QString::fromUtf8("Müller ⚽ 名前")};
    for (const QString& t : hostile)
        dao.add({0, t, 1, false, t, t.toUtf8(), 0});

    const auto rows = dao.all();
    ASSERT_EQ(rows.size(), size_t(hostile.size()));
    for (int i = 0; i < hostile.size(); ++i) {
        EXPECT_EQ(rows[i].title, hostile[i]);
        EXPECT_EQ(rows[i].remark, hostile[i]);
        // Equality must treat the text literally: taken as a pattern, the entry with the percent
        // sign would match more than its own row.
        const auto match = dao.find(dao.m_title == hostile[i]);
        ASSERT_EQ(match.size(), 1u) << hostile[i].toStdString();
        EXPECT_EQ(match[0].title, hostile[i]);
    }
    // Pasted into the SQL, this text would make the condition true for every row; as a bound value
    // it matches no title.
    EXPECT_TRUE(dao.find(dao.m_title == "x' OR '1'='1").empty());
}

TEST_F(TableTest, FiltersCombineAndOrderAsWritten) {
    // Counts run from 1 to 6 and the even ones are pinned, so pinned rows are 2, 4 and 6.
    for (qint64 i = 1; i <= 6; ++i)
        dao.add({0, QString("n%1").arg(i), i, i % 2 == 0, std::nullopt, {}, 0});
    const auto& c = dao.m_count;
    const auto& p = dao.m_pinned;
    struct Case {
        const char* name;
        Expr filter;
        std::vector<qint64> counts;
    };
    // Results come in id order, which here is also count order, so the list {6, 1} yields 1 and
    // then 6. A listed value without a row, like 9, adds nothing, and an empty list must match no
    // row at all.
    const std::vector<Case> cases = {
        {"equal", c == 3, {3}},
        {"not equal", c != 3, {1, 2, 4, 5, 6}},
        {"less", c < 3, {1, 2}},
        {"at most", c <= 3, {1, 2, 3}},
        {"greater", c > 4, {5, 6}},
        {"at least", c >= 4, {4, 5, 6}},
        {"in", c.in({2, 5, 9}), {2, 5}},
        {"in a vector", c.in(std::vector<qint64>{6, 1}), {1, 6}},
        {"in nothing", c.in(std::vector<qint64>{}), {}},
        {"and", c > 1 && p == true, {2, 4, 6}},
        {"or", c == 1 || c == 6, {1, 6}},
        {"and binds inside or", (c == 1 || c == 2) && p == false, {1}},
        {"not", !(c < 5), {5, 6}},
        {"bool default", p == false, {1, 3, 5}},
    };
    for (const Case& k : cases) {
        std::vector<qint64> got;
        for (const Note& n : dao.find(k.filter))
            got.push_back(n.count);
        EXPECT_EQ(got, k.counts) << k.name;
    }

    auto db = dao.open();
    const auto t = dao.table();
    // Pinned rows come first and each group runs downwards: 6, 4, 2, 5, 3, 1. Skipping one and
    // taking three leaves 4, 2, 5.
    auto desc =
        db.map(t.select().orderBy({p.desc(), c.desc()}).limit(3, 1), [&](const Row& r) { return r[c]; });
    EXPECT_EQ(desc, (std::vector<qint64>{4, 2, 5}));
    EXPECT_EQ(t.count(db, p == true), 3);
    EXPECT_EQ(db.max(t.select(), c), 6);
    // 2 + 4 + 6 over the pinned rows. The minimum over no rows, just below, is an absent value and
    // not 0.
    EXPECT_EQ(db.sum(t.where(p == true), c), 12);
    EXPECT_EQ(db.min(t.where(c > 100), c), std::nullopt);
    EXPECT_EQ(db.first(t.where(c > 2).orderBy(c.asc()), [&](const Row& r) { return r[dao.m_title]; }), "n3");
}

TEST_F(TableTest, UpdateAndDeleteTouchOnlyMatchingRowsAndReportCounts) {
    for (qint64 i = 1; i <= 4; ++i)
        dao.add({0, "t", i, false, std::nullopt, {}, 0});
    auto db = dao.open();
    const auto t = dao.table();
    EXPECT_EQ(t.update(db, {dao.m_pinned.set(true), dao.m_remark.set(QString("x"))}, dao.m_count >= 3), 2);
    EXPECT_EQ(t.count(db, dao.m_pinned == true && dao.m_remark == "x"), 2);
    // Setting nullopt writes NULL. Only count 3 keeps its remark, so the rows with counts 1, 2 and
    // 4 are the three found next.
    EXPECT_EQ(t.update(db, {dao.m_remark.set(std::nullopt)}, dao.m_count == 4), 1);
    EXPECT_EQ(t.count(db, dao.m_remark.isNull()), 3);
    EXPECT_EQ(t.remove(db, dao.m_count.in({1, 4})), 2);
    EXPECT_EQ(t.count(db), 2);
    EXPECT_EQ(t.removeAll(db), 2);
    EXPECT_EQ(t.count(db), 0);
}

TEST_F(TableTest, ReplaceSavesOneRecordAsOneUnit) {
    dao.add({0, "level1", 1, false, std::nullopt, {}, 0});
    dao.add({0, "level2", 2, false, std::nullopt, {}, 0});
    dao.saveByTitle({0, "level1", 10, false, std::nullopt, "new", 0});
    auto rows = dao.find(dao.m_title == "level1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].count, 10);

    // The insert half fails (NOT NULL column left out): the delete half must not stay applied.
    auto db = dao.open();
    EXPECT_FATAL_STOP(dao.table().replace(db, dao.m_title == "level2", {dao.m_title.set("level2")}),
                      "NOT NULL");
    // The stop must not leave a transaction open: a read on the same connection would see the
    // uncommitted delete, and later writes would join the unfinished unit.
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(dao.find(dao.m_title == "level2").size(), 1u);
}

TEST_F(TableTest, TransactionsCommitTogetherRollBackOnErrorAndNest) {
    auto db = dao.open();
    const auto t = dao.table();
    // transaction() passes on what its body returns, here the id of the second insert.
    const qint64 id = db.transaction([&] {
        t.insert(db, {dao.m_title.set("a"), dao.m_count.set(1), dao.m_payload.set({})});
        return t.insert(db, {dao.m_title.set("b"), dao.m_count.set(2), dao.m_payload.set({})});
    });
    EXPECT_EQ(t.count(db), 2);
    EXPECT_GT(id, 0);

    // The row inserted before the throw is taken back, and the exception reaches the caller with
    // its type unchanged, so the count stays at 2.
    EXPECT_THROW(db.transaction([&] {
        t.insert(db, {dao.m_title.set("c"), dao.m_count.set(3), dao.m_payload.set({})});
        throw std::runtime_error("caller gave up");
    }),
                 std::runtime_error);
    EXPECT_EQ(t.count(db), 2);

    // An inner unit that fails rolls back alone; the outer one still commits its own work.
    db.transaction([&] {
        t.insert(db, {dao.m_title.set("outer"), dao.m_count.set(4), dao.m_payload.set({})});
        // The inner exception is caught inside the outer body. If it got past this point, the
        // outer unit would roll back as well and lose its own row.
        EXPECT_ANY_THROW(db.transaction([&] {
            t.insert(db, {dao.m_title.set("inner"), dao.m_count.set(5), dao.m_payload.set({})});
            throw std::runtime_error("inner");
        }));
    });
    EXPECT_EQ(t.count(db, dao.m_title == "outer"), 1);
    EXPECT_EQ(t.count(db, dao.m_title == "inner"), 0);
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(TableTest, ConstraintsAreEnforced) {
    auto db = DatabaseUtils::openConnection();
    const Table t("Kits");
    const Column<qint64> id("id");
    const Column<QString> code("code");
    t.createIfAbsent(db, {id.primaryKey(), code.unique()});
    const qint64 first = t.insert(db, {code.set("A")});
    EXPECT_FATAL_STOP(t.insert(db, {code.set("A")}), "UNIQUE");
    // This empties the table, the case in which an ordinary SQLite rowid would start again from a
    // number already used.
    t.remove(db, id == first);
    // Auto-increment never hands out a deleted id again.
    EXPECT_GT(t.insert(db, {code.set("B")}), first);
    // The new row clashes with the existing B on the unique column and takes its place, where a
    // plain insert would stop the application.
    t.insertOrReplace(db, {code.set("B")});
    EXPECT_EQ(t.count(db), 1);
}

TEST_F(TableTest, RawStatementsBindTheirValues) {
    auto db = DatabaseUtils::openConnection();
    db.execute("CREATE TABLE IF NOT EXISTS Raw (k TEXT NOT NULL, v INTEGER)");
    // Four values fill the placeholders from left to right as two rows, with nullptr stored as
    // NULL. The result is the number of rows inserted.
    EXPECT_EQ(db.execute("INSERT INTO Raw (k, v) VALUES (?, ?), (?, ?)",
                         {QString("a'; DROP TABLE Raw; --"), qint64{1}, QString("b"), nullptr}),
              2);
    std::vector<QString> keys;
    // Row b has a NULL v, so only the bound k = ? brings it in; the first row comes in through its
    // v of 1.
    db.query("SELECT k FROM Raw WHERE v IS NOT NULL OR k = ? ORDER BY k", {QString("b")},
             [&](const Row& r) { keys.push_back(r.get<QString>(0)); });
    EXPECT_EQ(keys, (std::vector<QString>{"a'; DROP TABLE Raw; --", "b"}));
}

TEST_F(TableTest, DatabaseErrorsAndBadNamesStopTheApplication) {
    auto db = DatabaseUtils::openConnection();
    EXPECT_FATAL_STOP(db.execute("SELECT * FROM NoSuchTable"), "no such table");
    // SQL cannot bind a table or column name as a value, so names are checked when the object is
    // built, before any statement exists.
    EXPECT_FATAL_STOP(Table("Notes; DROP TABLE Notes"), "Not a valid table or column name");
    EXPECT_FATAL_STOP(Column<qint64>("a\"b"), "Not a valid table or column name");
    // Reading a column the select does not have is a programming error, not an empty value.
    dao.add({0, "t", 1, false, std::nullopt, {}, 0});
    auto db2 = dao.open();
    // The column is looked up inside the row callback, so the error appears only when there is a
    // row to read; the note added above provides one.
    EXPECT_FATAL_STOP(db2.each(dao.table().select(), [](const Row& r) { r[Column<qint64>("missing")]; }),
                      "cannot be used");
}

TEST_F(TableTest, AnUnopenableFileStops) {
    // A folder is created exactly where the database file should be, so the path exists but SQLite
    // cannot open it as a file.
    zorv::base::Paths::setDocumentsDir(home.file("db.sqlite3/inside-a-folder"));
    QDir().mkpath(home.file("db.sqlite3/inside-a-folder/db.sqlite3"));
    EXPECT_FATAL_STOP(DatabaseUtils::openConnection(), "cannot be used");
}

TEST_F(TableTest, AWriterOnAnotherThreadMakesOthersWaitInsteadOfFail) {
    // Creates the table before the writer starts, so that neither thread needs to create it while
    // the other holds the write lock.
    dao.open();
    std::atomic<bool> holding{false};
    std::thread writer([&] {
        auto db = DatabaseUtils::openConnection();
        db.transaction([&] {
            dao.table().insert(db, {dao.m_title.set("bg"), dao.m_count.set(1), dao.m_payload.set({})});
            // Raised only after the insert, when the transaction already holds the write lock. The
            // pause that follows must stay shorter than the busy timeout, or the waiting write
            // would fail instead of landing.
            holding = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        });
    });
    while (!holding)
        std::this_thread::yield();
    // Reads go on beside the writer; this write waits for it and then lands.
    EXPECT_EQ(dao.all().size(), 0u);
    dao.add({0, "ui", 2, false, std::nullopt, {}, 0});
    // After the join the writer's commit is certain, so the final read must find both rows.
    writer.join();
    EXPECT_EQ(dao.all().size(), 2u);
}

} // namespace
