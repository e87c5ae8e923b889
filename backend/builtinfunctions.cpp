/*
 * Answers a backend's stock calls: a greeting, content packages newer than the caller's, files as
 * base64, and leaderboard scores. Registration binds handlers to one backend; they read the
 * payload, then answer from the settings, the content folders or the leaderboards. File answers
 * pass through one process-wide cache guarded by a mutex, while packages are read from disk on
 * every call. Bad input and missing files come back as failed results with a code.
 */
#include "backend/builtinfunctions.h"

#include "backend/backend.h"
#include "backend/payloadreader.h"
#include "backend/versionnumber.h"

#include <QByteArray>
#include <QtDebug>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>

namespace zorv::backend {
namespace {
// With contentUpgradeBelow at 5, version 4 is told to upgrade and gets no "data" key, while
// version 5 gets the packages above 5. A threshold of 0 turns the upgrade answer off.
CallResult checkForCards(const BackendSettings& settings, const std::string& folder, const Json& payload) {
    PayloadReader in(payload);
    // An app that sends no version (or no number) is as old as any.
    const std::int64_t version = in.integerOr("version", 0);
    if (settings.contentUpgradeBelow > 0 && version < settings.contentUpgradeBelow)
        return CallResult::success(Json{{"upgrade", true}});
    return CallResult::success(Json{{"upgrade", false}, {"data", contentPackages(folder, version)}});
}
CallResult unknownBoard() {
    return CallResult::failure(errc::invalidArgument, "leaderboardId: no such leaderboard");
}

// Only a plain file name of the content folder is served: no folders, no hidden files.
bool isPlainFileName(const std::string& name) {
    // Refusing a leading dot also rules out "." and "..", which the character check below would
    // let through.
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    // Slashes and backslashes are not in the set, so the name cannot step into another folder. The
    // unsigned char parameter matters: isalnum is undefined for negative char values.
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

// The content files' answers as last read, by path: read, base64-encoded and put together once
// per version of a file, not on every call (a megabyte each, asked by every game at start). A
// file's version is its modification time and size; a changed file is read again on its next
// call. Kept for the process, shared by its request threads; past kContentCacheBytes the oldest
// reads go first.
class ContentCache {
public:
    struct Entry {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        std::shared_ptr<const Json> answer;
        // The m_clock value of the last hit or store; the entry with the smallest one is evicted
        // first.
        std::uint64_t used = 0;
    };

    // Null means the caller must read the file: the path is unknown, or its time or size differs.
    // An outdated entry stays until keep() replaces it or it is evicted.
    std::shared_ptr<const Json> find(const std::string& path, std::filesystem::file_time_type modified,
                                     std::uintmax_t size) {
        std::lock_guard guard(m_lock);
        const auto it = m_entries.find(path);
        if (it == m_entries.end() || it->second.modified != modified || it->second.size != size)
            return nullptr;
        it->second.used = ++m_clock;
        // The pointer is copied under the lock, so the answer outlives an eviction by another
        // thread while the caller still uses it.
        return it->second.answer;
    }

    void keep(const std::string& path, Entry entry) {
        std::lock_guard guard(m_lock);
        // The old version's size must leave m_bytes before the new one is added, or the total
        // would drift upwards and evict too early.
        if (const auto it = m_entries.find(path); it != m_entries.end()) {
            m_bytes -= it->second.size;
            m_entries.erase(it);
        }
        entry.used = ++m_clock;
        m_bytes += entry.size;
        m_entries.emplace(path, std::move(entry));
        // The entry just stored has the highest clock value, so it is never the one evicted; the
        // size check keeps it even if it alone exceeds the bound.
        while (m_bytes > kContentCacheBytes && m_entries.size() > 1) {
            const auto oldest =
                std::min_element(m_entries.begin(), m_entries.end(),
                                 [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
            m_bytes -= oldest->second.size;
            m_entries.erase(oldest);
        }
    }

private:
    // Counts file sizes, not the base64 text held, which is about a third longer. 64 files of 1
    // MiB fit exactly; one more evicts the oldest.
    static constexpr std::uintmax_t kContentCacheBytes = 64u << 20;
    std::mutex m_lock;
    std::map<std::string, Entry> m_entries;
    std::uintmax_t m_bytes = 0;
    // A counter raised on each hit and store, not a time of day, so no two entries share a value.
    std::uint64_t m_clock = 0;
};

// Built on first use, which the language makes thread-safe for a local static.
ContentCache& contentCache() {
    static ContentCache cache;
    return cache;
}
} // namespace

CallResult contentFile(const std::string& folder, const Json& payload) {
    PayloadReader in(payload);
    const std::string name = in.text("name");
    // A limit past what the server ever sends is the server's own; one below nothing is nothing.
    const std::int64_t maxBytes =
        in.integerOr("maxBytes", kMaxContentFileBytes,
                     {.min = 0, .max = kMaxContentFileBytes, .below = 0, .above = kMaxContentFileBytes});
    if (!in.ok()) return in.refusal();
    if (!isPlainFileName(name)) return CallResult::failure("invalid-argument", "not a plain file name");
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    // The error_code overloads turn file system failures into "not-found" answers instead of
    // exceptions.
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_regular_file(path, error))
        return CallResult::failure("not-found", "no such file");
    const auto size = std::filesystem::file_size(path, error);
    if (error) return CallResult::failure("not-found", "no such file");
    // Checked before the cache lookup, because a cached answer may have been stored for a caller
    // with a larger maxBytes.
    if (static_cast<std::int64_t>(size) > maxBytes)
        return CallResult::failure("out-of-range", "file too large");
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error) return CallResult::failure("not-found", "no such file");
    // The folder is part of the key, so files of the same name in two content folders stay apart.
    const std::string key = path.lexically_normal().string();
    if (const auto cached = contentCache().find(key, modified, size)) return CallResult::success(*cached);
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto answer = std::make_shared<const Json>(
        Json{{"data", QByteArray::fromStdString(bytes).toBase64().toStdString()}, {"size", bytes.size()}});
    // Kept under the version looked at before the read: a file written meanwhile is read again.
    if (bytes.size() == size) contentCache().keep(key, {modified, size, answer});
    return CallResult::success(*answer);
}

int sayHiAnswer(const BackendSettings& settings, const std::string& versionName) {
    if (settings.sayHiNeutral) return 0;
    // The parse check comes first, so an unreadable version falls through to 1 instead of being
    // compared.
    if (!settings.sayHiNeutralFromVersion.empty() && VersionNumber::parse(versionName) &&
        compareVersions(versionName, settings.sayHiNeutralFromVersion) >= 0)
        return 0;
    return 1;
}

Json contentPackages(const std::string& folder, std::int64_t version) {
    // Starts as an array so that no matches gives [] and not null.
    Json packages = Json::array();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return packages;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    for (const auto& file : files) {
        std::ifstream in(file);
        // With exceptions off, broken JSON yields a discarded value, which fails the is_object()
        // check below.
        Json package = Json::parse(in, nullptr, false);
        if (!package.is_object() || !package.contains("version") || !package["version"].is_number_integer()) {
            qWarning().noquote() << "backend: skipping unreadable content package"
                                 << QString::fromStdString(file);
            continue;
        }
        // Strictly newer: a caller at 3 gets package 4 but not package 3.
        if (package["version"].get<std::int64_t>() > version) packages.push_back(std::move(package));
    }
    // The comparison can call get() unchecked because only packages with an integer version were
    // added.
    std::stable_sort(packages.begin(), packages.end(), [](const Json& a, const Json& b) {
        return a["version"].get<std::int64_t>() < b["version"].get<std::int64_t>();
    });
    return packages;
}

// The handlers capture the backend or its settings by reference, so both must outlive the
// registered functions.
void registerBuiltinFunctions(Backend& backend) {
    auto& functions = backend.functions();
    const BackendSettings& settings = backend.settings();

    functions.add("sayHi", [&settings](const Json& payload, const CallerContext&) {
        // Anyone is greeted: a version that cannot be read is no version.
        PayloadReader in(payload);
        return CallResult::success(Json{{"res", sayHiAnswer(settings, in.textOr("versionName", ""))}});
    });
    functions.add("checkForCards", [&settings](const Json& payload, const CallerContext&) {
        return checkForCards(settings, settings.contentDir, payload);
    });
    functions.add("checkForCardsTest", [&settings](const Json& payload, const CallerContext&) {
        return checkForCards(settings, settings.testContentDir, payload);
    });
    // The images that content packages name, from the packages' folders.
    functions.add("contentFile", [&settings](const Json& payload, const CallerContext&) {
        // The main folder wins when both hold the name. If both fail, the caller sees the test
        // folder's error.
        const CallResult found = contentFile(settings.contentDir, payload);
        return found.ok() ? found : contentFile(settings.testContentDir, payload);
    });

    // The player and the name are the caller's own, never the payload's.
    functions.add("gameCenterReportScore", [&backend](const Json& payload, const CallerContext& caller) {
        PayloadReader in(payload);
        const std::string leaderboard = in.text("leaderboardId", {.minLength = 1});
        const auto score = in.integer("score");
        // Comes before the payload check, so a caller who is not signed in gets this error even
        // with a malformed payload.
        if (caller.uid.empty()) return CallResult::failure(errc::unauthenticated, "UNAUTHENTICATED");
        if (!in.ok()) return in.refusal();
        if (!Leaderboards::isKnownBoard(leaderboard)) return unknownBoard();
        const auto user = backend.auth().user(caller.uid);
        const std::string player = backend.auth().playerIdOf(caller.uid);
        // A uid without an account or without a player id is answered like a caller who is not
        // signed in.
        if (!user || player.empty()) return CallResult::failure(errc::unauthenticated, "UNAUTHENTICATED");
        backend.leaderboards().report(leaderboard, player, user->displayName, score);
        return CallResult::success(Json{{"res", 1}});
    });
    functions.add("gameCenterTopScores", [&backend](const Json& payload, const CallerContext&) {
        PayloadReader in(payload);
        const std::string leaderboard = in.text("leaderboardId", {.minLength = 1});
        // Clamped before the narrowing to int: 500 becomes 100, and -3 becomes 0.
        const int limit = static_cast<int>(std::clamp<std::int64_t>(in.integerOr("limit", 100), 0, 100));
        if (!in.ok()) return in.refusal();
        if (!Leaderboards::isKnownBoard(leaderboard)) return unknownBoard();
        Json entries = Json::array();
        for (const auto& e : backend.leaderboards().top(leaderboard, limit))
            entries.push_back({{"rank", e.rank},
                               {"playerId", e.playerId},
                               {"displayName", e.displayName},
                               {"score", e.score}});
        return CallResult::success(Json{{"entries", entries}});
    });
}

} // namespace zorv::backend
