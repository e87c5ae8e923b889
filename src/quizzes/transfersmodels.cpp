/*
 * Backs two QML types of the transfers quiz: a list model over one level's footballers and a page
 * object for a single footballer. The list loads its rows when a level is set and then patches one
 * row at a time as the solve store signals a solve. The page builds a fresh pick play whenever its
 * level or position changes, and its completion, judging and animation properties read through
 * that play. The play takes its scheduler and store at construction, so both must be handed over
 * before level and position are set.
 */
#include "quizzes/transfersmodels.h"

#include "base/screenservices.h"
#include "cards/contentswitch.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "quizzes/logomodels.h"
#include "rewards/eventservice.h"
#include "rewards/rewardsqml.h"

#include <QLoggingCategory>

namespace zorv::quizzes {

Q_DECLARE_LOGGING_CATEGORY(lcQuizzes)

namespace {

const cards::CardDao& catalogue(const QObject* screen) {
    return *cardviews::CardSource::of(screen).catalogue().cardDao;
}

// A null card becomes an empty map here, so callers can pass a failed lookup straight on.
QVariantMap faceOf(const QObject* screen, const cards::CardPtr& card) {
    return card ? cardviews::cardFace(*card, cardviews::CardSource::of(screen)) : QVariantMap();
}

} // namespace

TransferObservableObject::TransferObservableObject(QObject* parent)
    : QAbstractListModel(parent) {}

TransferObservableObject::TransferObservableObject(const TransfersSolveStore& store, QObject* parent)
    : QAbstractListModel(parent) {
    follow(store);
}

// The QML engine calls this before it assigns properties, so the model is already subscribed when
// `level` is set. A model built with an explicit store is following already; a second connection
// would emit levelCompleted twice for one solve.
void TransferObservableObject::classBegin() {
    if (!m_following) follow(TransfersSolveStore::of(this));
}

void TransferObservableObject::follow(const TransfersSolveStore& store) {
    m_following = true;
    connect(&store, &TransfersSolveStore::solved, this, [this](int level, int position, int count) {
        // The signal carries its own level, so solves of another level are dropped. The position
        // test guards the index into m_scores, which is empty until a level is set.
        if (level != m_level || position < 0 || position >= rowCount()) return;
        m_scores[static_cast<size_t>(position)].completed = true;
        const QModelIndex idx = index(position);
        Q_EMIT dataChanged(idx, idx, {CompletedRole});
        Q_EMIT solvedCountChanged();
        if (count == TransfersManager::PLAYERS_IN_LEVEL) Q_EMIT levelCompleted();
    });
}

void TransferObservableObject::setLevel(int level) {
    // An out-of-range level is ignored and the old rows stay, so m_level is either -1 or a valid
    // level index.
    if (level == m_level || level < 0 || level >= TransfersLevelManager::levelCount()) return;
    TransfersDao dao;
    // Level and rows change together inside the reset, and the signals follow it, so bindings on
    // `count` and `solvedCount` read the new rows.
    beginResetModel();
    m_level = level;
    m_scores = buildTransferScores(level, dao);
    endResetModel();
    Q_EMIT levelChanged();
    Q_EMIT solvedCountChanged();
}

int TransferObservableObject::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_scores.size());
}

QVariant TransferObservableObject::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TransferScore& s = m_scores[static_cast<size_t>(index.row())];
    switch (role) {
    case LogoNumberRole:
        return s.logoNumber;
    case PlayerIdRole:
        return static_cast<qint64>(s.playerId);
    case FirstClubRole:
        return static_cast<qint64>(s.transfers.front().clubId);
    case LastClubRole:
        return static_cast<qint64>(s.transfers.back().clubId);
    case CompletedRole:
        return s.completed;
    default:
        return {};
    }
}

QHash<int, QByteArray> TransferObservableObject::roleNames() const {
    return {{LogoNumberRole, "logoNumber"},
            {PlayerIdRole, "playerId"},
            {FirstClubRole, "firstClub"},
            {LastClubRole, "lastClub"},
            {CompletedRole, "completed"}};
}

// Counted from the rows at each read, so it cannot drift from their completed marks.
int TransferObservableObject::solvedCount() const {
    int n = 0;
    for (const TransferScore& s : m_scores)
        n += s.completed ? 1 : 0;
    return n;
}

QString TransferObservableObject::claimLevelReward() {
    if (!TransfersLevelManager::claimLevelReward(rewards::RewardServices::of(this), m_level)) return {};
    return TransfersLevelManager::levels()[static_cast<size_t>(m_level)].rewardPack;
}

QVariant TransferObservableObject::packRewardView(const QString& packCode) const {
    return quizPackRewardView(rewards::RewardServices::of(this), packCode);
}

OneTransferObservableObject::OneTransferObservableObject(QObject* parent)
    : QObject(parent) {}

// Level and position arrive as separate writes, and each one rebuilds. Unlike the list model, an
// out-of-range value is stored and empties the page.
void OneTransferObservableObject::setLevel(int level) {
    if (level == m_level) return;
    m_level = level;
    rebuild();
}

void OneTransferObservableObject::setLogoNumber(int position) {
    if (position == m_position) return;
    m_position = position;
    rebuild();
}

bool OneTransferObservableObject::realBadges() {
    return cards::realContentEnabled();
}

// Clears play and player first, so an invalid level or position leaves an empty page. m_player is
// borrowed from the shared manager, not owned.
void OneTransferObservableObject::rebuild() {
    m_play.reset();
    m_player = nullptr;
    if (m_level >= 0 && m_level < TransfersLevelManager::levelCount() && m_position >= 0 &&
        m_position < TransfersManager::PLAYERS_IN_LEVEL) {
        m_player = TransfersManager::shared().playersForLevel(m_level)[static_cast<size_t>(m_position)].get();
        const bool solved = TransfersDao().completedPositions(m_level).count(m_position) > 0;
        // A handed-over store wins. The QPointer turns null if that store is destroyed, and then
        // the engine's store is used.
        const TransfersSolveStore& store = m_store ? *m_store : TransfersSolveStore::of(this);
        m_play = std::make_unique<TransferPickPlay>(m_level, m_position, m_player->playerId, solved,
                                                    *m_scheduler, store);
        connect(m_play.get(), &TransferPickPlay::changed, this, &OneTransferObservableObject::changed);
    }
    // Both signals go out even when nothing was built, because the properties are split between
    // them: `transfers` listens to the first, `completed` and the faces to the second.
    Q_EMIT itemChanged();
    Q_EMIT changed();
}

QVariantList OneTransferObservableObject::transfers() const {
    QVariantList out;
    if (!m_player) return out;
    for (const Transfer& t : m_player->transfers)
        out.append(QVariantMap{{QStringLiteral("clubId"), static_cast<qint64>(t.clubId)},
                               {QStringLiteral("year"), static_cast<qint64>(t.year)}});
    return out;
}

QVariantMap OneTransferObservableObject::chosenFace() const {
    if (!m_play || m_play->chosenCardId() == 0) return {};
    return faceOf(this, catalogue(this).cardLookup(m_play->chosenCardId()));
}

// Stays empty until the footballer is solved, so the page cannot show the answer early.
QVariantMap OneTransferObservableObject::answerFace() const {
    if (!m_player || !completed()) return {};
    const auto card = GuessThePlayerCardsPresenter::answerCard(
        GuessThePlayerCardsPresenter::offeredCards(catalogue(this)), m_player->playerId);
    if (!card) qCWarning(lcQuizzes) << "No offered card answers footballer" << m_player->playerId;
    return faceOf(this, card);
}

// Without a play, or with an id the catalogue does not find, the pick is refused before anything
// is judged.
bool OneTransferObservableObject::pick(qint64 cardId) {
    const cards::CardPtr card = catalogue(this).cardLookup(cardId);
    return m_play && card && m_play->pick(*card, rewards::RewardScreenServices::of(this).achievements);
}

QVariantList OneTransferObservableObject::offeredCardIds() const {
    QVariantList out;
    for (const cards::CardPtr& card : GuessThePlayerCardsPresenter::offeredCards(catalogue(this)))
        out.append(static_cast<qint64>(card->id));
    return out;
}

} // namespace zorv::quizzes
