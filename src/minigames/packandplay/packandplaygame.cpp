/*
 * Runs a pack and play game from the draw to the payout. newGame clears the old state, picks the
 * packs and opens them for both sides. finish takes the player's squad, has computeScore build the
 * bot's squad, settle the points and pay, and then records the form. A filled m_score marks the
 * game as finished and m_gameKey identifies its payout, so another finish counts only after a
 * further newGame.
 */
#include "minigames/packandplay/packandplaygame.h"

#include "base/collectionutils.h"
#include "base/fatal.h"
#include "base/localization.h"
#include "base/random.h"
#include "base/runtimeerror.h"
#include "match/simulationhelper.h"
#include "minigames/common/minigamescontext.h"
#include "rewards/rewarditem.h"
#include "squad/bestsquad.h"
#include "squad/formation.h"
#include "storage/stateservice.h"

#include <QDebug>

#include <algorithm>
#include <numeric>

namespace zorv::minigames {

// A rating of 85 with a chemistry sum of 27 gives 112; a sum of 40 is cut to 33 and gives 118.
int PackAndPlayScore::squadScore(int rating, const std::array<int, 11>& startersChemistry) {
    const int chemistry = std::accumulate(startersChemistry.begin(), startersChemistry.end(), 0);
    return rating + std::min(chemistry, 33);
}

int PackAndPlayScore::squadScore(const squad::SquadBuilder& squad) {
    return squadScore(squad.rating(), squad.startersChemistry());
}

// In a game settled by finish, equal squad scores give the player 3: the player's time is at most
// 90 and the bot's is 91. The 2 needs equal times, which only a direct call can pass.
int PackAndPlayScore::pointsFor(int myScore, int theirScore, int myTime, int theirTime) {
    if (myScore != theirScore) return myScore > theirScore ? 3 : 1;
    if (myTime != theirTime) return myTime < theirTime ? 3 : 1;
    return 2;
}

const std::vector<PackAndPlayDao::Pool>& PackAndPlayDao::pools() {
    // The picks add up to kPackCount, 5 + 3 + 2 = 10; keep the two in step when changing a pool.
    // In the second pool "85+" fills two of the five entries.
    static const std::vector<Pool> pools = {
        {{"gold", "81+", "84+", "85+", "86+", "allgold"}, 5},
        {{"86+", "84+", "83+", "85+", "85+"}, 3},
        {{"88+", "88+", "87+", "86+", "85+"}, 2},
    };
    return pools;
}

PackAndPlayDao::PackAndPlayDao(std::function<const MiniGamesContext&()> context)
    : m_context(std::move(context)) {}

PackAndPlayDao::PackAndPlayDao(const MiniGamesContext& context)
    : PackAndPlayDao([&context]() -> const MiniGamesContext& { return context; }) {}

void PackAndPlayDao::clear() {
    m_packs.clear();
    m_drawnPacks = {};
    m_myCards.clear();
    m_opponentCards.clear();
    m_mySquad.reset();
    m_opponentSquad.reset();
    m_myTime.reset();
    m_score.reset();
    // The payout is claimed under this key, so each game needs a new one to be paid separately.
    m_gameKey = newGameKey(QStringLiteral("packandplay"));
}

std::optional<QString> PackAndPlayDao::newGame() {
    return newGame(pools());
}

std::optional<QString> PackAndPlayDao::newGame(const std::vector<Pool>& pools) {
    const MiniGamesContext& context = m_context();
    clear();
    std::vector<packs::PackPtr> chosen;
    try {
        // All codes are resolved before a pack is opened, so a failure here leaves the lists as
        // empty as clear made them. The try covers this stage alone: an exception thrown while
        // opening packs reaches the caller.
        for (const Pool& pool : pools) {
            for (const QString& code :
                 base::CollectionUtils::randomListItems(pool.codes, pool.picks, context.random())) {
                packs::PackPtr pack = context.packByCode ? context.packByCode(code) : nullptr;
                if (!pack) throw base::RuntimeError("no pack " + code.toStdString());
                chosen.push_back(std::move(pack));
            }
        }
    } catch (const base::RuntimeError& e) {
        qWarning().noquote() << "pack and play:" << e.what();
        return base::Localization::text(QStringLiteral("pp_no_game"));
    }
    for (const packs::PackPtr& pack : chosen) {
        m_packs.push_back(pack);
        // Each side opens its own fresh definition, so one opening cannot change the other.
        for (int side = 0; side < 2; ++side) {
            // packByCode needs no check here, since a chosen pack can only have come from it. If
            // the second lookup gives null, the bot opens the player's definition instead.
            const packs::PackPtr fresh = side == 0 ? pack : context.packByCode(*pack->code);
            packs::PackInfo info;
            info.isBest = false;
            auto entries = context.openPack(fresh ? *fresh : *pack);
            // The price and the cards are read before entries is moved into info. An entry without
            // a card stays in the pack's list but adds nothing to the side's cards.
            info.price = context.packValue(entries);
            auto& cards = side == 0 ? m_myCards : m_opponentCards;
            for (const auto& entry : entries)
                if (entry.card) cards.push_back(entry.card);
            info.cards = std::move(entries);
            m_drawnPacks[std::size_t(side)].push_back(std::move(info));
        }
    }
    return std::nullopt;
}

std::shared_ptr<squad::SquadBuilder> PackAndPlayDao::buildOpponentSquad() {
    const MiniGamesContext& context = m_context();
    if (!context.formations) base::fatalStop("pack and play: no formations");
    squad::BestSquadFinderExecutor executor(*context.formations);
    // The search gets a copy, so m_opponentCards keeps the bot's draws whatever happens to the
    // pool.
    std::vector<cards::CardPtr> pool = m_opponentCards;
    m_opponentSquad = executor.buildBestSquad(pool, context.random());
    if (!m_opponentSquad) base::fatalStop("pack and play: no formation for the bot");
    return m_opponentSquad;
}

void PackAndPlayDao::finish(std::shared_ptr<squad::SquadBuilder> squad, int seconds) {
    if (!squad) base::fatalStop("pack and play: finished without a squad");
    // The null check above comes first, so a missing squad stops the program even when the game is
    // already finished.
    if (m_score) return;
    const MiniGamesContext& context = m_context();
    m_mySquad = std::move(squad);
    m_myTime = std::clamp(seconds, 0, kTimeLimit);
    // An unset isPlayerIdentified counts as not identified. reportScore is called without a check,
    // so a context that sets the one must set the other.
    if (context.isPlayerIdentified && context.isPlayerIdentified())
        context.reportScore(kLeaderboard, PackAndPlayScore::squadScore(*m_mySquad));
    // computeScore dereferences m_mySquad and m_myTime, so both are set before this call. It fills
    // points on every path, which makes the dereference in the next line valid.
    m_score = computeScore();
    recordResult(*m_score->points);
}

PackAndPlayScore PackAndPlayDao::computeScore() {
    const MiniGamesContext& context = m_context();
    buildOpponentSquad();
    PackAndPlayScore score;
    const QString name = context.playerName ? context.playerName() : QString();
    score.myTeam = {name.isEmpty() ? QStringLiteral("Me") : name, context.badgeId ? context.badgeId() : 0,
                    m_mySquad};
    score.opponentTeam = {kOpponentName, 0, m_opponentSquad};
    score.myTime = m_myTime;
    score.opponentTime = kOpponentTime;
    score.points =
        PackAndPlayScore::pointsFor(PackAndPlayScore::squadScore(*m_mySquad),
                                    PackAndPlayScore::squadScore(*m_opponentSquad), *m_myTime, kOpponentTime);
    const auto filled = m_mySquad->filledCards();
    rewards::RewardList reward;
    if (score.isWin() && !filled.empty()) {
        // The test for an empty list keeps the bound above 0. The card comes from the player's
        // squad, not from all cards drawn.
        const auto& card = filled[std::size_t(context.random().nextInt(qint64(filled.size())))];
        score.rewardCardId = card->cardId();
        reward.push_back(rewards::CardRewardItem::make(context.rewards, *score.rewardCardId));
    } else {
        // A win with an empty eleven cannot happen (the bot's eleven is never empty), but it would
        // still pay something rather than nothing.
        score.packReward = kLossPack;
        reward.push_back(rewards::PackRewardItem::make(context.rewards, kLossPack));
    }
    // A refused claim is only logged; the score is still returned and the form still recorded.
    if (!context.claimOnce(m_gameKey, reward))
        qWarning() << "pack and play: reward already paid" << m_gameKey;
    return score;
}

std::int64_t PackAndPlayDao::pushForm(std::int64_t form, int points) {
    return match::SimulationHelper::appendFormResult(form, points);
}

std::int64_t PackAndPlayDao::form() const {
    return m_context().stateService->packAndPlayForm();
}

void PackAndPlayDao::recordResult(int points) {
    const MiniGamesContext& context = m_context();
    // The new form is stored before the callbacks run, so a listener that reads it sees this
    // result. Results of 1 and 2 points trigger the finished callback alone; 3 points also trigger
    // the win.
    context.stateService->setPackAndPlayForm(pushForm(context.stateService->packAndPlayForm(), points));
    context.packAndPlayFinished(points);
    if (points == 3) context.packAndPlayWon();
}

} // namespace zorv::minigames
