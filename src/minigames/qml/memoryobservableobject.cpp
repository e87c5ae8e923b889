/*
 * Deals pairs of cards face down, judges taps two at a time and settles the finished game with a
 * score, a best score and a pack. tapTile holds the turn: a match stays open, a mismatch is hidden
 * by hidePair after a pause, and the last pair schedules finishGame. m_pendingFinish keeps a
 * finished but unsettled score, so newGame and the destructor can settle it early. Scheduled steps
 * carry the value of m_generation and do nothing once a newer deal has raised it.
 */
#include "minigames/qml/memoryobservableobject.h"

#include "base/localization.h"
#include "base/random.h"
#include "base/runtimeerror.h"
#include "cards/carddao.h"
#include "minigames/common/minigamescontext.h"
#include "storage/stateservice.h"

#include <QDebug>

namespace zorv::minigames {
namespace {
// The pack the screen shows before a game has paid one.
const QString kShownPack = QStringLiteral("gold_club");
} // namespace

MemoryObservableObject::MemoryObservableObject(QObject* parent)
    : QObject(parent)
    , m_shown(kTiles, false)
    , m_ok(kTiles, false) {
    m_reward = rewards::PackRewardItem({}, kShownPack).getView();
}

MemoryObservableObject::MemoryObservableObject(const MiniGamesContext& context, QObject* parent)
    : MemoryObservableObject(parent) {
    m_context = &context;
    begin();
}

void MemoryObservableObject::classBegin() {
    if (!m_context) begin();
}

const MiniGamesContext& MemoryObservableObject::context() const {
    return m_context ? *m_context : MiniGamesContext::of(this);
}

void MemoryObservableObject::begin() {
    // Named now that the context is known.
    m_reward = rewards::PackRewardItem(context().rewards, kShownPack).getView();
    newGame();
}

// settle emits none of this object's signals, whereas finishGame would emit them in the middle of
// destruction.
MemoryObservableObject::~MemoryObservableObject() {
    // Leaving the screen during the pause after the last pair still records and pays the game.
    if (m_pendingFinish) settle(*m_pendingFinish);
}

QVariantList MemoryObservableObject::shownTiles() const {
    QVariantList out;
    for (const bool shown : m_shown)
        out.push_back(shown);
    return out;
}

QVariantList MemoryObservableObject::cardIds() const {
    QVariantList out;
    for (int p = 0; p < int(m_tiles.size()); ++p)
        out.push_back(cardIdAt(p));
    return out;
}

void MemoryObservableObject::setRewardDisplayed(bool shown) {
    if (m_rewardDisplayed == shown) return;
    m_rewardDisplayed = shown;
    Q_EMIT rewardDisplayedChanged();
}

void MemoryObservableObject::newGame() {
    const MiniGamesContext& context = this->context();
    // A finish still pending belongs to the game being replaced: settle it now.
    if (m_pendingFinish) settle(*std::exchange(m_pendingFinish, std::nullopt));
    // Cancels the steps of the previous deal: one scheduled under generation 1 finds 2 and
    // returns. Otherwise a late hidePair would turn down tiles of the new board.
    ++*m_generation;
    m_dealError.clear();
    try {
        m_pairs = context.cardDao
                      ? MemoryGenerator::generate(context.cardDao->cards(), context.random(), kSide)
                      : std::vector<CardPair>{};
        // A missing catalogue yields no pairs and so ends in the same handler as a failed deal.
        // m_tiles then stays empty, and the range check in tapTile refuses every tap.
        if (m_pairs.size() != std::size_t(kTiles / 2))
            throw base::RuntimeError("memory: no catalogue to deal from");
    } catch (const base::RuntimeError& e) {
        qWarning().noquote() << e.what();
        m_pairs.clear();
        m_dealError = base::Localization::text(QStringLiteral("memory_no_deal"));
    }
    m_tiles.clear();
    if (!m_pairs.empty()) {
        // Two neighbouring entries share a pair number: 4 becomes {2, true} and 5 becomes {2,
        // false}.
        for (int i = 0; i < kTiles; ++i)
            m_tiles.push_back({i / 2, i % 2 == 0});
        // Fisher–Yates with the platform's generator: the layout is not part of the seeded deal.
        for (int i = kTiles - 1; i > 0; --i)
            std::swap(m_tiles[std::size_t(i)], m_tiles[std::size_t(context.systemRandom(i + 1))]);
    }
    m_highScore = int(context.stateService->bestScoreMemory());
    m_score = 0;
    m_moves = 0;
    m_previousPos = -1;
    m_previousHen = -1;
    m_inProgress = false;
    m_settled = false;
    m_gameKey = newGameKey(QStringLiteral("memory"));
    m_shown.assign(kTiles, false);
    m_ok.assign(kTiles, false);
    // The signals come after the whole reset, so a handler reads only the new game's state.
    Q_EMIT dealt();
    Q_EMIT highScoreChanged();
    Q_EMIT scoreChanged();
    Q_EMIT shownTilesChanged();
}

cards::CardPtr MemoryObservableObject::cardAt(int position) const {
    if (position < 0 || position >= int(m_tiles.size())) return nullptr;
    const MemoryTile& tile = m_tiles[std::size_t(position)];
    const CardPair& pair = m_pairs[std::size_t(tile.num)];
    return tile.first ? pair.first : pair.second;
}

qint64 MemoryObservableObject::cardIdAt(int position) const {
    const auto card = cardAt(position);
    return card ? card->id : 0;
}

void MemoryObservableObject::setTileShown(int position, bool shown) {
    m_shown[std::size_t(position)] = shown;
    Q_EMIT shownTilesChanged();
}

bool MemoryObservableObject::tapTile(int position) {
    if (position < 0 || position >= int(m_tiles.size())) return false;
    // A second tap on the open tile would otherwise match its own pair number and count as a found
    // pair.
    if (position == m_previousPos) return false;
    if (m_ok[std::size_t(position)] || m_inProgress) return false;
    m_inProgress = true;
    ++m_moves;
    // Two taps make one try, rounded down: three taps score 1 and four score 2. A lower score is
    // better.
    m_score = m_moves / 2;
    Q_EMIT scoreChanged();
    setTileShown(position, true);
    const int oldHen = m_previousHen;
    m_previousHen = m_tiles[std::size_t(position)].num;
    const MiniGamesContext& context = this->context();
    const std::weak_ptr<std::uint64_t> alive = m_generation;
    const std::uint64_t generation = *m_generation;
    // On the first tap of a turn oldHen is -1, which no tile carries, so this branch needs a
    // second tile.
    if (m_previousHen == oldHen) {
        m_inProgress = false;
        m_ok[std::size_t(position)] = true;
        m_ok[std::size_t(m_previousPos)] = true;
        if (std::all_of(m_ok.begin(), m_ok.end(), [](bool ok) { return ok; })) {
            const int finalScore = m_score;
            // Noted before the pause, so the result is not lost if the screen closes or a new game
            // starts meanwhile.
            m_pendingFinish = finalScore;
            context.schedule(kPauseMs, [this, alive, generation, finalScore] {
                const auto g = alive.lock();
                if (!g || *g != generation) return;
                finishGame(finalScore);
            });
        }
        m_previousPos = -1;
        m_previousHen = -1;
        return true;
    }
    if (m_previousPos == -1) {
        m_inProgress = false;
        m_previousPos = position;
        return true;
    }
    // Copied because m_previousPos is reset below, before the step runs. m_inProgress stays true,
    // so taps are refused until hidePair clears it.
    const int a = m_previousPos;
    context.schedule(kPauseMs, [this, alive, generation, a, position] {
        const auto g = alive.lock();
        if (!g || *g != generation) return;
        hidePair(a, position);
    });
    m_previousPos = -1;
    m_previousHen = -1;
    return true;
}

void MemoryObservableObject::hidePair(int a, int b) {
    m_shown[std::size_t(a)] = false;
    m_shown[std::size_t(b)] = false;
    Q_EMIT shownTilesChanged();
    m_inProgress = false;
}

// Up to 11 tries pay gold_club, 12 to 14 silver_club, and 15 or more bronze_club.
QString MemoryObservableObject::rewardPackFor(int score) {
    if (score <= 11) return QStringLiteral("gold_club");
    if (score <= 14) return QStringLiteral("silver_club");
    return QStringLiteral("bronze_club");
}

// With a best of 12, a score of 14 is 2 behind and gives memory_close, while 15 is 3 behind and
// gives memory_weak. Equalling the best also gives memory_close.
QString MemoryObservableObject::resultKeyFor(int score, int previousBest, bool newBest) {
    if (newBest) return QStringLiteral("memory_great");
    return score - previousBest > 2 ? QStringLiteral("memory_weak") : QStringLiteral("memory_close");
}

void MemoryObservableObject::settle(int score) {
    if (m_settled) return;
    m_settled = true;
    m_pendingFinish.reset();
    const MiniGamesContext& context = this->context();
    // Kept because m_highScore may be overwritten before the result text is chosen. A best of 0
    // means none is stored yet, so the first finished game sets it whatever its score.
    const int previousBest = m_highScore;
    const bool newBest = previousBest == 0 || score < previousBest;
    if (newBest) {
        m_highScore = score;
        context.stateService->setBestScoreMemory(score);
        if (context.isPlayerIdentified()) context.reportScore(kBestMemoryLeaderboard, score);
        context.onMemoryFinished(score);
    }
    context.memoryFinished(score);
    m_rewardText = base::Localization::text(resultKeyFor(score, previousBest, newBest));
    const auto pack = rewards::PackRewardItem::make(context.rewards, rewardPackFor(score));
    m_reward = pack->getView();
    // The game's own key: a second settlement of the same game pays nothing.
    context.claimOnce(m_gameKey, {pack});
}

// Settles first, so the new reward and text are in place before the signals go out and the dialog
// opens.
void MemoryObservableObject::finishGame(int score) {
    settle(score);
    Q_EMIT highScoreChanged();
    Q_EMIT rewardChanged();
    setRewardDisplayed(true);
}

void MemoryObservableObject::showLeaderboard() const {
    context().showLeaderboard(kBestMemoryLeaderboard);
}

} // namespace zorv::minigames
