/*
 * Holds the state behind the two voting screens: it loads squads or match groups, takes the
 * player's picks, sends votes, shows boards and claims rewards. The base class does what both
 * quizzes share, from the checks on a load's answer to paying a reward, while the derived classes
 * keep their list and the id of the selected entry. Requests go through short-lived
 * VotingCloudFunDao objects, and their answers come back to lambdas that hold the screen by
 * QPointer. A claim spans server and device: its request id is saved before the call, the device
 * ledger records the payment, and an owed mark stands in when the ledger refuses. Changes reach
 * the view through `changed()`, and paid packs through `rewardPaid()`.
 */
#include "quizzes/votingmodels.h"

#include "base/localization.h"
#include "base/userdefaults.h"
#include "cards/carddao.h"
#include "cards/contentswitch.h"
#include "cards/leaguenames.h"
#include "cardviews/cardsource.h"
#include "cloud/versioncheck.h"
#include "match/simulationhelper.h"
#include "quizzes/logomodels.h"
#include "quizzes/predictorsquad.h"
#include "quizzes/votingserver.h"
#include "rewards/rewarditem.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"
#include "squad/squadcontext.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QUuid>

#include <algorithm>

namespace zorv::quizzes {

Q_DECLARE_LOGGING_CATEGORY(lcQuizzes)

namespace {

QString text(const QString& key) {
    return base::Localization::text(key);
}

// The catalogue of the squad context `screen` finds.
const cards::CardDao& cardDao(const QObject* screen) {
    return *squad::SquadContext::of(screen).cardDao;
}

// An empty optional becomes an invalid QVariant, so the view can tell "no value" from a real 0.
// The cast picks qint64, the integer type QVariant has a constructor for on each platform.
QVariant optionalValue(const std::optional<std::int64_t>& v) {
    if (!v) return {};
    return QVariant(static_cast<qint64>(*v));
}

} // namespace

QVariant VotingObservableBase::packRewardView(const QString& packCode) const {
    return quizPackRewardView(rewards::RewardServices::of(this), packCode);
}

namespace {

QVariantMap rewardRow(const rewards::RewardServices& rewards, const VotingReward& reward) {
    return {{QStringLiteral("threshold"), static_cast<qint64>(reward.threshold)},
            {QStringLiteral("pack"), reward.pack},
            {QStringLiteral("view"), quizPackRewardView(rewards, reward.pack)}};
}

} // namespace

QVariantList PredictorObservableObject::rewardRows() const {
    QVariantList out;
    for (const VotingReward& reward : PredictorManager::rewardList())
        out.append(rewardRow(rewards::RewardServices::of(this), reward));
    return out;
}

QVariantList WhoWinObservableObject::rewardRows() const {
    QVariantList out;
    // 0 doubles as "no table before", which is what gives the first table its open-ended label.
    std::int64_t above = 0; // the fewest matches of the table before, which this one stops short of
    // The labels come out right only while the tables run from the largest group size down. For 8,
    // 4, 2, 1: 8 meets above = 0 and gives "8+", 4 meets 8 and gives 4 to 7, 2 meets 4 and gives 2
    // to 3, and 1 meets 2, where 2 - 1 equals 1, so it stands alone.
    for (const auto& [matches, table] : WhoWinRewardManager::rewardList()) {
        // "8+", "4-7", "2-3", "1": the group sizes the table is for.
        const QString sizes = above == 0 ? QStringLiteral("%1+").arg(matches)
                              : above - 1 == matches
                                  ? QString::number(matches)
                                  : QStringLiteral("%1\u2013%2").arg(matches).arg(above - 1);
        for (const VotingReward& reward : table) {
            QVariantMap row = rewardRow(rewards::RewardServices::of(this), reward);
            row.insert(QStringLiteral("matches"), sizes);
            out.append(row);
        }
        above = matches;
    }
    return out;
}

void VotingObservableBase::clearMessage() {
    m_message.clear();
    Q_EMIT changed();
}

// Builds the lookups the decoders use to check and name what the server sent. They hold a QPointer
// because the answer can come after the screen is destroyed; `self.data()` is then null instead of
// dangling.
VotingCatalogue VotingObservableBase::catalogue() const {
    VotingCatalogue c;
    // Asked when the answer comes back: through this screen while it stands.
    c.formationKnown = [self = QPointer<const QObject>(this)](const QString& f) {
        return squad::SquadContext::of(self.data()).formations->find(f) != nullptr;
    };
    c.cardKnown = [self = QPointer<const QObject>(this)](std::int64_t id) {
        return cardDao(self.data()).cardLookup(id) != nullptr;
    };
    // A nation's name is a text key and goes through the localization, while a club's short name
    // is returned as stored. An unknown id or a missing name gives nothing, which leaves the
    // choice of what to do to the decoder.
    c.teamName = [self = QPointer<const QObject>(this)](std::int64_t id,
                                                        bool national) -> std::optional<QString> {
        const auto& cat = cardviews::CardSource::of(self.data()).catalogue();
        if (national) {
            const auto nation = cat.nationDao->findById(id);
            if (!nation || !nation->name) return std::nullopt;
            return base::Localization::text(*nation->name);
        }
        const auto club = cat.clubDao->findById(id);
        if (!club || !club->shortName) return std::nullopt;
        return *club->shortName;
    };
    return c;
}

std::int64_t VotingObservableBase::appVersion() {
    return cloud::VersionCheck::appVersionNumber(QCoreApplication::applicationVersion());
}

// Opens a load. On false the error is already set, the sign-in screen has been asked for and
// `changed()` is out, so the caller just returns. On true `m_inProgress` stays set until
// applyEnvelope or failLoad clears it, and sendVote refuses to run meanwhile.
bool VotingObservableBase::beginLoad() {
    if (!transport()->playerIdentified()) {
        m_error = text(QStringLiteral("not_logged_game_center"));
        transport()->presentAuthentication();
        m_inProgress = false;
        Q_EMIT changed();
        return false;
    }
    m_inProgress = true;
    Q_EMIT changed();
    return true;
}

void VotingObservableBase::failLoad(const QString& key) {
    m_error = text(key);
    m_inProgress = false;
    Q_EMIT changed();
}

// Sorts out the answers that carry no usable list: none at all, maintenance, then wrong version.
// Each of these leaves the lists and `m_currentTime` of the last good load in place. On true
// nothing has been emitted yet: the caller first stores its list, then emits `changed()`, so the
// view does not see the new time with the old entries.
template <typename Result> bool VotingObservableBase::applyEnvelope(const std::optional<Result>& result) {
    if (!result) {
        failLoad(QStringLiteral("network_error"));
        return false;
    }
    if (result->maintenance) {
        failLoad(QStringLiteral("server_down_tournament"));
        return false;
    }
    if (result->wrongVersion) {
        failLoad(QStringLiteral("please_update"));
        return false;
    }
    m_error.clear();
    // The server's clock as of this answer. It stands still until the next load, and the open
    // checks and remaining times of both quizzes are measured against it, not against the device's
    // clock.
    m_currentTime = result->currentTime.value_or(0);
    m_inProgress = false;
    return true;
}

// Without an answer the rows already shown stay and just the message changes. Otherwise rows, own
// score and taken flag are replaced together, before the one `changed()`.
void VotingObservableBase::applyLeaderboard(const std::optional<PredictorLeaderboard>& board) {
    if (!board) {
        m_message = text(QStringLiteral("network_error"));
        Q_EMIT changed();
        return;
    }
    m_leaderboard.clear();
    // The rank is the row's position in the server's order, so equal scores still get different
    // ranks: 9, 9, 7 are ranked 1, 2, 3.
    int rank = 0;
    for (const PredictorLeaderboardItem& item : board->predictorLeaderboardItems)
        m_leaderboard.append(QVariantMap{{QStringLiteral("rank"), ++rank},
                                         {QStringLiteral("name"), item.name},
                                         {QStringLiteral("badgeId"), static_cast<qint64>(item.badgeId)},
                                         {QStringLiteral("score"), static_cast<qint64>(item.score)}});
    m_myScore = board->score;
    m_rewardTaken = board->rewardTaken;
    Q_EMIT changed();
}

namespace {

// Where a claim's request id is kept from before the call until the claim is settled on this
// device.
QString pendingClaimKey(const QString& key) {
    return QStringLiteral("voting_claim_request_") + key;
}

// A reward the server gave under `key` that the device has not taken yet: its pack code. The
// claim's request id stays beside it, so even a device that cannot keep this mark asks the
// server again under the same id, and its "taken now" pays.
const QString kOwedRewardPrefix = QStringLiteral("voting_reward_owed_");

QString owedRewardKey(const QString& key) {
    return kOwedRewardPrefix + key;
}

} // namespace

// Retries the owed marks of both quizzes and returns the packs paid by this run. It is driven by
// the stored keys alone, so a reward owed from an earlier session is found without its squad or
// group being loaded.
QStringList VotingObservableBase::payOwedRewards(const rewards::RewardServices& rewards) {
    auto& defaults = base::UserDefaults::standard();
    QStringList paid;
    for (const QString& entry : defaults.keys()) {
        if (!entry.startsWith(kOwedRewardPrefix)) continue;
        // The mark's name carries the reward key and its value the pack code, so the two together
        // are enough to pay.
        const QString key = entry.mid(kOwedRewardPrefix.size());
        const QString pack = defaults.string(entry);
        const rewards::RewardLedger ledger;
        // The order of the test matters: claimOnce records the claim, so it must not be reached
        // with an empty pack code.
        const bool now =
            !pack.isEmpty() && ledger.claimOnce(key, {rewards::PackRewardItem::make(rewards, pack)});
        // Refused again: it stays owed for the next try.
        if (!now && !ledger.isClaimed(key) && !pack.isEmpty()) continue;
        // Reached when the pack was paid now, when the ledger already had the claim, or when the
        // mark held no pack code. Mark and request id go in one change, and not before the ledger
        // has been asked: dropped earlier, a refusal would leave nothing to retry with.
        defaults.change({{entry, std::nullopt}, {pendingClaimKey(key), std::nullopt}});
        qCDebug(lcQuizzes) << "Owed voting reward" << key << (now ? "paid" : "was paid before");
        if (now) paid.append(pack);
    }
    return paid;
}

// Pays whatever is owed, for other keys too, but returns whether `key` itself was owed on entry,
// not whether it was paid. claimReward stops on true in both cases, since the server has already
// given that reward. The loads call it without a key: rewards are still paid, and the message is
// left alone.
bool VotingObservableBase::payOwedHere(const QString& key) {
    const bool owed = !key.isEmpty() && base::UserDefaults::standard().contains(owedRewardKey(key));
    const QStringList paid = payOwedRewards(rewards::RewardServices::of(this));
    for (const QString& pack : paid)
        Q_EMIT rewardPaid(pack);
    // Judged by the mark being gone, which also covers a reward the ledger had recorded before and
    // which is therefore not in `paid`.
    const bool paidHere = owed && !base::UserDefaults::standard().contains(owedRewardKey(key));
    if (owed)
        m_message =
            text(paidHere ? QStringLiteral("voting_reward_taken") : QStringLiteral("voting_reward_owed"));
    if (owed || !paid.isEmpty()) Q_EMIT changed();
    return owed;
}

// Returns the stored id of an unsettled claim, or makes one and stores it before returning. As the
// id is saved before the request leaves, a game closed while waiting repeats the claim under the
// same id.
QString VotingObservableBase::claimRequestId(const QString& key) {
    auto& defaults = base::UserDefaults::standard();
    QString id = defaults.string(pendingClaimKey(key));
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        defaults.setString(pendingClaimKey(key), id);
    }
    return id;
}

bool VotingObservableBase::hasPendingClaim(const QString& key) {
    return base::UserDefaults::standard().contains(pendingClaimKey(key));
}

// Settles the answer to a claim. An accepted claim with a pack is paid through the ledger; if the
// ledger refuses, it is marked as owed. Other codes, and an accepted one with nothing left to pay,
// end in a message. No answer changes neither the ledger nor the stored id.
void VotingObservableBase::applyReward(const std::optional<std::int64_t>& code, const QString& key,
                                       const std::optional<QString>& pack) {
    // No answer: the claim may have been taken, so its request id stays for the retry, which the
    // server answers "taken now" again.
    if (code) {
        // "Already taken" marks the reward as taken but pays nothing; the payment below hangs on
        // kAccepted alone.
        if (*code == voting::kAccepted || *code == voting::kAlreadyTaken) m_rewardTaken = true;
        // The local record first: a replayed "taken now" after a kill between the two finds it.
        const rewards::RewardLedger ledger;
        // claimOnce records the claim, so the two tests before it keep a refused claim from being
        // written down. False can also mean that the ledger had the key already, which is why
        // isClaimed is asked next.
        const bool paid =
            pack && *code == voting::kAccepted &&
            ledger.claimOnce(key, {rewards::PackRewardItem::make(rewards::RewardServices::of(this), *pack)});
        // Parts a refusal by the device from a claim paid earlier: in the second case the ledger
        // knows the key, and marking it as owed would be wrong.
        if (pack && *code == voting::kAccepted && !paid && !ledger.isClaimed(key)) {
            // The server gave it, the device would not take it: owed, never lost. The claim's
            // request id stays too, so a retry is the same claim.
            base::UserDefaults::standard().setString(owedRewardKey(key), *pack);
            qCWarning(lcQuizzes) << "Voting reward" << key << "taken on the server and owed on the device";
            m_message = text(QStringLiteral("voting_reward_owed"));
            Q_EMIT changed();
            return;
        }
        // The server has answered and the device owes nothing more, so the id is dropped, for
        // refusals too; a later claim gets a new one. Removing it before the ledger was asked
        // would lose the retry if the game were closed in between.
        base::UserDefaults::standard().remove(pendingClaimKey(key));
        qCDebug(lcQuizzes) << "Voting reward" << key << "answered" << *code << (paid ? "and paid" : "");
        // A payment is announced by the signal and not by a message. `changed()` goes first, so
        // that listeners to rewardPaid find the taken flag already published.
        if (paid) {
            Q_EMIT changed();
            Q_EMIT rewardPaid(*pack);
            return;
        }
    }
    // Left for here: no answer, a refusal, "already taken", and an accepted claim that paid
    // nothing now.
    showCode(code, "voting_reward_taken");
}

// A code other than kAccepted goes into the text key itself, code n looking up "voting_refused_n",
// so a new refusal code needs a text and no change here.
void VotingObservableBase::showCode(const std::optional<std::int64_t>& code, const char* acceptedKey) {
    if (!code)
        m_message = text(QStringLiteral("network_error"));
    else if (*code == voting::kAccepted)
        m_message = text(QString::fromLatin1(acceptedKey));
    else
        m_message = text(QStringLiteral("voting_refused_%1").arg(*code));
    Q_EMIT changed();
}

// ---- predictor ----

PredictorObservableObject::PredictorObservableObject(QObject* parent)
    : VotingObservableBase(parent)
    , m_squadModel(new squad::SquadModel(this)) {}

PredictorObservableObject::~PredictorObservableObject() = default;

// The pointer leads into `m_squads` and holds until the next load replaces the vector, so
// callbacks keep the id instead. The test of `m_selectedId` is needed because two empty optionals
// compare equal: without it a squad with no id would count as chosen while nothing is selected.
const PredictorSquad* PredictorObservableObject::chosen() const {
    for (const PredictorSquad& s : m_squads)
        if (m_selectedId && s.id == m_selectedId) return &s;
    return nullptr;
}

namespace {

QString kindName(PredictorSquadType t) {
    // Without a default label the compiler can warn when a new kind is not handled; a value
    // outside the enum falls through to "OTHER".
    switch (t) {
    case PredictorSquadType::TOTY:
        return QStringLiteral("TOTY");
    case PredictorSquadType::TOTW:
        return QStringLiteral("TOTW");
    case PredictorSquadType::TOTS:
        return QStringLiteral("TOTS");
    case PredictorSquadType::OTHER:
        break;
    }
    return QStringLiteral("OTHER");
}

// The view's picture of a squad. `now` is the server time of the last load: with an end time of
// 100, a `now` of 40 leaves 60 and a `now` of 130 leaves 0, as the remaining time is cut off at
// zero. "claimed" is read from the device's ledger, not from the server's taken flag.
QVariantMap squadMap(const PredictorSquad& s, qint64 now, const cards::LeagueDao& leagues) {
    const bool open = s.isOpened() && now < s.endTime;
    std::optional<std::int64_t> hits = s.score;
    // The server's score goes first. The device counts the hits itself only when that is missing
    // and both the answer and the player's cards are known; otherwise hits stay empty, and so does
    // the reward pack.
    if (!hits && s.cardIds && s.myCardIds) hits = predictorHits(*s.myCardIds, *s.cardIds);
    const auto pack = hits ? PredictorManager::rewardFor(*hits) : std::nullopt;
    return {
        {QStringLiteral("id"), optionalValue(s.id)},
        {QStringLiteral("name"), cards::withLeagueDisplayNames(s.name, leagues)},
        {QStringLiteral("kind"), kindName(s.squadType())},
        {QStringLiteral("formation"), s.formation},
        {QStringLiteral("open"), open},
        {QStringLiteral("voted"), s.hasMyCardIds()},
        {QStringLiteral("hasAnswer"), s.hasCardIds()},
        {QStringLiteral("hits"), optionalValue(hits)},
        {QStringLiteral("remaining"), static_cast<qint64>(std::max<std::int64_t>(0, s.endTime - now))},
        {QStringLiteral("rewardPack"), pack.value_or(QString())},
        {QStringLiteral("claimed"), s.id && rewards::RewardLedger().isClaimed(predictorRewardKey(*s.id))}};
}

} // namespace

QVariantList PredictorObservableObject::squads() const {
    QVariantList out;
    for (const PredictorSquad& s : m_squads)
        if (s.id)
            out.append(squadMap(s, m_currentTime, *cardviews::CardSource::of(this).catalogue().leagueDao));
    return out;
}

// An empty map stands for no selection, or for a selected id the current list does not hold.
QVariantMap PredictorObservableObject::selected() const {
    const PredictorSquad* s = chosen();
    return s ? squadMap(*s, m_currentTime, *cardviews::CardSource::of(this).catalogue().leagueDao)
             : QVariantMap();
}

// Owed rewards are paid before beginLoad, so they reach the player even when the load is turned
// away for lack of an identified player.
void PredictorObservableObject::loadSquads() {
    payOwedHere();
    if (!beginLoad()) return;
    QPointer<PredictorObservableObject> self(this);
    VotingCloudFunDao(transport(), catalogue()).predictorGetAllVoting(appVersion(), [self](auto result) {
        if (!self) return;
        if (self->applyEnvelope(result)) {
            self->m_squads = *result->squads;
            // The builder was made from the old squad, so the selection is run again to rebuild it
            // from the new one.
            if (self->m_selectedId) self->selectSquad(*self->m_selectedId);
        }
        Q_EMIT self->changed();
    });
}

// Makes the id the selection even if no squad has it; the false result tells the caller there is
// nothing to edit. When no builder can be made, `m_squadModel` is not given a new squad.
bool PredictorObservableObject::selectSquad(qint64 squadId) {
    m_selectedId = squadId;
    const PredictorSquad* s = chosen();
    m_builder =
        s ? makePredictorSquadBuilder(*s, cardDao(this), *squad::SquadContext::of(this).formations) : nullptr;
    if (m_builder) m_squadModel->setSquad(m_builder);
    // The answer to an action on another squad says nothing about this one.
    m_message.clear();
    m_leaderboard.clear();
    m_myScore.reset();
    Q_EMIT changed();
    return m_builder != nullptr;
}

QVariantList PredictorObservableObject::cardsToChooseIds() const {
    QVariantList out;
    const PredictorSquad* s = chosen();
    if (!s) return out;
    for (const cards::CardPtr& card : cardsToChoose(cardDao(this), s->squadType(), s->leagueId()))
        out.append(static_cast<qint64>(card->id));
    return out;
}

// Puts a card into a starting slot, from 0 to kStartingSlots - 1. It refuses once the player has
// voted or the squad is closed, and checks the card against the same choice that cardsToChooseIds
// offers, so an id from elsewhere is turned down.
bool PredictorObservableObject::placeCard(int slot, qint64 cardId) {
    const PredictorSquad* s = chosen();
    if (!s || !m_builder || s->hasMyCardIds() || !(s->isOpened() && m_currentTime < s->endTime)) return false;
    if (slot < 0 || slot >= squad::SquadBuilder::kStartingSlots) return false;
    const auto allowed = cardsToChoose(cardDao(this), s->squadType(), s->leagueId());
    const auto it =
        std::find_if(allowed.begin(), allowed.end(), [&](const auto& c) { return c->id == cardId; });
    if (it == allowed.end()) return false;
    const bool placed = m_builder->setCard(slot, match::SimulationHelper::makeProPlayerCard(**it));
    Q_EMIT changed();
    return placed;
}

// Sends the eleven as built; an incomplete one gives a message and no request, and a load under
// way stops the vote silently.
void PredictorObservableObject::sendVote() {
    const PredictorSquad* s = chosen();
    if (!s || !s->id || !m_builder || m_inProgress) return;
    if (!m_builder->startersComplete()) {
        m_message = text(QStringLiteral("predictor_fill_squad"));
        Q_EMIT changed();
        return;
    }
    const auto cardIds = m_builder->startingCardIds();
    std::vector<std::int64_t> playerIds;
    // One player id is written for each card, 0 for a card the catalogue lacks, so that both lists
    // keep the same positions. If the second of three cards is unknown and the others belong to
    // players 5 and 8, the list is 5, 0, 8.
    for (const std::int64_t id : cardIds) {
        const auto card = cardDao(this).cardLookup(id);
        playerIds.push_back(card ? card->playerId : 0);
    }
    QPointer<PredictorObservableObject> self(this);
    VotingCloudFunDao(transport(), catalogue())
        .predictorAddVote(*s->id, cardIds, playerIds, [self](auto code) {
            if (!self) return;
            self->showCode(code, "voting_vote_sent");
            // An empty answer does not compare equal to kAccepted, so a reload follows an accepted
            // vote only. It fetches the squads again, with the vote as the server holds it.
            if (code == voting::kAccepted) self->loadSquads();
        });
}

void PredictorObservableObject::loadLeaderboard() {
    const PredictorSquad* s = chosen();
    if (!s || !s->id) return;
    QPointer<PredictorObservableObject> self(this);
    // Copied out because `s` points into `m_squads`, which a load may replace before the board
    // arrives.
    const std::int64_t id = *s->id;
    // The selection is compared with the asked id because claimReward works on whatever is
    // selected at that moment; after a switch to another squad it would claim the wrong one.
    VotingCloudFunDao(transport()).predictorGetLeaderboard(id, [self, id](auto board) {
        if (!self) return;
        self->applyLeaderboard(board);
        // A claim whose answer never came (the game closed meanwhile) finds the reward taken: it is
        // asked again under its own request id, and that "taken now" pays.
        if (board && board->rewardTaken && self->m_selectedId == id &&
            hasPendingClaim(predictorRewardKey(id)))
            self->claimReward();
    });
}

// Claims the reward of the selected squad. Pack and id are copied first: payOwedHere emits
// signals, and the answer comes later still, so nothing after that point reads `s`.
void PredictorObservableObject::claimReward() {
    const PredictorSquad* s = chosen();
    if (!s || !s->id) return;
    const QVariantMap shown =
        squadMap(*s, m_currentTime, *cardviews::CardSource::of(this).catalogue().leagueDao);
    const QString pack = shown.value(QStringLiteral("rewardPack")).toString();
    const std::int64_t id = *s->id;
    // A reward owed from an earlier claim is paid here, without asking the server again.
    if (payOwedHere(predictorRewardKey(id))) return;
    QPointer<PredictorObservableObject> self(this);
    // claimRequestId runs while the arguments are built, so the id is on the device before the
    // request starts. An empty pack code is passed on as no pack, for which applyReward shows the
    // answer without touching the ledger.
    VotingCloudFunDao(transport())
        .predictorGetReward(id, claimRequestId(predictorRewardKey(id)), [self, id, pack](auto code) {
            if (self)
                self->applyReward(code, predictorRewardKey(id),
                                  pack.isEmpty() ? std::nullopt : std::optional<QString>(pack));
        });
}

// ---- who wins ----

bool WhoWinObservableObject::realContentOff() {
    return !cards::realContentEnabled();
}

// Not const because setPrediction writes the goals into the group itself. As with the squads, the
// pointer holds until a load replaces `m_groups`, and the test of `m_selectedId` keeps a group
// without an id from matching an empty selection.
WhoWinGroup* WhoWinObservableObject::chosen() {
    for (WhoWinGroup& g : m_groups)
        if (m_selectedId && g.id == m_selectedId) return &g;
    return nullptr;
}

const WhoWinGroup* WhoWinObservableObject::chosen() const {
    // The cast only shares the search, which changes nothing; the result is handed out as a
    // pointer to const.
    return const_cast<WhoWinObservableObject*>(this)->chosen();
}

namespace {

// The counterpart of squadMap for a group. The reward depends on the points and on the number of
// matches together, so the same points can earn different packs in groups of different size.
QVariantMap groupMap(const WhoWinGroup& g, qint64 now, bool withMatches) {
    const bool open = g.isOpened() && now < g.endTime;
    const auto matchCount = static_cast<std::int64_t>(g.whoWinMatches.size());
    std::optional<std::int64_t> points = g.score;
    // Worked out on the device only when the server sent no score and both the player's and the
    // real results are there.
    if (!points && g.myScores && g.realScores) points = whoWinScore(*g.myScores, *g.realScores);
    const auto pack = points ? WhoWinRewardManager::rewardFor(*points, matchCount) : std::nullopt;
    QVariantMap m{
        {QStringLiteral("id"), optionalValue(g.id)},
        {QStringLiteral("name"), g.name},
        {QStringLiteral("national"), g.nationalMatches},
        {QStringLiteral("open"), open},
        {QStringLiteral("voted"), g.hasMyScores()},
        {QStringLiteral("hasRealScores"), g.hasRealScores()},
        {QStringLiteral("matchCount"), static_cast<qint64>(matchCount)},
        {QStringLiteral("points"), optionalValue(points)},
        {QStringLiteral("remaining"), static_cast<qint64>(std::max<std::int64_t>(0, g.endTime - now))},
        {QStringLiteral("rewardPack"), pack.value_or(QString())},
        {QStringLiteral("minimumScore"), static_cast<qint64>(WhoWinRewardManager::minimumScore(matchCount))},
        {QStringLiteral("claimed"), g.id && rewards::RewardLedger().isClaimed(whoWinRewardKey(*g.id))}};
    // The matches are filled in for the selected group; the list of groups and the claim do
    // without them.
    if (withMatches) {
        QVariantList matches;
        for (const WhoWinMatch& match : g.whoWinMatches)
            matches.append(QVariantMap{{QStringLiteral("team1Id"), static_cast<qint64>(match.team1Id)},
                                       {QStringLiteral("team2Id"), static_cast<qint64>(match.team2Id)},
                                       {QStringLiteral("team1Name"), match.team1Name},
                                       {QStringLiteral("team2Name"), match.team2Name},
                                       {QStringLiteral("predicted1"), optionalValue(match.predictedGoals1)},
                                       {QStringLiteral("predicted2"), optionalValue(match.predictedGoals2)},
                                       {QStringLiteral("real1"), optionalValue(match.realGoals1)},
                                       {QStringLiteral("real2"), optionalValue(match.realGoals2)}});
        m.insert(QStringLiteral("matches"), matches);
    }
    return m;
}

} // namespace

QVariantList WhoWinObservableObject::groups() const {
    QVariantList out;
    for (const WhoWinGroup& g : m_groups)
        if (g.id) out.append(groupMap(g, m_currentTime, false));
    return out;
}

QVariantMap WhoWinObservableObject::selected() const {
    const WhoWinGroup* g = chosen();
    return g ? groupMap(*g, m_currentTime, true) : QVariantMap();
}

// There is no reselection here, unlike in loadSquads: chosen() looks the id up in the new list at
// each use. Goals entered but not sent live in `m_groups`, so a successful load replaces them.
void WhoWinObservableObject::loadGroups() {
    payOwedHere();
    if (!beginLoad()) return;
    QPointer<WhoWinObservableObject> self(this);
    VotingCloudFunDao(transport(), catalogue()).whoWinGetAllVoting(appVersion(), [self](auto result) {
        if (!self) return;
        if (self->applyEnvelope(result)) {
            // Before the version check passes no real fixtures are shown; the screen says so.
            self->m_groups = realContentOff() ? std::vector<WhoWinGroup>{} : *result->groups;
        }
        Q_EMIT self->changed();
    });
}

// The id is kept even when no group has it yet, so a later load that brings the group makes it the
// chosen one.
bool WhoWinObservableObject::selectGroup(qint64 groupId) {
    m_selectedId = groupId;
    // The answer to an action on another group says nothing about this one.
    m_message.clear();
    m_leaderboard.clear();
    m_myScore.reset();
    Q_EMIT changed();
    return chosen() != nullptr;
}

// Stores the player's goals for one match, in memory until sendVote. Both numbers must lie between
// 0 and 99, and `match` is an index: in a group of 2 matches, 0 and 1 are taken and 2 is refused.
// A group already voted on or closed stays as it is.
bool WhoWinObservableObject::setPrediction(int match, int goals1, int goals2) {
    WhoWinGroup* g = chosen();
    if (!g || g->hasMyScores() || !(g->isOpened() && m_currentTime < g->endTime)) return false;
    if (match < 0 || match >= static_cast<int>(g->whoWinMatches.size()) || goals1 < 0 || goals2 < 0 ||
        goals1 > 99 || goals2 > 99)
        return false;
    g->whoWinMatches[static_cast<size_t>(match)].predictedGoals1 = goals1;
    g->whoWinMatches[static_cast<size_t>(match)].predictedGoals2 = goals2;
    Q_EMIT changed();
    return true;
}

// Collects the goals in match order, two numbers a match, as whoWinAddVote expects them. The first
// match with a missing number ends it with a message, so a partly filled group is not sent.
void WhoWinObservableObject::sendVote() {
    const WhoWinGroup* g = chosen();
    if (!g || !g->id || m_inProgress) return;
    std::vector<std::int64_t> scores;
    for (const WhoWinMatch& m : g->whoWinMatches) {
        if (!m.predictedGoals1 || !m.predictedGoals2) {
            m_message = text(QStringLiteral("who_wins_fill_scores"));
            Q_EMIT changed();
            return;
        }
        scores.push_back(*m.predictedGoals1);
        scores.push_back(*m.predictedGoals2);
    }
    QPointer<WhoWinObservableObject> self(this);
    VotingCloudFunDao(transport(), catalogue()).whoWinAddVote(*g->id, scores, [self](auto code) {
        if (!self) return;
        self->showCode(code, "voting_vote_sent");
        if (code == voting::kAccepted) self->loadGroups();
    });
}

void WhoWinObservableObject::loadLeaderboard() {
    const WhoWinGroup* g = chosen();
    if (!g || !g->id) return;
    QPointer<WhoWinObservableObject> self(this);
    const std::int64_t id = *g->id;
    VotingCloudFunDao(transport()).whoWinGetLeaderboard(id, [self, id](auto board) {
        if (!self) return;
        self->applyLeaderboard(board);
        // Takes up a claim whose answer was lost: the server says taken while a request id is
        // still stored here. The selection must still be the group asked about, as claimReward
        // uses the current one.
        if (board && board->rewardTaken && self->m_selectedId == id && hasPendingClaim(whoWinRewardKey(id)))
            self->claimReward();
    });
}

// Runs the same steps as the predictor's claim: copy pack and id, settle an owed reward on the
// device and stop there, otherwise ask the server under the stored request id.
void WhoWinObservableObject::claimReward() {
    const WhoWinGroup* g = chosen();
    if (!g || !g->id) return;
    const QString pack = groupMap(*g, m_currentTime, false).value(QStringLiteral("rewardPack")).toString();
    const std::int64_t id = *g->id;
    if (payOwedHere(whoWinRewardKey(id))) return;
    QPointer<WhoWinObservableObject> self(this);
    VotingCloudFunDao(transport())
        .whoWinGetReward(id, claimRequestId(whoWinRewardKey(id)), [self, id, pack](auto code) {
            if (self)
                self->applyReward(code, whoWinRewardKey(id),
                                  pack.isEmpty() ? std::nullopt : std::optional<QString>(pack));
        });
}

} // namespace zorv::quizzes
