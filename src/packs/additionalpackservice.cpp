/*
 * Asks the cloud for content packages newer than the device has, checks them, downloads their
 * images, stores them and applies them to the running game. A check runs from checkForCards
 * through parseCheckResult, which rehearses the whole answer without changing anything, to
 * downloadFiles if images are named, and ends in importPackage. Each package passes through
 * prepare, which only checks and stages, before commit changes cards, challenges, objectives and
 * evolutions. At start, applyStoredContent sends the stored packages through the same two steps. A
 * static flag spans the whole run, downloads included, so each way out of it has to clear the
 * flag.
 */
#include "packs/additionalpackservice.h"

#include "base/logging.h"
#include "cards/cardlist.h"
#include "cards/cardpresentation.h"
#include "cards/cardtype.h"

#include <QDebug>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <set>

namespace zorv::packs {

using cards::CardPtr;
using nlohmann::json;

// Shared by all instances. checkForCards sets it and whichever step ends the run clears it; a path
// that left it set would make every later check answer cardsUpdating.
bool AdditionalPackService::s_isUpdating = false;

namespace {

[[noreturn]] void refuse(const std::string& message) {
    throw ContentError(message);
}

// Runs one reader or sink over downloaded input. Whatever it cannot take (whichever error type
// its feature throws) is a refusal of the package, never an error escaping to the event loop.
template <typename F> decltype(auto) refusing(const char* sink, F&& work) {
    // Errors that are already ContentError pass through unchanged. Others, such as a JSON type
    // error, become one with the sink's name in front, so "evolutions: ..." tells which reader or
    // feature objected.
    try {
        return std::forward<F>(work)();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        refuse(std::string(sink) + ": " + e.what());
    }
}

const std::set<QString>& sbcSubTypes() {
    // Built on first use and matched exactly, including upper case.
    static const std::set<QString> values = {"PLAYERS", "EVENT", "POTM", "OTHERS"};
    return values;
}
const std::set<QString>& sbcChildTypes() {
    static const std::set<QString> values = {"OVERALL", "NATION", "CLUB", "LEAGUE", "TOTW", "NUMBER"};
    return values;
}
const std::set<QString>& objectiveTypes() {
    static const std::set<QString> values = {"NATION_FRIENDLY_WIN", "LEAGUE_FRIENDLY_WIN", "FORWARD_GOALS",
                                             "MIDFIELDER_GOALS",    "DEFENDER_GOALS",      "FUT_QUIZ",
                                             "WINGER_GOALS",        "SILVER_MATCHES"};
    return values;
}

// Versions beyond the integers a JSON number holds exactly would not survive the cloud's own
// number type, and one near the top of the range would leave no room for any later package.
constexpr std::int64_t kMaxContentVersion = (std::int64_t{1} << 53) - 1;

std::vector<CardPtr> firstThree(const std::vector<CardPtr>& cards) {
    // The smaller of 3 and the size keeps the end iterator in range: two cards give two, an empty
    // list gives an empty one.
    return {cards.begin(), cards.begin() + std::min<std::ptrdiff_t>(3, std::ssize(cards))};
}

} // namespace

AdditionalPackService::AdditionalPackService(Targets targets, ContentStore& store, Settings settings,
                                             CloudFunction cloud, Downloader downloader,
                                             ContentToasts* toasts, Scheduler scheduler)
    : m_targets(std::move(targets))
    , m_store(store)
    , m_settings(std::move(settings))
    , m_cloud(std::move(cloud))
    , m_downloader(std::move(downloader))
    , m_toasts(toasts)
    , m_scheduler(std::move(scheduler)) {
    // Without a scheduler from the caller, delayed tasks run on Qt's event loop.
    if (!m_scheduler) {
        m_scheduler = [](int delayMs, std::function<void()> task) {
            QTimer::singleShot(delayMs, std::move(task));
        };
    }
}

// Drops the dots and reads the rest as one number: "24.1.3" becomes 2413. Text with anything else
// in it, such as "24.1b", gives 0, which leaves the stored version to decide the floor.
std::int64_t AdditionalPackService::appVersionNumber(const QString& shortVersion) {
    QString digits = shortVersion;
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok ? value : 0;
}

// The higher of the two counts: with 2500 stored and app version 2413, a new package must be above
// 2500.
std::int64_t AdditionalPackService::versionFloor() {
    return std::max(m_store.findMaxVersion(), m_settings.appVersionNumber);
}

void AdditionalPackService::checkVersion(std::int64_t version, std::int64_t& floor) {
    // A package at or below what the device has would be stored and then dropped at the next
    // start (taking the cards it gave with it), so it is refused with the whole answer.
    if (version <= floor)
        refuse("Package version " + std::to_string(version) + " is not above " + std::to_string(floor));
    if (version > kMaxContentVersion)
        refuse("Package version " + std::to_string(version) + " is out of range");
    // Raising the floor makes the versions within one answer strictly ascending. From floor 30,
    // packages 31 and 33 pass, but a following 32 or a second 33 is refused.
    floor = version;
}

// --- the run ------------------------------------------------------------------------------------

void AdditionalPackService::checkForCards(std::function<void(CheckForUpdateStatus)> completion) {
    // A check made during a run is answered at once and sends no second request.
    if (s_isUpdating) {
        completion(CheckForUpdateStatus::cardsUpdating);
        return;
    }
    s_isUpdating = true;
    const std::int64_t stored = m_store.findMaxVersion();
    qCInfo(lc::packs).noquote() << "Db version: " + QString::number(stored);
    qCInfo(lc::packs).noquote() << "App version: " + QString::number(m_settings.appVersionNumber);
    // The cloud is told the same number that versionFloor later holds the answer against.
    const json payload = {{"version", std::max(stored, m_settings.appVersionNumber)}};
    if (!m_cloud) {
        // The flag is cleared before the completion is called, so the completion itself may start
        // another check.
        s_isUpdating = false;
        completion(CheckForUpdateStatus::error);
        return;
    }
    const bool test = m_settings.testMode && m_settings.testMode();
    m_cloud(test ? m_settings.testFunctionName : m_settings.functionName, payload,
            [this, completion](std::optional<json> answer) {
                try {
                    completion(parseCheckResult(answer));
                } catch (const std::exception& e) {
                    // parseCheckResult throws with the flag still set, so a refused answer has to
                    // end the run here.
                    s_isUpdating = false;
                    qWarning().noquote() << "Error importing pack " + QString::fromStdString(e.what());
                    completion(CheckForUpdateStatus::error);
                }
            });
}

// Every return but cardsUpdating has cleared the flag itself; a throw leaves that to the caller.
// With cardsUpdating the downloads may still be running, and they end the run later.
CheckForUpdateStatus AdditionalPackService::parseCheckResult(const std::optional<json>& answer) {
    if (!answer || !answer->is_object()) {
        s_isUpdating = false;
        return CheckForUpdateStatus::error;
    }
    const auto upgrade = answer->find("upgrade");
    if (upgrade == answer->end() || !upgrade->is_boolean()) refuse("An answer without a Boolean \"upgrade\"");
    // A requested app upgrade comes before any content: "data" is not even looked at.
    if (upgrade->get<bool>()) {
        s_isUpdating = false;
        return CheckForUpdateStatus::upgrade;
    }
    const auto data = answer->find("data");
    if (data == answer->end() || !data->is_array()) refuse("An answer without a list \"data\"");
    if (data->empty()) {
        s_isUpdating = false;
        return CheckForUpdateStatus::upToDate;
    }
    // Everything but the images is checked before anything is downloaded.
    QStringList names;
    // Shared by all packages of the answer, so a later package may reward a card that an earlier
    // one brings, although no card has been added yet.
    StagedCards pending;
    std::int64_t floor = versionFloor();
    for (const json& package : *data) {
        const AnswerPackage read = refusing("package", [&] { return readAnswerPackage(package); });
        checkVersion(*read.pack.version, floor);
        UpgradePack dryRun;
        dryRun.upgradeRequestPack = read.pack;
        if (read.cardType) {
            cards::AdditionalCardType design;
            // The code is the only part of a look that prepare checks, so the rehearsal needs
            // neither the images nor the colours.
            design.code = QString::fromStdString(read.cardType->value("code", std::string()));
            dryRun.additionalCardType = design;
            // Both names can be dereferenced, because readAnswerPackage refuses a card kind that
            // lacks either.
            names << *read.bigCardFileName << *read.miniCardFileName;
        }
        if (read.messageImg) names << *read.messageImg;
        // The result is dropped on purpose: the call is made for its refusals and for what it
        // stages in pending. importPackage prepares everything again with the real images.
        prepare(dryRun, pending);
    }
    if (!names.isEmpty()) {
        downloadFiles(*answer, names);
        return CheckForUpdateStatus::cardsUpdating;
    }
    // With nothing to download the import runs right here, and an error from it reaches the
    // handler in checkForCards.
    importPackage(*answer, {});
    return CheckForUpdateStatus::cardsUpdating;
}

void AdditionalPackService::downloadFiles(const json& answer, const QStringList& names) {
    struct Run {
        json answer;
        QStringList names;
        std::map<QString, QByteArray> files;
        int completed = 0;
        bool failed = false;
    };
    // Held by the callbacks together, so the answer and the files received so far live until the
    // last callback is gone.
    auto run = std::make_shared<Run>();
    run->answer = answer;
    run->names = names;
    // Only the first failure is logged and ends the run. Later callbacks of the same run see the
    // failed mark and return, so they cannot clear the flag of a check started in the meantime or
    // import a partial set.
    const auto fail = [run](const QString& error) {
        if (run->failed) return;
        run->failed = true;
        qWarning().noquote() << "Error downloading image " + error;
        s_isUpdating = false;
    };
    if (!m_downloader) {
        fail(QStringLiteral("no downloader"));
        return;
    }
    for (const QString& name : names) {
        m_downloader(name, kMaxContentImageBytes,
                     [this, run, name, fail](std::optional<QByteArray> bytes, QString error) {
                         if (run->failed) return;
                         if (!bytes)
                             return fail(error.isEmpty() ? QStringLiteral("download failed: ") + name
                                                         : error);
                         // The downloader's own cap is not trusted: size and format are checked here too.
                         if (const auto fault = checkContentImage(*bytes)) return fail(name + ": " + *fault);
                         run->files[name] = *bytes;
                         // Callbacks are counted, not files. If two packages name the same image,
                         // names may hold three entries while files ends up with two, and the
                         // import still starts after the third callback.
                         if (++run->completed != run->names.size()) return;
                         try {
                             // Runs inside the last download's callback, outside the handler in
                             // checkForCards, so errors must be caught and the flag cleared here.
                             importPackage(run->answer, run->files);
                         } catch (const std::exception& e) {
                             qWarning().noquote()
                                 << "Error importing pack download " + QString::fromStdString(e.what());
                             s_isUpdating = false;
                         }
                     });
    }
}

// Works from the raw answer once more and reads the floor anew, so nothing from the rehearsal is
// carried over. Any refusal in the first step leaves both the store and the game untouched.
void AdditionalPackService::importPackage(const json& answer, const std::map<QString, QByteArray>& files) {
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_array()) refuse("An answer without a list \"data\"");

    // 1. Read and check everything; nothing changes in this step.
    std::vector<Prepared> prepared;
    std::vector<StoredPackage> rows;
    std::optional<ContentMessage> message;
    StagedCards pending;
    bool lastHasEvolutions = false;
    std::int64_t floor = versionFloor();
    for (const json& element : *data) {
        const AnswerPackage read = refusing("package", [&] { return readAnswerPackage(element); });
        checkVersion(*read.pack.version, floor);
        UpgradePack pack;
        pack.upgradeRequestPack = read.pack;
        if (read.cardType) {
            // Throws when one of the two images is not among the downloaded files.
            pack.additionalCardType =
                refusing("card look", [&] { return decodeCardType(*read.cardType, files); });
            for (const auto& image : {pack.additionalCardType->bigCard, pack.additionalCardType->miniCard})
                if (const auto fault = checkContentImage(image.value_or(QByteArray())))
                    refuse("Card image refused: " + fault->toStdString());
        }
        if (read.messageImg) {
            const auto file = files.find(*read.messageImg);
            if (file == files.end()) refuse("Brak pliku w download: " + read.messageImg->toStdString());
            if (const auto fault = checkContentImage(file->second))
                refuse("Message image refused: " + fault->toStdString());
            // A later package with an image replaces this, so one message remains per answer. The
            // link comes from the same package as the image; a link without an image is not kept.
            message = ContentMessage{file->second, read.messageLink};
        }
        prepared.push_back(prepare(pack, pending));
        rows.push_back({*read.pack.version, encodeUpgradeRequestPack(read.pack), pack.additionalCardType});
        // Overwritten on each pass, so the evolution toast depends on the last package of the
        // answer alone.
        lastHasEvolutions = read.pack.evos && !read.pack.evos->empty();
    }

    // 2. Store the whole answer as one unit, then 3. apply it in memory. A store the device
    // refused applies nothing: the content is not the player's until it is kept, and the stored
    // version still asks for it again.
    if (!m_store.storeImport(rows, message)) {
        qCWarning(lc::packs) << "The new content was not saved; it is fetched again later";
        s_isUpdating = false;
        return;
    }
    Applied all;
    // Goes in answer order, which checkVersion has made ascending. Later packages may rely on
    // cards that earlier ones add here.
    for (const Prepared& p : prepared) {
        Applied one = commit(p);
        all.newCards.insert(all.newCards.end(), one.newCards.begin(), one.newCards.end());
        all.sbcCards.insert(all.sbcCards.end(), one.sbcCards.begin(), one.sbcCards.end());
        all.objCards.insert(all.objCards.end(), one.objCards.begin(), one.objCards.end());
    }
    scheduleToasts(all, lastHasEvolutions);
    s_isUpdating = false;
}

void AdditionalPackService::scheduleToasts(const Applied& all, bool evolutions) {
    // Toasts are optional; without them the content is still stored and applied.
    if (!m_toasts) return;
    std::vector<CardPtr> ordered = all.newCards;
    const cards::CardComparator comparator(cards::GridSort{cards::GridSortType::OVR, false});
    // The stable sort keeps cards that compare equal in the order of the answer, so the three
    // shown are predictable. Challenge and objective rewards are not sorted and keep their package
    // order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const CardPtr& a, const CardPtr& b) { return comparator.compareCards(*a, *b); });
    ContentToasts* toasts = m_toasts;
    const auto newCards = firstThree(ordered), sbcCards = firstThree(all.sbcCards),
               objCards = firstThree(all.objCards);
    // A toast due after the service (and the toasts it was handed) is gone is dropped.
    const auto later = [this, alive = std::weak_ptr<bool>(m_alive)](int delayMs, auto task) {
        m_scheduler(delayMs, [alive, task] {
            if (alive.lock()) task();
        });
    };
    // The three lists are handed over even when empty, so cards from an earlier import do not
    // linger. Zero delay still goes through the scheduler, ahead of the toasts that show them.
    later(0, [toasts, newCards] { toasts->setNewCards(newCards); });
    later(0, [toasts, sbcCards] { toasts->setChallengeCards(sbcCards); });
    later(0, [toasts, objCards] { toasts->setObjectiveCards(objCards); });
    if (!all.newCards.empty()) later(kNewCardsToastMs, [toasts] { toasts->showTopToast(); });
    if (!all.sbcCards.empty()) later(kChallengeToastMs, [toasts] { toasts->showTopSBCToast(); });
    if (!all.objCards.empty()) later(kObjectivesToastMs, [toasts] { toasts->showTopObjsToast(); });
    if (evolutions) later(kEvolutionToastMs, [toasts] { toasts->showEvoToast(); });
}

// --- stored content -----------------------------------------------------------------------------

std::vector<UpgradePack> AdditionalPackService::loadStoredUpgradePacks() {
    const auto looks = m_store.loadCardTypes();
    std::vector<UpgradePack> out;
    for (auto& stored : m_store.loadPackages()) {
        UpgradePack pack;
        // A package without a version cannot be matched to a look and is returned without one.
        if (stored.version) {
            const auto look = looks.find(*stored.version);
            if (look != looks.end()) pack.additionalCardType = look->second;
        }
        // Moving empties the stored record, so this has to come after its version has been used
        // for the lookup.
        pack.upgradeRequestPack = std::move(stored);
        out.push_back(std::move(pack));
    }
    return out;
}

void AdditionalPackService::applyStoredContent() {
    // Runs before loading, so packages older than the installed app are dropped without being
    // applied. One with exactly the app's version stays.
    m_store.deleteOldVersions(m_settings.appVersionNumber);
    for (const UpgradePack& pack : loadStoredUpgradePacks()) {
        // Caught per package, so one that no longer passes the checks is skipped and the rest
        // still apply.
        try {
            applyUpgradePack(pack);
        } catch (const std::exception& e) {
            qWarning().noquote() << "Pack ignored with error " + QString::fromStdString(e.what());
        }
    }
}

AdditionalPackService::Applied AdditionalPackService::applyUpgradePack(const UpgradePack& pack) {
    // Fresh staging is enough here, since each package is committed before the next is prepared
    // and its cards are then found through the card DAO.
    StagedCards pending;
    return commit(prepare(pack, pending));
}

// --- checking and applying one package ----------------------------------------------------------

std::vector<CardPtr> AdditionalPackService::parsePlayers(const std::optional<QString>& players) const {
    if (!players || players->isEmpty()) return {};
    // Accepts all three line endings; blank lines are skipped, so a trailing break adds no empty
    // player.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = players->split(lineBreak, Qt::SkipEmptyParts);
    try {
        return cards::PlayersFile::makeCardsFromPlayers(lines, m_targets.references);
    } catch (const std::exception& e) {
        refuse(e.what());
    }
}

// Checks a package and gathers what commit needs, without touching the targets. It throws at the
// first fault, and pending may by then hold part of the package, so a caller that gets an error
// must discard the staging too.
AdditionalPackService::Prepared AdditionalPackService::prepare(const UpgradePack& pack,
                                                               StagedCards& pending) const {
    if (!pack.upgradeRequestPack) refuse("A package without its record");
    const UpgradeRequestPack& p = *pack.upgradeRequestPack;
    Prepared out;
    out.pack = pack;
    if (pack.additionalCardType) {
        const QString code = pack.additionalCardType->code.value_or(QString());
        if (!cards::cardTypeFromRawValue(code)) refuse("Unknown card kind: " + code.toStdString());
    }
    // The package's own cards are staged before any reference is checked, so its informs and
    // rewards may name cards it brings itself.
    out.newCards = parsePlayers(p.players);
    for (const CardPtr& card : out.newCards)
        pending.cards[card->id] = card;
    const auto known = [&](std::int64_t id) {
        return m_targets.cardDao.cardLookup(id) || pending.cards.count(id);
    };

    // The list must be present but may be empty; commit dereferences it without asking again.
    if (!p.informs) refuse("A package without \"informs\"");
    for (const std::int64_t id : *p.informs)
        if (!known(id)) refuse("Unknown card in informs: " + std::to_string(id));

    // Without a lookup function no pack counts as known, so every pack that gets checked is
    // refused.
    const auto packKnown = [&](const QString& code) {
        return m_targets.packLookup && m_targets.packLookup(code);
    };
    // The lambda receives itself as its last argument because it cannot name itself while being
    // defined.
    const auto checkSBC = [&](const AdditionalSBC& s, bool child, auto& self) -> void {
        // A card reward takes precedence: when cardId is set, a pack beside it is not looked up.
        if (s.cardId) {
            if (!known(*s.cardId)) refuse("unknown card reward: " + std::to_string(*s.cardId));
        } else if (!s.pack) {
            refuse("Pack and cardId are both nil");
        } else if (!packKnown(*s.pack)) {
            refuse("unknown pack reward: " + s.pack->toStdString());
        }
        if (s.sbcSubType && !sbcSubTypes().count(*s.sbcSubType))
            refuse("Unknown sbcSubType: " + s.sbcSubType->toStdString());
        if (s.sbcChildType && !sbcChildTypes().count(*s.sbcChildType))
            refuse("Unknown sbcChildType: " + s.sbcChildType->toStdString());
        if (s.childrenSBCs && !s.childrenSBCs->empty()) {
            // A child with children of its own is refused, which limits the recursion to one
            // level. An empty list of children passes.
            if (child) refuse("Grandparent SBC");
            for (const AdditionalSBC& c : *s.childrenSBCs)
                self(c, true, self);
        }
    };
    if (p.sbcs && !p.sbcs->empty()) {
        if (!m_targets.challenges) refuse("No challenge service for the package's challenges");
        for (const AdditionalSBC& s : *p.sbcs) {
            checkSBC(s, false, checkSBC);
            if (s.cardId) out.sbcRewardIds.push_back(*s.cardId);
        }
    }

    out.seasonNum = p.seasonNum.value_or(1);
    if (p.objs && !p.objs->empty()) {
        if (!m_targets.objectives) refuse("No objectives service for the package's objective groups");
        // One group per code, the later record kept, in the package's record order.
        std::map<QString, std::size_t> byCode;
        for (const AdditionalObjective& o : *p.objs) {
            if (!o.cardId) refuse("Card reward nil");
            if (!known(*o.cardId)) refuse("unknown card reward: " + std::to_string(*o.cardId));
            if (!o.pack) refuse("Pack reward nil");
            if (!packKnown(*o.pack)) refuse("unknown pack reward: " + o.pack->toStdString());
            if (!o.type) refuse("Type is nil");
            if (!objectiveTypes().count(*o.type))
                refuse("SeasonObjectivesBuilderType not found for " + o.type->toStdString());
            // A missing count is read as 0 and refused just like a zero or negative one.
            if (o.count.value_or(0) <= 0) refuse("Count must be positive");
            out.objRewardIds.push_back(*o.cardId);
            // The map holds each code's position in the list. Records with codes A, B, A give two
            // groups: the second A record in first place, then B.
            if (const auto it = byCode.find(o.code); it != byCode.end()) {
                out.objectiveGroups[it->second] = o;
            } else {
                // The position must be taken before the push, while the size is still the index
                // the new group will get.
                byCode[o.code] = out.objectiveGroups.size();
                out.objectiveGroups.push_back(o);
            }
        }
    }

    // The features' own checks last, once the references above are known to resolve. Challenges
    // and objective groups are checked with those of the answer's earlier packages: each package
    // is checked before any is added, so only together do they show a code taken twice.
    if (p.sbcs && !p.sbcs->empty()) {
        // The staged list grows with every package: two challenges in the first and three in the
        // second mean the second check sees all five.
        pending.sbcs.insert(pending.sbcs.end(), p.sbcs->begin(), p.sbcs->end());
        refusing("challenges", [&] { m_targets.challenges->check(pending.sbcs); });
    }
    if (!out.objectiveGroups.empty()) {
        std::vector<AdditionalObjective> season;
        for (const AdditionalObjective& o : out.objectiveGroups) {
            // An earlier package may have staged this code already. An identical record for the
            // same season is accepted as a repeat; any difference in season or content is refused.
            const auto [it, added] = pending.objectives.try_emplace(o.code, out.seasonNum, o);
            if (!added && it->second != std::pair{out.seasonNum, o})
                refuse("Objective code used by an earlier package: " + o.code.toStdString());
        }
        // Only records of this package's season go to the check, including those staged by earlier
        // packages.
        for (const auto& [code, staged] : pending.objectives)
            if (staged.first == out.seasonNum) season.push_back(staged.second);
        refusing("objective groups", [&] { m_targets.objectives->check(out.seasonNum, season); });
    }
    if (p.evos && !p.evos->empty()) {
        if (!m_targets.evolutions) refuse("No evolutions service for the package's evolutions");
        refusing("evolutions", [&] { m_targets.evolutions->check(*p.evos); });
    }
    return out;
}

// Expects a package that prepare has accepted and dereferences its record and informs on that
// basis. Nothing is rolled back if a feature throws midway.
AdditionalPackService::Applied AdditionalPackService::commit(const Prepared& prepared) {
    const UpgradeRequestPack& p = *prepared.pack.upgradeRequestPack;
    cards::CardDao& dao = m_targets.cardDao;
    // A kind without a look of its own keeps the shared fallback look; the design is not applied.
    if (prepared.pack.additionalCardType)
        refusing("card look", [&] { cards::applyCardDesign(*prepared.pack.additionalCardType); });

    // New cards go in before anything below looks them up, since rewards and informs may refer to
    // them.
    dao.addCardOnTheFly(prepared.newCards);
    Applied out;
    std::vector<std::int64_t> newIds;
    for (const CardPtr& card : prepared.newCards) {
        newIds.push_back(card->id);
        out.newCards.push_back(dao.cardLookup(card->id)); // a known id was updated in place
    }
    dao.setDroppableInform(*p.informs);

    for (const std::int64_t id : prepared.sbcRewardIds) {
        // The lookup finds a card because prepare accepted the id as either already in the DAO or
        // staged, and staged cards come from this package or from one committed before it.
        const CardPtr card = dao.cardLookup(id);
        card->undroppable = true;
        // Challenge rewards carry this mark as well; objective rewards below are only made
        // undroppable.
        card->usedInSBC = true;
        out.sbcCards.push_back(card);
    }
    if (p.sbcs && !p.sbcs->empty()) refusing("challenges", [&] { m_targets.challenges->add(*p.sbcs); });

    for (const std::int64_t id : prepared.objRewardIds) {
        const CardPtr card = dao.cardLookup(id);
        card->undroppable = true;
        out.objCards.push_back(card);
    }
    // Takes the list with one record per code, not the package's raw objectives.
    if (!prepared.objectiveGroups.empty())
        refusing("objective groups",
                 [&] { m_targets.objectives->add(prepared.seasonNum, prepared.objectiveGroups); });
    if (p.evos && !p.evos->empty()) refusing("evolutions", [&] { m_targets.evolutions->add(*p.evos); });
    // The group lists every card of the package, including those that were already known and only
    // updated.
    if (p.caption) dao.prependLatestGroups({cards::LatestGroup{*p.caption, newIds}});
    return out;
}

} // namespace zorv::packs
