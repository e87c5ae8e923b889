#pragma once

#include "rewards/rewarditem.h"

#include <QString>

#include <cstdint>

namespace zorv::base {
class UserDefaults;
}

namespace zorv::draftmaster {

// The ranked ladder's place on the device: the division being played (10 entry, 1 top, 0 once the
// top division has been claimed) and the points gathered since the ladder last (re)started. The
// rating and the form live on the server.
class StateServiceDraftMaster {
public:
    static inline const QString kDivisionKey = QStringLiteral("dm_division");
    static inline const QString kPointsKey = QStringLiteral("dm_points");
    static constexpr int kEntryDivision = 10;

    // `defaults` null: the standard store.
    explicit StateServiceDraftMaster(base::UserDefaults* defaults = nullptr);

    int division() const;
    int points() const;
    void setDivision(int division);
    void setPoints(int points);
    void addPoints(int n) { setPoints(points() + n); }
    void decreaseDivision() { setDivision(division() - 1); }

    // Pays the stored division's coins and two packs once per ladder run and division, then moves
    // one division up. The rewards paid, for the reward screens to show; empty when the division
    // is not completed or its rewards were paid before (the division still moves up then, so an
    // interrupted claim is not stuck). A refused payment (a full balance) changes nothing. The packs
    // are named from and stored through `services`.
    rewards::RewardList claimRewards(const rewards::RewardServices& services);
    // After the top division's claim: a new ladder run at division 10 with no points. True when
    // it restarted.
    bool initDivisionIfNeeded();

    // The key a division's claim is recorded under.
    static QString claimKey(std::int64_t run, int division);
    // Ladder runs so far (a counter of the game's database, so it commits with the claims).
    static std::int64_t currentRun();

private:
    base::UserDefaults& defaults() const;
    base::UserDefaults* m_defaults;
};

} // namespace zorv::draftmaster
