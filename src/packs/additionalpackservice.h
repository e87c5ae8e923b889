#pragma once

#include "cards/carddao.h"
#include "cards/playersfile.h"
#include "packs/additionalcontent.h"
#include "packs/additionalcontentstore.h"
#include "packs/pack.h"
#include "packs/packevents.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zorv::packs {

// Downloaded content: asks the backend for packages newer than the device's, downloads the images
// they name, checks the whole answer, stores it and applies it to the running catalogues; at
// start-up it applies the stored packages again. An answer is used whole or not at all: every
// package is read, every image checked and every card, reward, kind and in-form id resolved
// before anything is stored or applied. A stored package that no longer applies is skipped with a
// log line and the others are applied.
//
// The cloud call and the downloads are injected: each answers later, on the main thread. The
// service must outlive the runs it starts (AppManager owns one).
class AdditionalPackService {
public:
    // Calls a cloud function with a payload; the completion gets the answer's data, or nothing
    // when the call failed or the data was no dictionary.
    using CloudFunction =
        std::function<void(const QString& function, const nlohmann::json& payload,
                           std::function<void(std::optional<nlohmann::json> answer)> completion)>;
    // Fetches a file from the root of the cloud bucket, refusing anything over `maxBytes`.
    using Downloader =
        std::function<void(const QString& fileName, qint64 maxBytes,
                           std::function<void(std::optional<QByteArray> bytes, QString error)> completion)>;
    // Runs a task on the main thread after a delay (the toasts' timing).
    using Scheduler = std::function<void(int delayMs, std::function<void()> task)>;
    using PackLookup = std::function<PackPtr(const QString& code)>;

    // What a package changes. The sinks may be empty until their features exist; a package that
    // needs a missing one is refused.
    struct Targets {
        cards::CardDao& cardDao;
        cards::CardReferences references;
        PackLookup packLookup;
        ContentChallengesSink* challenges = nullptr;
        ContentObjectivesSink* objectives = nullptr;
        ContentEvolutionsSink* evolutions = nullptr;
    };

    struct Settings {
        // The cloud function asked for content, and the one asked instead while `testMode` says so
        // (read at each run, so claiming the test code switches the next run).
        QString functionName = QStringLiteral("checkForCards");
        std::int64_t appVersionNumber = 0;
        QString testFunctionName = QStringLiteral("checkForCardsTest");
        std::function<bool()> testMode;
    };

    // Toast delays after a successful import.
    static constexpr int kNewCardsToastMs = 1000;
    static constexpr int kChallengeToastMs = 6500;
    static constexpr int kObjectivesToastMs = 11000;
    static constexpr int kEvolutionToastMs = 15500;

    AdditionalPackService(Targets targets, ContentStore& store, Settings settings, CloudFunction cloud,
                          Downloader downloader, ContentToasts* toasts = nullptr, Scheduler scheduler = {});

    // True while a run is in progress anywhere in the process.
    static bool isUpdating() { return s_isUpdating; }

    // Starts a run; the completion is called once, on the main thread.
    void checkForCards(std::function<void(CheckForUpdateStatus)> completion);
    // Throws ContentError for an answer that cannot be used; nothing is downloaded then.
    CheckForUpdateStatus parseCheckResult(const std::optional<nlohmann::json>& answer);
    void downloadFiles(const nlohmann::json& answer, const QStringList& names);
    // Checks, stores and applies every package of the answer, or throws ContentError having
    // changed nothing.
    void importPackage(const nlohmann::json& answer, const std::map<QString, QByteArray>& files);

    // Start-up: drops packages older than the app, then applies the stored ones in order.
    void applyStoredContent();
    std::vector<UpgradePack> loadStoredUpgradePacks();

    struct Applied {
        std::vector<cards::CardPtr> newCards; // the package's card lines, in line order
        std::vector<cards::CardPtr> sbcCards; // cards the new challenges give
        std::vector<cards::CardPtr> objCards; // cards the new objective groups give
    };
    // Checks the package and applies it; throws ContentError, having changed nothing, when it
    // does not apply.
    Applied applyUpgradePack(const UpgradePack& pack);

    // "1.4.2" gives 142; 0 for a text that is no number once its dots are gone.
    static std::int64_t appVersionNumber(const QString& shortVersion);

private:
    struct Prepared {
        UpgradePack pack;
        std::vector<cards::CardPtr> newCards; // parsed, not yet in the catalogue
        std::vector<std::int64_t> sbcRewardIds;
        std::vector<std::int64_t> objRewardIds;
        std::vector<AdditionalObjective> objectiveGroups; // deduplicated by code
        std::int64_t seasonNum = 1;
    };
    // What the packages of one answer checked so far bring: the later packages are checked
    // against it, so two packages of an answer cannot take the same challenge or objective code.
    struct StagedCards {
        std::unordered_map<std::int64_t, cards::CardPtr> cards;
        std::vector<AdditionalSBC> sbcs;
        std::map<QString, std::pair<std::int64_t, AdditionalObjective>> objectives;
    };

    // The version every package of an answer must exceed: the app's and the stored maximum.
    std::int64_t versionFloor();
    // Refuses a version not above `floor` (or out of range) and raises `floor` to it, so the
    // packages of one answer also come in ascending order.
    static void checkVersion(std::int64_t version, std::int64_t& floor);
    Prepared prepare(const UpgradePack& pack, StagedCards& pending) const;
    Applied commit(const Prepared& prepared);
    std::vector<cards::CardPtr> parsePlayers(const std::optional<QString>& players) const;
    void scheduleToasts(const Applied& all, bool evolutions);

    static bool s_isUpdating;

    Targets m_targets;
    ContentStore& m_store;
    Settings m_settings;
    CloudFunction m_cloud;
    Downloader m_downloader;
    ContentToasts* m_toasts;
    Scheduler m_scheduler;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zorv::packs
