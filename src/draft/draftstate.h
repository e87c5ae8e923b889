#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::base {
class UserDefaults;
}

namespace zorv::draft {

// One stored match result of a draft run, seen from the player's side. A shoot-out is kept beside
// the goals so that a level score still has a winner.
struct Score {
    int goals1 = 0;
    int goals2 = 0;
    int penalty1 = 0;
    int penalty2 = 0;

    // The one rule for a draft match everywhere (run end, wins, prize choice, ladder colours): the
    // player wins on more goals, or on level goals with more shoot-out goals; anything else is lost.
    bool firstTeamWins() const { return goals1 > goals2 || (goals1 == goals2 && penalty1 > penalty2); }
    bool lost() const { return !firstTeamWins(); }
    bool operator==(const Score&) const = default;
};

// The stages of the one running offline draft.
enum DraftStage : int {
    kNoDraft = 0,
    kDrafting = 1,  // a new draft was started; picking is under way
    kDrafted = 2,   // the squad is complete; matches are being played
    kRunOver = 3,   // a loss or the fourth result: prizes fixed and waiting
    kCollected = 4, // the prizes were claimed
};

// The game database's mark that the running draft's prizes were paid (set with the packs).
inline const QString kPrizesCollectedCounter = QStringLiteral("draft_prizes_collected");

// What a draft drew, kept with the draft so that a content update (cards added or re-rated) cannot
// change the options of a draft under way: the formation it was drawn on, the five captains with
// their slots and the 23 x 5 options.
struct StoredDraft {
    QString formation;
    std::array<std::int64_t, 5> captains{};
    std::array<int, 5> captainSlots{};
    std::array<std::array<std::int64_t, 5>, 23> options{};
    bool operator==(const StoredDraft&) const = default;
};

// The running offline draft across launches, in the user defaults. Several instances may exist at
// once: they all work on the same keys.
class StateServiceDraft {
public:
    static constexpr int kMaxResults = 5;
    // The squad of the draft is saved under this code.
    static inline const QString kSquadCode = QStringLiteral("draft");

    // `defaults` null: the standard store.
    explicit StateServiceDraft(base::UserDefaults* defaults = nullptr);

    // Results. The count is stored explicitly, so a 0:0 result does not end the list; a store
    // written before the count existed is read up to its first 0:0 pair.
    std::pair<std::vector<int>, std::vector<int>> loadResultLists() const;
    std::vector<int> myGoals() const { return loadResultLists().first; }
    std::vector<int> opponentGoals() const { return loadResultLists().second; }
    std::vector<Score> results() const;
    int resultCount() const;
    // Stored results, less one when the last one is lost.
    int wins() const;
    // The five places of the prize ladder: empty; a first-match loss on place 0; otherwise the
    // results of matches 1 to 4 on places 1 to 4.
    std::vector<std::optional<Score>> resultTrack() const;
    // Stores the next result; a lost result or the fourth one ends the run (stage 3). Results past
    // the fifth are ignored (logged).
    void addResult(int myGoals, int opponentGoals, int myPenalties = 0, int opponentPenalties = 0);
    void clearResults();

    bool isDraftActive() const { return getState() != kNoDraft; }
    bool isSquadComplete() const { return getState() == kDrafted; }
    // The draft was started but its formation (and so its options) was never drawn.
    bool awaitsFormation() const { return getState() == kDrafting && !storedDraft().has_value(); }

    // Stage 0, no results, seed -1, no prizes, no drawn options, the saved squad "draft" deleted.
    // Whether the run is against the computer is kept.
    void reset();
    // reset, then stage 1.
    void startNewDraft();

    void setSeed(std::int64_t seed);
    std::int64_t getSeed() const;
    void setBotDraft(bool bot);
    bool isBotDraft() const;
    void setState(int state);
    int getState() const;
    void setPrize1(const QString& code);
    QString getPrize1() const;
    void setPrize2(const QString& code);
    QString getPrize2() const;
    void setPrize3(const QString& code);
    QString getPrize3() const;
    // The three prize codes in order, whatever their content.
    std::array<QString, 3> prizeCodes() const { return {getPrize1(), getPrize2(), getPrize3()}; }

    // The drawn options of the running draft; none before the formation was chosen, after a reset,
    // or when the stored entry is malformed.
    std::optional<StoredDraft> storedDraft() const;
    void setStoredDraft(const StoredDraft& draft);

private:
    base::UserDefaults& defaults() const;
    base::UserDefaults* m_defaults;
};

} // namespace zorv::draft
