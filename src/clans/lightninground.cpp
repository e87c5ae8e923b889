/*
 * Fetches the solo and clan lightning rounds from the cloud and keeps, for each, the packs left to
 * open, their counts and a countdown. checkRound sends a solo or a clan call; a complete answer of
 * either kind ends in applyRound, which subtracts the openings already recorded and signals the
 * new lists. LightningRoundContext owns the models and hands the same ones to the round screens
 * and to pack opening, so markPackOpened changes the counts on show. LightningRounds gives QML the
 * game's context, or one of its own when the game has none.
 */
#include "clans/lightninground.h"

#include "backend/payloadreader.h"
#include "base/localization.h"
#include "base/screenservices.h"
#include "clans/clanlog.h"
#include "cloud/authenticationmanager.h"
#include "cloud/backendapphelpers.h"
#include "packs/additionalpackservice.h"
#include "packs/packdao.h"
#include "packs/qml/packscreensqml.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlEngine>

#include <map>

namespace zorv::clans {

namespace {
// The threshold is warning, so the info lines below stay silent unless the category is enabled by
// a logging rule.
Q_LOGGING_CATEGORY(lcRound, "zorv.clans.lightning", QtWarningMsg)

using Json = LightningJson;

QString text(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}

// Each field is taken only when present; a present value of the wrong type fails the whole read.
bool readPacks(const Json& list, std::vector<LightningPack>& out, const char* codeKey) {
    if (!list.is_array()) return false;
    for (const Json& entry : list) {
        if (!entry.is_object()) return false;
        backend::PayloadReader in(entry);
        LightningPack p;
        if (const auto code = in.maybeText(codeKey)) p.packCode = QString::fromStdString(*code);
        p.count = in.maybeInteger("count");
        // Entries read before a faulty one stay in `out`, so on false the caller must drop the
        // whole list, as both callers do.
        if (!in.ok()) return false;
        out.push_back(std::move(p));
    }
    return true;
}

// readPacks lets absent fields through, so this is the check that each entry has both. An empty
// list counts as complete: a round may offer no packs.
bool complete(const std::vector<LightningPack>& entries) {
    for (const LightningPack& p : entries)
        if (!p.packCode || !p.count) return false;
    return true;
}

class SimulationClanRoundSource final : public ClanRoundSource {
public:
    explicit SimulationClanRoundSource(std::function<QString()> clanId)
        : m_clanId(std::move(clanId)) {}
    // Asks the function anew on each call, so a change of clan shows at once. Empty means no clan,
    // which instanceForSource relies on.
    QString currentClanId() const override { return m_clanId ? m_clanId() : QString(); }
    void signIn(std::function<void(bool)> done) override {
        cloud::AuthenticationManager::sharedInstance().signInSimulation(
            [done = std::move(done)](bool success, const std::optional<QString>&) { done(success); });
    }
    void call(const QString& name, const Json& payload, LightningAnswer done) override {
        cloud::FirestoreSecondSimulationAppHelper::shared().cloudFunctionExecutor().call(name, payload,
                                                                                         std::move(done));
    }

private:
    std::function<QString()> m_clanId;
};

std::int64_t processMonotonicSeconds() {
    // Starts on the first call and keeps running. QElapsedTimer uses a monotonic clock where the
    // platform has one, so setting the device's time does not shorten or extend a round.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // The process's own epoch: only differences are ever used.
    return timer.elapsed() / 1000;
}

} // namespace

// Sorts an answer into three outcomes: failed, a non-zero code without a round, or code 0 with the
// fields that could be read. `failed` is cleared only once a whole-number "res" is found.
ClanRoundOutcome readClanRoundAnswer(const std::optional<Json>& answer) {
    ClanRoundOutcome out;
    if (!answer || !answer->is_object()) {
        qCInfo(lcRound).noquote() << "checkClanLightingRound unsuccessful";
        return out;
    }
    backend::PayloadReader top(*answer, {.wrongTypeIsAbsent = true});
    const auto res = top.maybeInteger("res");
    if (!res) return out;
    out.code = *res;
    out.failed = false;
    // A refusal needs no round data, so "packs" is not even looked at; applyClanAnswer turns the
    // code into a text.
    if (out.code != 0) return out;
    // Each field is taken only when present; a present value of the wrong type fails the answer.
    const Json* packs = backend::PayloadReader(*answer).maybeObject("packs");
    ClanRoundAnswer a;
    // Stands in for an absent "packs" object, so that the reader can still be built and carry the
    // refusal.
    static const Json none;
    backend::PayloadReader in(packs ? *packs : none);
    if (!packs) in.refuse("packs", "is missing");
    if (const auto round = in.maybeText("roundId")) a.roundId = QString::fromStdString(*round);
    a.remaining = in.maybeInteger("remaining");
    // The list has the same name as the object around it. If it is absent, a.packs stays unset,
    // which is no fault here but is refused later by applyClanAnswer.
    if (const Json* list = in.value("packs"); list && in.ok()) {
        std::vector<LightningPack> entries;
        if (readPacks(*list, entries, "pack"))
            a.packs = std::move(entries);
        else
            in.refuse("packs", "holds a pack that does not read");
    }
    if (!in.ok()) {
        // The reply is not logged whole: it is the server's, not ours to print.
        qCWarning(lcRound).noquote() << "checkClanLightingRound error:" << QString::fromStdString(in.fault());
        // Takes back the success noted when "res" was read, since a round that does not read is
        // handled like a failed call.
        out.failed = true;
        out.code = 0;
        return out;
    }
    out.answer = std::move(a);
    return out;
}

// ---- services

LightningRoundServices gameLightningRoundServices(const packs::PackDao& catalogue,
                                                  std::function<QString()> clanId) {
    LightningRoundServices s;
    // Holds the catalogue by reference, so the catalogue must outlive these services and each
    // context built with them.
    s.packOf = [&catalogue](const QString& code) { return catalogue.getPack(code); };
    s.callSolo = [](const Json& payload, LightningAnswer done) {
        cloud::FirestoreThirdAppHelper::shared().cloudFunctionExecutor().call(
            QStringLiteral("checkLightingRound"), payload, std::move(done));
    };
    s.appVersionNumber = [] {
        return packs::AdditionalPackService::appVersionNumber(QCoreApplication::applicationVersion());
    };
    s.clanSource = std::make_shared<SimulationClanRoundSource>(std::move(clanId));
    s.monotonicSeconds = processMonotonicSeconds;
    return s;
}

// ---- the game's rounds

LightningRoundContext::LightningRoundContext(LightningRoundServices services)
    : m_services(std::move(services)) {}

LightningRoundContext::~LightningRoundContext() = default;

std::unique_ptr<LightningRoundObservableObject>
LightningRoundContext::makeModel(std::optional<QString> clanId) {
    auto model = std::make_unique<LightningRoundObservableObject>(*this, std::move(clanId));
    // The context's unique_ptr deletes the model. Without this, QML could take ownership of an
    // object returned from a method, and its garbage collector would delete it a second time.
    QQmlEngine::setObjectOwnership(model.get(), QQmlEngine::CppOwnership);
    return model;
}

LightningRoundObservableObject& LightningRoundContext::solo() {
    if (!m_solo) m_solo = makeModel(std::nullopt);
    return *m_solo;
}

LightningRoundObservableObject& LightningRoundContext::clan() {
    // An empty id is not the same as none: the model still counts as a clan round and asks the
    // clan function, while nullopt makes a solo round.
    if (!m_clan) m_clan = makeModel(QString());
    return *m_clan;
}

LightningRoundObservableObject& LightningRoundContext::instanceFor(const std::optional<QString>& clanId) {
    if (!clanId) return solo();
    if (m_clan && m_clan->clanId() == clanId) return *m_clan;
    // Screens and pack openings may still hold the replaced model, so it is set aside instead of
    // destroyed. Retired models are not searched: asking for clan A, then B, then A again makes a
    // third model.
    if (m_clan) m_retired.push_back(std::move(m_clan));
    m_clan = makeModel(clanId);
    return *m_clan;
}

// Any source other than LIGHTING_ROUND is taken as the clan round. The opening goes to the model
// of the clan the player is in now; with no clan known, it goes to the clan model last in use.
LightningRoundObservableObject& LightningRoundContext::instanceForSource(packs::PackSource source) {
    if (source == packs::PackSource::LIGHTING_ROUND) return solo();
    if (m_services.clanSource) {
        const QString current = m_services.clanSource->currentClanId();
        if (!current.isEmpty()) return instanceFor(current);
    }
    return clan();
}

// Start and end of a countdown must both be read here, because the two possible clocks count from
// different origins.
std::int64_t LightningRoundContext::currentTimeSeconds() const {
    return m_services.monotonicSeconds ? m_services.monotonicSeconds() : processMonotonicSeconds();
}

// ---- the model

LightningRoundObservableObject::LightningRoundObservableObject(LightningRoundContext& rounds,
                                                               std::optional<QString> clanId, QObject* parent)
    : QObject(parent)
    , m_rounds(rounds)
    , m_forClan(clanId.has_value())
    , m_clanId(std::move(clanId)) {}

QVariantList LightningRoundObservableObject::packsVariant() const {
    QVariantList out;
    // computeAvailablePacks leaves out codes the catalogue does not know, so the pointers here are
    // not null.
    for (const auto& pack : m_packs)
        out << packs::packToMap(*pack);
    return out;
}

int LightningRoundObservableObject::packSource() const {
    return m_clanId ? packs::PackOpeningSession::LightningRoundClan
                    : packs::PackOpeningSession::LightningRound;
}

void LightningRoundObservableObject::setError(std::optional<QString> error) {
    if (m_error == error) return;
    m_error = std::move(error);
    Q_EMIT errorChanged();
}

void LightningRoundObservableObject::setInProgress(bool value) {
    if (m_inProgress == value) return;
    m_inProgress = value;
    Q_EMIT inProgressChanged();
}

void LightningRoundObservableObject::clearLists() {
    m_counts.clear();
    Q_EMIT countsChanged();
    m_packs.clear();
    Q_EMIT packsChanged();
}

// Drops the old error at once but leaves the old packs on show until an answer replaces or clears
// them. While the model lives, each way of handling an answer ends with setInProgress(false).
void LightningRoundObservableObject::checkRound() {
    setError(std::nullopt);
    if (m_forClan)
        checkClanRound();
    else
        checkSoloRound();
}

void LightningRoundObservableObject::checkSoloRound() {
    const auto& s = m_rounds.services();
    if (!s.callSolo) {
        applySoloAnswer(std::nullopt);
        return;
    }
    const Json payload{{"version", s.appVersionNumber ? s.appVersionNumber() : 0}, {"system", 1}};
    // The answer can arrive after the model is gone; the QPointer is then null and the answer is
    // dropped.
    QPointer<LightningRoundObservableObject> self(this);
    s.callSolo(payload, [self](const std::optional<Json>& answer) {
        if (self) self->applySoloAnswer(answer && answer->is_object() ? answer : std::nullopt);
    });
}

void LightningRoundObservableObject::checkClanRound() {
    auto source = m_rounds.services().clanSource;
    if (!source) {
        applyClanAnswer(0, true, std::nullopt);
        return;
    }
    QPointer<LightningRoundObservableObject> self(this);
    // Taken before the sign-in, so the call asks for the clan the check was started for. The
    // lambda also holds `source`, which keeps it alive until the sign-in has answered.
    const QString clanId = clanIdText();
    source->signIn([self, source, clanId](bool success) {
        if (!self) return;
        if (!success) {
            self->applyClanAnswer(0, true, std::nullopt);
            return;
        }
        qCInfo(lcRound).noquote() << "checkClanLightingRound execute";
        source->call(QStringLiteral("checkClanLightingRound"), Json{{"clanId", clanId.toStdString()}},
                     [self](const std::optional<Json>& answer) {
                         if (!self) return;
                         const ClanRoundOutcome outcome = readClanRoundAnswer(answer);
                         self->applyClanAnswer(outcome.code, outcome.failed, outcome.answer);
                     });
    });
}

// In the solo answer "res" is an object holding the whole round, unlike the number in the clan
// answer. A failed call keeps the lists as they were; an update notice or the end of the round
// empties them.
void LightningRoundObservableObject::applySoloAnswer(const std::optional<Json>& answer) {
    // Every field the steps read must be there; an answer that lacks one is a failed call.
    const Json* res = nullptr;
    if (answer && answer->is_object()) {
        const auto it = answer->find("res");
        if (it != answer->end() && it->is_object()) res = &*it;
    }
    // Dereferences `res`, so it may be called only after the null check below. A flag must be a
    // real boolean: 1 or "true" counts as missing.
    const auto flag = [&](const char* key) -> std::optional<bool> {
        const auto it = res->find(key);
        if (it == res->end() || !it->is_boolean()) return std::nullopt;
        return it->get<bool>();
    };
    std::optional<bool> newer, running;
    if (res) {
        newer = flag("hasNeverVersion");
        running = flag("inLightingRound");
    }
    if (!res || !newer || !running) {
        setError(text("network_error"));
        setInProgress(false);
        return;
    }
    // Comes before the round check, so an app told to update is offered no packs even while a
    // round is running.
    if (*newer) {
        setError(text("please_update"));
        setInProgress(false);
        clearLists();
        return;
    }
    if (*running) {
        const auto round = res->find("roundId");
        const auto remaining = res->find("remaining");
        const auto list = res->find("packs");
        std::vector<LightningPack> entries;
        // The order matters: each iterator is compared with the end before it is used, and the
        // list is read before its entries are checked. A fractional "remaining" is refused.
        if (round == res->end() || !round->is_string() || remaining == res->end() ||
            !remaining->is_number_integer() || list == res->end() || !readPacks(*list, entries, "pack") ||
            !complete(entries)) {
            setError(text("network_error"));
            setInProgress(false);
            return;
        }
        qCInfo(lcRound).noquote() << "in lighting round";
        applyRound(QString::fromStdString(round->get<std::string>()), remaining->get<std::int64_t>(),
                   entries);
        return;
    }
    // No round is running. That is a normal answer, so the lists are emptied without an error.
    clearLists();
    setInProgress(false);
}

void LightningRoundObservableObject::applyClanAnswer(std::int64_t code, bool failed,
                                                     const std::optional<ClanRoundAnswer>& result) {
    if (failed) {
        setError(text("network_error"));
        setInProgress(false);
        return;
    }
    qCInfo(lcRound).noquote() << "in lighting round";
    if (code == 0) {
        // readClanRoundAnswer accepts absent fields, so they are checked here, before the
        // dereferences in the applyRound call.
        if (!result || !result->roundId || !result->remaining || !result->packs ||
            !complete(*result->packs)) {
            setError(text("network_error"));
            setInProgress(false);
            return;
        }
        applyRound(*result->roundId, *result->remaining, *result->packs);
        return;
    }
    // Known refusals get their own text; any other code is shown as a number, so 7 appears in the
    // unknown-error text. Unlike a network error, a refusal also empties the lists.
    if (code == 1 || code == 4)
        setError(text("clan_do_not_have_permission"));
    else if (code == 20)
        setError(text("operation_limit_exceeded"));
    else
        setError(formatOnce(text("clan_unknown_error"), {qint64(code)}));
    clearLists();
    setInProgress(false);
}

void LightningRoundObservableObject::applyRound(const QString& round, std::int64_t remaining,
                                                const std::vector<LightningPack>& entries) {
    // Must be set before computeAvailablePacks, which looks up the recorded openings under
    // m_round.
    m_round = round;
    // The countdown runs from the answer's arrival: at clock 500 with 120 seconds remaining, the
    // round ends at 620.
    m_requestUpTime = m_rounds.currentTimeSeconds();
    m_remaining = remaining;
    auto [available, left] = computeAvailablePacks(entries);
    QVariantMap counts;
    for (std::size_t i = 0; i < available.size(); ++i)
        counts.insert(*available[i]->code, QVariant::fromValue<qint64>(left[i]));
    // Counts change before packs, so a view rebuilding its list on packsChanged already finds the
    // new numbers.
    m_counts = std::move(counts);
    Q_EMIT countsChanged();
    m_packs = std::move(available);
    Q_EMIT packsChanged();
    setInProgress(false);
}

std::pair<std::vector<packs::PackPtr>, std::vector<std::int64_t>>
LightningRoundObservableObject::computeAvailablePacks(const std::vector<LightningPack>& entries) const {
    const auto& s = m_rounds.services();
    // Has one number for each entry, in the same order; the loop uses one index for both.
    const std::vector<std::int64_t> opened = m_lightningStateService.openedCounts(m_round, entries);
    std::pair<std::vector<packs::PackPtr>, std::vector<std::int64_t>> out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].packCode || !entries[i].count) continue;
        // With 5 offered and 2 opened, 3 are left; with 5 opened, the pack is not listed.
        const std::int64_t left = *entries[i].count - opened[i];
        if (left < 1) continue;
        packs::PackPtr pack = s.packOf ? s.packOf(*entries[i].packCode) : nullptr;
        if (!pack) continue;
        // Pack and count are added together, after the last check that can skip an entry, so
        // applyRound can pair them by index.
        out.first.push_back(std::move(pack));
        out.second.push_back(left);
    }
    return out;
}

// Falls to zero and below once the round has ended; the callers treat anything under 1 as over.
std::int64_t LightningRoundObservableObject::secondsRemaining() const {
    return m_requestUpTime + m_remaining - m_rounds.currentTimeSeconds();
}

QString LightningRoundObservableObject::remainingTimeText() const {
    const std::int64_t s = secondsRemaining();
    qCInfo(lcRound).noquote() << "remaining: " << s;
    // Whole units, rounded down: 7300 seconds show 2 hours. The limits are strict, so exactly 3600
    // still shows 60 minutes and exactly 60 shows 60 seconds.
    if (s > 3600) return formatOnce(text("hours_remaining"), {qint64(s / 3600)});
    if (s > 60) return formatOnce(text("minutes_remaining"), {qint64(s / 60)});
    return formatOnce(text("seconds_remaining"), {qint64(s)});
}

void LightningRoundObservableObject::markPackOpened(const QString& packCode) {
    // Recorded before any early return, so an opening finished after the end, or for a pack no
    // longer listed, still counts when the next answer is applied.
    m_lightningStateService.incrementOpened(m_round, packCode);
    if (secondsRemaining() < 1) {
        clearLists();
        return;
    }
    const auto it = m_counts.find(packCode);
    if (it == m_counts.end()) return; // a pack a newer answer no longer offers
    // At 0 the code stays in the map and the pack in the list until the next answer;
    // availableCount then gives 0, not nothing.
    it.value() = QVariant::fromValue<qint64>(it.value().toLongLong() - 1);
    Q_EMIT countsChanged();
}

std::optional<std::int64_t> LightningRoundObservableObject::availableCount(const QString& packCode) {
    if (secondsRemaining() < 1) {
        // Asking after the end is what empties an expired round. The check keeps repeated
        // questions from signalling a change each time.
        if (!m_packs.empty() || !m_counts.isEmpty()) clearLists();
        return std::nullopt;
    }
    const auto it = m_counts.constFind(packCode);
    if (it == m_counts.constEnd()) return std::nullopt;
    return it.value().toLongLong();
}

// ---- QML access

LightningRounds::LightningRounds(QObject* parent)
    : QObject(parent)
    , m_own(std::make_unique<LightningRoundContext>()) {}

LightningRounds::~LightningRounds() = default;

// The engine is the parent and deletes the object along with itself.
LightningRounds* LightningRounds::create(QQmlEngine* engine, QJSEngine*) {
    return new LightningRounds(engine);
}

const GameLightningRounds& GameLightningRounds::of(const QObject* screenObject) {
    return base::serviceOf<GameLightningRounds>(screenObject);
}

LightningRoundContext& LightningRounds::rounds() const {
    // Looked up on each call and not stored, so QML reaches whichever context the game offers at
    // that moment.
    LightningRoundContext* game = GameLightningRounds::of(this).rounds;
    return game ? *game : *m_own;
}

LightningRoundObservableObject* LightningRounds::solo() const {
    return &rounds().solo();
}

LightningRoundObservableObject* LightningRounds::instanceFor(const QString& clanId) const {
    // The text becomes a present optional, so even an empty id leads to a clan model and not to
    // the solo one.
    return &rounds().instanceFor(clanId);
}

} // namespace zorv::clans
