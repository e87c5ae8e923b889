// A windowed listener (the first N documents of a collection in a field's order) follows every
// write as reading the window again would, whether it hears the write straight from its commit
// (SQLite) or from another process's notice after its own window was read (PostgreSQL).
#include "testsupport.h"

#include "pgtestcluster.h"

#include "backend/backenddatabase.h"
#include "backend/documentstore.h"
#include "backend/pgstore.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <random>

using namespace zorv;
using backend::ChangeType;
using backend::DocumentStore;
using backend::Json;

namespace {

const std::string kLines = "Rooms/r1/Lines";

DocumentStore::Query newestFive() {
    DocumentStore::Query window;
    window.orderBy = "date";
    window.descending = true;
    window.limit = 5;
    return window;
}

// What a listener shows: its first event and every change applied since.
struct Screen {
    std::map<std::string, Json> lines;
    std::vector<std::string> everAdded;
    void apply(const backend::ListenerEvent& event) {
        for (const auto& change : event.changes) {
            if (change.type == ChangeType::Removed) {
                lines.erase(change.path);
                continue;
            }
            lines[change.path] = *change.data;
            if (change.type == ChangeType::Added) everAdded.push_back(change.path);
        }
    }
};

bool hidden(const backend::StoredDocument& doc) {
    return doc.data.value("hidden", false);
}

// The window as a fresh read shows it.
std::map<std::string, Json> windowNow(DocumentStore& docs) {
    auto all = docs.query(kLines, [] {
        auto q = newestFive();
        q.limit = 0;
        return q;
    }());
    std::map<std::string, Json> out;
    for (const auto& doc : all) {
        if (out.size() >= 5) break;
        if (!hidden(doc)) out[doc.path] = doc.data;
    }
    return out;
}

// Writes, rewrites (the same date or another), removals and hidden lines, with dates that tie.
void changeAtRandom(DocumentStore& docs, std::mt19937& random, int step) {
    const std::string path = kLines + "/l" + std::to_string(random() % 12);
    switch (random() % 6) {
    case 0:
        docs.remove(path);
        break;
    case 1:
        // The text changes and the date stays: the line keeps its place.
        if (const auto doc = docs.get(path))
            docs.update(path, Json{{"text", "edit " + std::to_string(step)}});
        break;
    case 2:
        docs.set(path, Json{{"text", "no date"}});
        break;
    case 3:
        docs.set(path, Json{{"date", std::int64_t(random() % 20)}, {"hidden", true}});
        break;
    default:
        docs.set(path, Json{{"date", std::int64_t(random() % 20)}, {"text", "line " + std::to_string(step)}});
    }
}

TEST(WindowedListener, FollowsEveryChangeAsAFreshReadOnSqlite) {
    QTemporaryDir dir;
    backend::BackendDatabase store(dir.filePath("w.sqlite").toStdString());
    DocumentStore docs(store);
    std::mt19937 random(7);
    for (int i = 0; i < 8; ++i)
        changeAtRandom(docs, random, i);
    Screen screen;
    docs.listen(
        kLines, [&](const backend::ListenerEvent& e) { screen.apply(e); },
        [](const backend::StoredDocument& d) { return !hidden(d); }, newestFive());
    for (int step = 0; step < 400; ++step) {
        changeAtRandom(docs, random, step);
        ASSERT_EQ(screen.lines, windowNow(docs)) << "after step " << step;
    }
}

TEST(WindowedListener, FollowsAnotherProcessesWritesAndNeverShowsWhatWentBeforeItsRead) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    const std::string connection = test::sharedCluster().connection().toStdString();
    const std::string project = QStringLiteral("w%1")
                                    .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                                    .toStdString();
    backend::PgStore writerStore(connection, project), listenerStore(connection, project);
    DocumentStore writer(writerStore), listener(listenerStore);
    std::mt19937 random(11);
    for (int i = 0; i < 8; ++i)
        changeAtRandom(writer, random, i);
    // A line that comes into the window and goes again before the listener reads it: its notices
    // reach the listener after its first read.
    const std::string gone = kLines + "/gone";
    writer.set(gone, Json{{"date", 99}, {"text", "soon gone"}});
    writer.remove(gone);
    Screen screen;
    listener.listen(
        kLines, [&](const backend::ListenerEvent& e) { screen.apply(e); },
        [](const backend::StoredDocument& d) { return !hidden(d); }, newestFive());
    const auto heard = [&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            listener.pollChanges();
            if (screen.lines == windowNow(writer)) return true;
            QThread::msleep(2);
        }
        return false;
    };
    ASSERT_TRUE(heard());
    for (int step = 0; step < 150; ++step) {
        changeAtRandom(writer, random, step);
        ASSERT_TRUE(heard()) << "after step " << step;
    }
    // Every notice is in by now.
    QThread::msleep(50);
    listener.pollChanges();
    EXPECT_EQ(std::count(screen.everAdded.begin(), screen.everAdded.end(), gone), 0)
        << "a line removed before the window was read never comes in";
}

} // namespace
