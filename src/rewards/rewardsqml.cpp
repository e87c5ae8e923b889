/*
 * Holds the reward screens' state, turning a tap into a backend request or a local check, paying
 * through the ledger and publishing the result as properties. Daily rewards and codes pass through
 * sign-in, a function call and field checks before anything reaches the ledger; the calendar asks
 * only for the day, while achievements and records work from local data. Each payment goes under a
 * string key, which is what makes a repeated claim recognisable. Services are looked up from the
 * object itself at the time of use, so the lookups have to wait until the engine can be found.
 */
#include "rewards/rewardsqml.h"

#include "backend/payloadreader.h"
#include "base/localization.h"
#include "base/screenservices.h"
#include "cards/carddao.h"
#include "cards/playerstats.h"
#include "cloud/gamekithelper.h"
#include "packs/cardservice.h"
#include "packs/packevents.h"
#include "rewards/achievementdao.h"
#include "rewards/codesutils.h"
#include "rewards/dailyrewards.h"
#include "rewards/eventservice.h"
#include "rewards/rewardscloud.h"
#include "storage/ledger.h"
#include "storage/stateservice.h"
#include "ui/ontheflyobservable.h"

#include <QDate>
#include <QPointer>
#include <QtDebug>

#include <algorithm>

namespace zorv::rewards {

using nlohmann::json;

namespace {

// Whether an answer's fields read; a field sent wrong is logged under its name.
bool readWhole(const backend::PayloadReader& in, const QString& function) {
    // Callers read all their fields first and ask here afterwards, so one check covers the lot;
    // values read before a false result must not be used.
    if (in.ok()) return true;
    qWarning().noquote() << function << "answer refused:" << QString::fromStdString(in.fault());
    return false;
}

// These are localization keys, not wording: they go through Localization::text before a screen
// shows them.
const QString kNetworkError = QStringLiteral("network_error");
const QString kRequestError = QStringLiteral("request_error");
const QString kNotLogged = QStringLiteral("not_logged_game_center");
// The res value that redeem() answers with the already-used message; 1 is success, and other
// values read as an invalid code.
constexpr std::int64_t kCodeUsed = 3;

// Keyed by the backend's day rather than the reward's number, because reward numbers come round
// again: day 20000 gives daily:20000 whichever reward it pays.
QString dailyKey(std::int64_t day) {
    return QStringLiteral("daily:%1").arg(day);
}

// A reward list from the backend; nothing when any entry is malformed (then nothing is paid).
std::optional<RewardList> rewardsFrom(const RewardServices& services, const json& answer) {
    // All or nothing: a missing list, an empty one or a single unusable entry gives nullopt, so
    // the caller never pays part of an answer.
    const json* list = backend::PayloadReader(answer).maybeList("rewards");
    if (!list || list->empty()) return std::nullopt;
    RewardList out;
    for (const auto& entry : *list) {
        if (!entry.is_object()) return std::nullopt;
        // An entry is the first of its kinds it holds well: one sent wrong is read as the next.
        backend::PayloadReader in(entry, {.wrongTypeIsAbsent = true});
        // The order decides when an entry holds several kinds: a pack name with coins 100 gives
        // only the pack. With cardId sent as text and coins 50, the card counts as absent and the
        // entry becomes 50 coins.
        if (const auto pack = in.maybeText("pack"))
            out.push_back(PackRewardItem::make(services, QString::fromStdString(*pack)));
        else if (const auto card = in.maybeInteger("cardId", {.min = 1}))
            out.push_back(CardRewardItem::make(services, *card));
        else if (const auto coins = in.maybeInteger("coins", {.min = 1}))
            out.push_back(CoinsRewardItem::make(services, *coins));
        else
            return std::nullopt;
    }
    return out;
}

} // namespace

const RewardScreenServices& RewardScreenServices::of(const QObject* screenObject) {
    return base::serviceOf<RewardScreenServices>(screenObject);
}

// ---- daily reward

DailyRewardObservableObject::DailyRewardObservableObject(QObject* parent)
    : QObject(parent) {
    // The days are named from the engine's services, found from classBegin on (or by load()).
    m_rewardDay = 1;
}

// Runs before the engine assigns the object's properties, so the list is filled by the time the
// screen's bindings read it.
void DailyRewardObservableObject::classBegin() {
    rebuildDays();
}

// The caller takes the refusal count before it starts its request; any difference by now means a
// write was refused meanwhile. Count 4 before and 5 after shows the storage text, 4 and 4 shows
// the text of the key passed in.
void DailyRewardObservableObject::failUnlessRefused(const QString& key, std::uint64_t refusalsBefore) {
    // A device that refused the request's write (full, failing) is what the player has to mend,
    // not the sign-in or the network: the screen says what the storage toast says.
    fail(storage::Ledger::storageRefusalCount() != refusalsBefore ? storage::Ledger::lastStorageRefusalKey()
                                                                  : key);
}

void DailyRewardObservableObject::fail(const QString& key) {
    // Ends the request and takes canClaim down as well, so claim() does nothing until a later
    // load() turns it on again.
    setInProgress(false);
    setCanClaim(false);
    setError(base::Localization::text(key));
    rebuildDays();
}

void DailyRewardObservableObject::rebuildDays() {
    QVariantList days;
    // Looked up on each rebuild instead of being kept, so the reward views follow the services the
    // engine holds now.
    const auto rewards = dailyRewards(RewardScreenServices::of(this).rewards);
    for (int n = 1; n <= kDailyRewardDays; ++n) {
        QVariantMap day;
        day[QStringLiteral("day")] = n;
        day[QStringLiteral("title")] = base::Localization::format(QStringLiteral("daily_reward_day"), {n});
        day[QStringLiteral("reward")] = rewards[static_cast<size_t>(n - 1)]->getView();
        day[QStringLiteral("current")] = n == m_rewardDay;
        // Days before the current one are ticked; the current one also needs a server day.
        // m_serverDay starts at -1, so before the first answer day 1 is not ticked although
        // canClaim is still false. After an answer showing day 3 as claimed, days 1 to 3 are
        // ticked.
        day[QStringLiteral("done")] =
            n < m_rewardDay || (n == m_rewardDay && !m_canClaim && m_serverDay >= 0);
        days.push_back(day);
    }
    setDays(days);
}

void DailyRewardObservableObject::load() {
    auto transport = RewardsCloud::of(this).transport;
    // Identity is checked before anything is sent: an unidentified player gets the sign-in screen
    // and an error, and load() has to be called again afterwards.
    if (!transport->playerIdentified()) {
        transport->presentAuthentication();
        return fail(kNotLogged);
    }
    setError({});
    setInProgress(true);
    // The answers may come after the dialog is closed. The guarded pointer turns null when the
    // object is destroyed, so each callback tests it before touching any member.
    QPointer<DailyRewardObservableObject> self(this);
    const auto refusals = storage::Ledger::storageRefusalCount();
    // The transport is captured by value to keep it alive until the sign-in answers, since the
    // second request is made from inside this callback.
    transport->signIn([self, transport, refusals](bool ok) {
        if (!self) return;
        if (!ok) return self->failUnlessRefused(kNotLogged, refusals);
        transport->call(kGetRewardDay, json::object(), [self, refusals](const std::optional<json>& answer) {
            if (!self) return;
            if (!answer) return self->failUnlessRefused(kNetworkError, refusals);
            backend::PayloadReader in(*answer);
            const auto res = in.integer("res");
            const auto day = in.integer("day");
            // The range is part of the read, so a day outside 1 to kDailyRewardDays is refused
            // with the other bad fields and the later cast to int loses nothing.
            const auto rewardDay = in.integer("rewardDay", {.min = 1, .max = kDailyRewardDays});
            const auto claimed = in.flag("claimed");
            if (!readWhole(in, kGetRewardDay) || res != 1)
                return self->failUnlessRefused(kNetworkError, refusals);
            self->m_serverDay = day;
            // The backend names the next day to claim; once today's is claimed, the day on show
            // (and ticked) is the one just paid, not tomorrow's.
            const bool claimedToday = claimed;
            const int next = static_cast<int>(rewardDay);
            // Steps back one day when today's is claimed, wrapping at the start: next 3 shows day
            // 2, and next 1 shows the last day of the round. Unclaimed, next 3 shows day 3.
            self->setRewardDay(!claimedToday ? next : next == 1 ? kDailyRewardDays : next - 1);
            self->setCanClaim(!claimedToday);
            self->setInProgress(false);
            // Has to follow the setters above, because the rows are worked out from the reward
            // day, canClaim and the server day.
            self->rebuildDays();
        });
    });
}

void DailyRewardObservableObject::claim() {
    // A second tap during a request is dropped here. No identity check is needed, since canClaim
    // turns true only in load(), past its own check.
    if (!m_canClaim || m_inProgress) return;
    auto transport = RewardsCloud::of(this).transport;
    setInProgress(true);
    setError({});
    QPointer<DailyRewardObservableObject> self(this);
    // Copied now so that the request names the day the player tapped, even if another answer
    // changes m_rewardDay during the sign-in.
    const int shownDay = m_rewardDay;
    const auto refusals = storage::Ledger::storageRefusalCount();
    transport->signIn([self, transport, shownDay, refusals](bool ok) {
        if (!self) return;
        if (!ok) return self->failUnlessRefused(kNotLogged, refusals);
        transport->call(kClaimDailyRewardDay, json{{"day", shownDay}},
                        [self, refusals](const std::optional<json>& answer) {
                            if (!self) return;
                            if (!answer) return self->failUnlessRefused(kNetworkError, refusals);
                            backend::PayloadReader in(*answer);
                            const auto res = in.integer("res");
                            const auto paid = in.integer("rewardDay", {.min = 1, .max = kDailyRewardDays});
                            // The day paid keys the ledger; one sent wrong is the day last shown.
                            const auto day = backend::PayloadReader(*answer, {.wrongTypeIsAbsent = true})
                                                 .integerOr("day", self->m_serverDay);
                            // Nothing is paid before this point: an answer that does not read, or
                            // any res but 1, ends the claim with the ledger untouched.
                            if (!readWhole(in, kClaimDailyRewardDay) || res != 1)
                                return self->fail(kRequestError);
                            // The backend said which day it accepted; the ledger keeps a day from paying
                            // twice here.
                            const auto reward = dailyRewards(
                                RewardScreenServices::of(self).rewards)[static_cast<size_t>(paid - 1)];
                            // The reward comes from the day the backend says it paid, not the one
                            // requested: paid 3 takes index 2. The key uses the server day, so a
                            // repeated answer for the same day finds the key and pays nothing
                            // more.
                            const bool newlyPaid = RewardLedger().claimOnce(dailyKey(day), {reward});
                            self->m_serverDay = day;
                            self->setRewardDay(static_cast<int>(paid));
                            self->setCanClaim(false);
                            self->setInProgress(false);
                            self->rebuildDays();
                            // The signal goes out only when this call paid; a repeated answer
                            // still updates the day on show, but announces no reward.
                            if (newlyPaid) Q_EMIT self->claimed(reward->getName());
                        });
    });
}

// ---- birthday calendar

CalendarObservableObject::CalendarObservableObject(QObject* parent)
    : QObject(parent) {}

void CalendarObservableObject::load() {
    setInProgress(true);
    setError({});
    QPointer<CalendarObservableObject> self(this);
    // The current-day query needs no sign-in.
    const auto transport = RewardsCloud::of(this).transport;
    transport->call(kGetRewardDay, json::object(), [self](const std::optional<json>& answer) {
        if (!self) return;
        // A lasting null value takes the place of a missing answer, so the reader can be built
        // before the checks and is never handed a temporary.
        static const json none;
        backend::PayloadReader in(answer ? *answer : none);
        const auto res = in.maybeInteger("res");
        const auto day = in.maybeInteger("day");
        // Cleared ahead of the checks so that the failed and the successful path both end the
        // progress state.
        self->setInProgress(false);
        // The missing answer is tested first, which keeps a network failure from being logged as a
        // refused answer.
        if (!answer || !readWhole(in, kGetRewardDay) || res != 1 || !day) {
            self->setCanClaim(false);
            self->setError(base::Localization::text(kNetworkError));
            return;
        }
        self->m_serverDay = *day;
        // The server counts days from 1 January 1970 as day 0, so day 31 is 1 February and day 59
        // is 1 March. Only day and month matter below; the year is not used.
        const QDate date = QDate(1970, 1, 1).addDays(self->m_serverDay);
        // English is fixed here, so the month's name does not change with the device's language.
        self->setDateText(QLocale(QLocale::English).toString(date, QStringLiteral("d MMMM")));
        const auto& services = RewardScreenServices::of(self);
        const cards::PlayerFutStatDao* stats = services.playerStats ? services.playerStats() : nullptr;
        const cards::CardDao* cardDao = services.rewards.cardDao;
        std::vector<cards::CardPtr> born;
        // Without player data or a card catalogue the list stays empty, which also leaves nothing
        // to claim, but the date is still shown.
        if (stats && cardDao) {
            const auto players = stats->findPlayersBornOn(date.day(), date.month());
            // Matches on the player rather than the card, so several cards of one player can all
            // be listed.
            for (const auto& card : cardDao->cards())
                if (players.count(card->playerId)) born.push_back(card);
        }
        // Highest rating first, then lowest id, so the card to claim does not depend on catalogue
        // order: ratings 90, 90 and 88 with ids 7, 3 and 1 sort to ids 3, 7, 1 and card 3 is the
        // one granted.
        std::sort(born.begin(), born.end(), [](const cards::CardPtr& a, const cards::CardPtr& b) {
            return a->overall != b->overall ? a->overall > b->overall : a->id < b->id;
        });
        QVariantList list;
        for (const auto& card : born)
            list.push_back(QVariantMap{{QStringLiteral("cardId"), qint64(card->id)},
                                       {QStringLiteral("name"), card->name},
                                       {QStringLiteral("overall"), qint64(card->overall)}});
        // Zero means no card, and claim() tests for it.
        self->m_bestCardId = born.empty() ? 0 : born.front()->id;
        self->setCards(list);
        const auto* state = services.stateService;
        // Claiming needs a card, a state to record the day in, and a server day other than the
        // last one recorded.
        self->setCanClaim(!born.empty() && state && state->lastCalendarDay() != self->m_serverDay);
    });
}

void CalendarObservableObject::claim() {
    if (!m_canClaim) return;
    auto* state = RewardScreenServices::of(this).stateService;
    // The tap always ends in the card or in a word: a claim that cannot be made says so.
    if (!state || m_bestCardId == 0) return setError(base::Localization::text(kRequestError));
    // Works on the day and card kept by the last load() and asks the backend nothing, so this key
    // is what ties the card to that server day.
    const QString key = QStringLiteral("birthday:%1").arg(m_serverDay);
    const RewardLedger ledger;
    const bool paid =
        ledger.claimOnce(key, {CardRewardItem::make(RewardScreenServices::of(this).rewards, m_bestCardId)});
    // A refused claim (the card could not be stored) leaves the day open for another try.
    if (!paid && !ledger.isClaimed(key)) return setError(base::Localization::text(kRequestError));
    // Recorded only after the ledger has the claim; done earlier, a refused payment would close
    // the day with no card given. A claim the ledger already held also lands here: the day is
    // recorded, but no signal is sent.
    state->setLastCalendarDay(m_serverDay);
    setCanClaim(false);
    if (paid) Q_EMIT claimedCard(m_bestCardId);
}

// ---- redeem codes

EnterCodeModel::EnterCodeModel(QObject* parent)
    : QObject(parent) {
    // Made by C++ code under an engine-made parent, the services are there already; one the engine
    // makes finds them from classBegin on.
    if (parent) readInstallCode();
}

void EnterCodeModel::readInstallCode() {
    // No change signal follows, as the property is declared constant; the code has to be in place
    // before a binding first reads it. Without a state it stays as it was.
    if (auto* state = RewardScreenServices::of(this).stateService) m_installCode = state->installCode();
}

void EnterCodeModel::redeem(const QString& typed) {
    if (m_inProgress) return;
    // One form is used for the checks, the request and the ledger key, so " ab12 " and "AB12"
    // count as the same code.
    const QString code = typed.trimmed().toUpper();
    // Old texts are cleared before the blank check, so submitting an empty field still wipes the
    // last result.
    setMessage({});
    setError({});
    if (code.isEmpty()) return;
    if (!CodesUtils::isAlphanumeric(code))
        return setError(base::Localization::text(QStringLiteral("enter_code_only_letters")));
    auto* state = RewardScreenServices::of(this).stateService;
    if (!state) return setError(base::Localization::text(kRequestError));
    // Local checks come before the identity check and the request, so a code already recorded here
    // costs no backend call.
    if (state->isCodeClaimed(code))
        return setError(base::Localization::text(QStringLiteral("enter_code_used")));
    // This code is settled on the device: it is recorded and reported as redeemed, with no request
    // and no reward. The used check above comes first, so it also applies to this code.
    if (code == storage::StateService::kTestModeCode) {
        state->markCodeClaimed(code);
        return setMessage(base::Localization::text(QStringLiteral("enter_code_redeemed")));
    }
    auto transport = RewardsCloud::of(this).transport;
    if (!transport->playerIdentified()) {
        transport->presentAuthentication();
        return setError(base::Localization::text(kNotLogged));
    }
    setInProgress(true);
    QPointer<EnterCodeModel> self(this);
    // Built before the sign-in and captured by value, so the request carries the code as it was
    // submitted, whatever happens to the field meanwhile.
    const json payload{{"code", code.toStdString()}, {"installCode", m_installCode.toStdString()}};
    transport->signIn([self, transport, payload, code](bool ok) {
        if (!self) return;
        if (!ok) {
            self->setInProgress(false);
            return self->setError(base::Localization::text(kNotLogged));
        }
        transport->call(kRedeemCode, payload, [self, code](const std::optional<json>& answer) {
            if (!self) return;
            self->setInProgress(false);
            if (!answer) return self->setError(base::Localization::text(kNetworkError));
            backend::PayloadReader in(*answer);
            const auto res = in.maybeInteger("res");
            readWhole(in, kRedeemCode);
            if (res == kCodeUsed)
                return self->setError(base::Localization::text(QStringLiteral("enter_code_used")));
            // An absent res is an empty optional, which equals neither 3 nor 1, so it ends here as
            // an invalid code.
            if (res != 1)
                return self->setError(base::Localization::text(QStringLiteral("enter_code_invalid")));
            // The whole list is read before anything is recorded, so a malformed one leaves the
            // code unmarked and open to another try.
            const auto rewards = rewardsFrom(RewardScreenServices::of(self).rewards, *answer);
            if (!rewards) return self->setError(base::Localization::text(kRequestError));
            // Looked up again instead of captured from above, because the answer arrives later and
            // the services may have changed by then.
            auto* state = RewardScreenServices::of(self).stateService;
            const bool paid = RewardLedger().claimOnce(QStringLiteral("code:") + code, *rewards);
            if (state) state->markCodeClaimed(code);
            if (!paid) return self->setError(base::Localization::text(QStringLiteral("enter_code_used")));
            self->setMessage(base::Localization::text(QStringLiteral("enter_code_redeemed")));
            // The views are published last, only for rewards this call has paid; dismissRewards()
            // empties them again.
            self->setRewards(viewsOf(*rewards));
        });
    });
}

// ---- achievements list

AchievementListModel::AchievementListModel(QObject* parent)
    : QObject(parent) {
    // As EnterCodeModel: without a parent the engine's services come with classBegin.
    if (parent) refresh();
}

void AchievementListModel::classBegin() {
    // The reward names come from the catalogues the engine's services hold.
    refresh();
    // Only this path follows the counter: a model that never gets classBegin has to be refreshed
    // by its owner. Qt drops the connection when either object is destroyed.
    if (auto* achievements = RewardScreenServices::of(this).achievements)
        connect(achievements, &EventService::progressChanged, this, &AchievementListModel::refresh);
}

namespace {

// An achievement's progress read from the stored counters in hand (or its own provider).
std::int64_t progressOf(const Achievement& a, const std::map<QString, std::int64_t>& counts,
                        const AchievementProviders& game) {
    // Counter achievements are recognised by type so their value comes from the map already loaded
    // instead of another read each. A code with no entry has never counted, so it is 0; other
    // providers work out their own progress.
    if (const auto* counter = dynamic_cast<const CounterProgressProvider*>(a.progressProvider.get())) {
        const auto it = counts.find(counter->code());
        return it == counts.end() ? 0 : it->second;
    }
    return a.progressProvider ? a.progressProvider->getProgress(game) : 0;
}

// What the later features report to the achievements the object's engine finds; nothing without.
const AchievementProviders& providersOf(const QObject* screenObject) {
    if (const auto* achievements = RewardScreenServices::of(screenObject).achievements)
        return achievements->providers();
    // Static because a reference is returned; a local would be gone before the caller used it.
    static const AchievementProviders none;
    return none;
}

bool isDone(const Achievement& a, std::int64_t progress, const std::set<QString>& shown) {
    const auto total = a.progressProvider ? a.progressProvider->getTotal() : 0;
    // An achievement already shown stays done even when its counter reads lower: 3 of 5 is not
    // done by itself, but is done once its code is in the shown set.
    return progress >= total || shown.count(a.code) > 0;
}

} // namespace

bool AchievementListModel::claim(const QString& code) {
    const AchievementPtr a = AchievementDao::find(code);
    // A code outside the catalogue pays nothing and leaves the list as it was.
    if (!a) return false;
    // Decided on what is stored now, not on the row the screen drew.
    const auto shown = AchievementProgressDao().allShown();
    const auto counts = AchievementTypeProgressDao().allCounts();
    if (!isDone(*a, progressOf(*a, counts, providersOf(this)), shown)) return false;
    const RewardList rewards{a->rewardItem(RewardScreenServices::of(this).rewards)};
    // The ledger has the final say: being done allows an attempt, but the key decides whether it
    // pays.
    if (!RewardLedger().claimOnce(claimKey(code), rewards)) {
        // Claimed before (another screen, a second tap): the tick shows it once redrawn.
        refresh();
        return false;
    }
    // The rows are redrawn before the rewards are published, so a screen reacting to the rewards
    // already finds the tick in place.
    refresh();
    setClaimedRewards(viewsOf(rewards));
    return true;
}

void AchievementListModel::refresh() {
    QVariantList rows;
    int completed = 0;
    // Three reads for the whole list instead of three per row.
    const auto shown = AchievementProgressDao().allShown();
    const auto counts = AchievementTypeProgressDao().allCounts();
    std::set<QString> claimed;
    // An empty code leaves just the prefix, so one query fetches every achievement claim. The set
    // holds full keys, such as achievement_x, which is why the rows below look up claimKey and not
    // the bare code.
    for (const QString& key : RewardLedger().claimedKeys(claimKey(QString())))
        claimed.insert(key);
    const RewardServices& services = RewardScreenServices::of(this).rewards;
    for (const auto& a : AchievementDao::allAchievements()) {
        const auto total = a->progressProvider ? a->progressProvider->getTotal() : 0;
        const std::int64_t progress = progressOf(*a, counts, providersOf(this));
        const bool done = isDone(*a, progress, shown);
        // Counts completed achievements whether or not their reward has been claimed.
        completed += done ? 1 : 0;
        QVariantMap row;
        row[QStringLiteral("code")] = a->code;
        row[QStringLiteral("name")] = base::Localization::text(a->name);
        row[QStringLiteral("description")] = base::Localization::text(a->description);
        row[QStringLiteral("imageResId")] = a->imageResId;
        row[QStringLiteral("kind")] = rawValue(a->achievementType);
        // Capped for display only: 7 of 5 shows as 5 of 5. Whether it is done was settled above
        // from the uncapped value.
        row[QStringLiteral("progress")] = qint64(std::min(progress, total));
        row[QStringLiteral("total")] = qint64(total);
        row[QStringLiteral("done")] = done;
        row[QStringLiteral("claimed")] = claimed.count(claimKey(a->code)) > 0;
        const auto reward = a->rewardItem(services);
        row[QStringLiteral("reward")] = reward->getImage();
        row[QStringLiteral("rewardName")] = reward->getName();
        rows.push_back(row);
    }
    setRows(rows);
    setCompleted(completed);
}

// ---- records

RecordsModel::RecordsModel(QObject* parent)
    : QObject(parent) {}

void RecordsModel::setKind(const QString& kind) {
    // An unchanged kind costs no read and sends no signal.
    if (m_kind == kind) return;
    m_kind = kind;
    // The kind is stored first because refresh() chooses its source by it. The signal after it is
    // still needed, as the setters stay silent when entries and value come out the same.
    refresh();
    Q_EMIT changed();
}

void RecordsModel::refresh() {
    const auto& services = RewardScreenServices::of(this);
    auto* service = services.rewards.cardService;
    QVariantList entries;
    qint64 value = 0;
    if (service) {
        // Any kind other than "cards" is read as the pack.
        const bool pack = m_kind != QStringLiteral("cards");
        // With no best pack stored, or no card service at all, the screen gets an empty list and
        // value 0 rather than the previous kind's content.
        if (!pack || service->bestPack()) {
            const packs::PackInfo info = pack ? service->makePackInfo() : service->findBestNineCards();
            if (info.cards)
                for (const auto& entry : *info.cards) {
                    // An entry holds a card or a club, and one with neither is skipped. A club
                    // without an id is listed as 0.
                    if (entry.card)
                        entries.push_back(QVariantMap{{QStringLiteral("cardId"), qint64(entry.card->id)}});
                    else if (entry.club)
                        entries.push_back(
                            QVariantMap{{QStringLiteral("clubId"), qint64(entry.club->id.value_or(0))}});
                }
            value = info.price.value_or(0);
        }
        auto* leaderboard = services.leaderboard;
        // The score is sent on each refresh of the cards kind, not only on a new best. An empty
        // selection or an unidentified player sends nothing, and the pack kind is not reported
        // from here.
        if (!pack && !entries.isEmpty() && cloud::GameKitHelper::isLocalPlayerIdentified()) {
            // A reporter among the services takes precedence; the platform's own game service is
            // used only when there is none.
            if (leaderboard)
                leaderboard->reportScore(kBestCardsLeaderboard, value, {});
            else
                cloud::GameKitHelper::shared().submitScore(kBestCardsLeaderboard, value);
        }
    }
    setEntries(entries);
    setValue(value);
}

void RecordsModel::openLeaderboard() {
    // Follows the same split as refresh(): only "cards" opens the cards board, any other kind the
    // pack's.
    cloud::PopupControllerMessage::leaderboardNotification(
        cloud::PopupControllerMessage::LeaderBoardGameCenter,
        m_kind == QStringLiteral("cards") ? kBestCardsLeaderboard : kBestPackLeaderboard);
}

} // namespace zorv::rewards
