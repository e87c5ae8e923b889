#pragma once

#include "cards/card.h"
#include "cards/cardlist.h"
#include "packs/pack.h"
#include "squad/squadbuilder.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::minigames {

struct MiniGamesContext;

// One side of a finished game as the summary shows it.
struct PackAndPlayTeam {
    QString teamName;
    std::int64_t badgeId = 0;
    std::shared_ptr<squad::SquadBuilder> squadBuilder;
};

// The result of one game: both elevens, the points and what was paid.
class PackAndPlayScore {
public:
    PackAndPlayTeam myTeam;
    PackAndPlayTeam opponentTeam;
    std::optional<int> points;
    std::optional<int> myTime;
    std::optional<int> opponentTime;
    std::optional<std::int64_t> rewardCardId;
    std::optional<QString> packReward;

    // Only three points win: the card is paid on exactly the result the form records as a win, so
    // a squad score tie lost on time gets the pack, not the card.
    bool isWin() const { return points == 3; }

    // Squad rating plus the starters' chemistry, the chemistry capped at 33.
    static int squadScore(int rating, const std::array<int, 11>& startersChemistry);
    static int squadScore(const squad::SquadBuilder& squad);
    // 3 for the higher squad score, 1 for the lower; equal scores go to the faster side, 2 when
    // the times are equal too.
    static int pointsFor(int myScore, int theirScore, int myTime, int theirTime);
};

// The state of one pack-and-play game: ten packs opened by both sides, the player's eleven
// against the bot's best eleven of its own openings. The drawn cards never enter the club; the
// reward does, through the reward ledger, once per game.
class PackAndPlayDao {
public:
    static constexpr int kPackCount = 10;
    static constexpr int kTimeLimit = 90;
    static constexpr int kOpponentTime = 91;
    static inline const QString kOpponentName = QStringLiteral("Bot");
    static inline const QString kLossPack = QStringLiteral("gold");
    static inline const QString kLeaderboard = QStringLiteral("BestPackAndPlay25");

    struct Pool {
        std::vector<QString> codes; // a code listed twice is twice as likely on each pick
        int picks = 0;
    };
    static const std::vector<Pool>& pools();

    // `context` answers the mini-games' context at each use (a screen's, found through its engine).
    explicit PackAndPlayDao(std::function<const MiniGamesContext&()> context);
    // Over one context, which must outlive the game.
    explicit PackAndPlayDao(const MiniGamesContext& context);

    // Draws the ten packs and both sides' openings. On a pool too thin for its picks, or a code
    // the catalogue lacks, the game stays empty and the reason is returned.
    std::optional<QString> newGame();
    std::optional<QString> newGame(const std::vector<Pool>& pools);

    // The player's eleven and the seconds used (clamped to 0..90). Only the first call of a game
    // counts: it keeps the squad, reports its squad score to the leaderboard, computes the result,
    // pays the reward and records the form and events. Later calls (the clock running out in the
    // same instant as a tap) change nothing.
    void finish(std::shared_ptr<squad::SquadBuilder> squad, int seconds);

    std::shared_ptr<squad::SquadBuilder> buildOpponentSquad();

    const std::vector<packs::PackPtr>& packs() const { return m_packs; }
    // Index 0 the player's openings, index 1 the bot's, in the order of packs().
    const std::array<std::vector<packs::PackInfo>, 2>& drawnPacks() const { return m_drawnPacks; }
    const std::vector<cards::CardPtr>& myCards() const { return m_myCards; }
    const std::vector<cards::CardPtr>& opponentCards() const { return m_opponentCards; }
    const std::optional<PackAndPlayScore>& score() const { return m_score; }
    const QString& gameKey() const { return m_gameKey; }

    std::int64_t form() const;
    // The form with `points` in front, the oldest of six results dropped.
    static std::int64_t pushForm(std::int64_t form, int points);

private:
    PackAndPlayScore computeScore();
    void recordResult(int points);
    void clear();

    std::function<const MiniGamesContext&()> m_context;
    std::vector<packs::PackPtr> m_packs;
    std::array<std::vector<packs::PackInfo>, 2> m_drawnPacks;
    std::vector<cards::CardPtr> m_myCards;
    std::vector<cards::CardPtr> m_opponentCards;
    std::shared_ptr<squad::SquadBuilder> m_mySquad;
    std::shared_ptr<squad::SquadBuilder> m_opponentSquad;
    std::optional<int> m_myTime;
    std::optional<PackAndPlayScore> m_score;
    QString m_gameKey;
};

} // namespace zorv::minigames
