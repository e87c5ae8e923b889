#pragma once

#include "packs/packevents.h"
#include "seasons/seasonobjective.h"
#include "seasons/seasonrewarditem.h"
#include "storage/connection.h"

#include <cstdint>
#include <functional>

namespace zorv::seasons {

// Pays season rewards for the claims. `claimReward` pays everything (a stored pack, an owned card,
// coins) inside the claim's unit of work; `committed` runs after the commit for what is not state.
// An XP item pays nothing: the claim credits the XP itself.
class SeasonRewardLedger {
public:
    virtual ~SeasonRewardLedger() = default;
    // Before the claim's transaction opens (tables the payment writes are made sure of).
    virtual void prepare(const SeasonRewardItem& reward) { (void)reward; }
    virtual void claimReward(storage::Connection& db, const SeasonRewardItem& reward) = 0;
    virtual void committed(const SeasonRewardItem& reward) = 0;
    // After the commit, each time a reward of a season's last level was claimed (once per reward:
    // a two-track season's last level counts twice); the game counts its achievement here.
    virtual void seasonFinished() {}
};

enum class ClaimResult {
    Granted,        // stored, credited and paid; show the reward screen
    AlreadyClaimed, // a second tap, or a claim that survived a restart: nothing paid
    NotReady        // not finished, level not reached, or the paid line is not open
};

enum class PassPurchase { Bought, AlreadyBought, NotEnoughCoins, NoPaidLine };

// Every claim reads its state, writes the claim and the XP, and pays, in one unit of work: a
// second tap finds the claim stored and pays nothing, and a kill at any instant leaves the claim
// either whole or not made.
class SeasonClaims {
public:
    explicit SeasonClaims(SeasonRewardLedger& ledger)
        : m_ledger(ledger) {}

    // A finished objective: marks it claimed and adds its XP to `seasonNum`.
    ClaimResult claimObjective(std::int64_t seasonNum, const SeasonObjective& objective);
    // A group whose objectives are all claimed: marks it claimed and adds its XP to `seasonNum`.
    ClaimResult claimGroup(std::int64_t seasonNum, const SeasonObjectiveGroup& group);
    // A reached level of the season's track, on the free or (seasons 7 and later, pass bought) the
    // paid line. Levels count from 1.
    ClaimResult claimLevel(std::int64_t seasonNum, std::int64_t level, bool paid);

    // Takes the price and stores the pass together; nothing changes unless both can happen.
    static PassPurchase buyPass(std::int64_t seasonNum, packs::CoinWallet& wallet);

private:
    void prepare(const SeasonRewardItemPtr& reward);
    void pay(storage::Connection& db, const SeasonRewardItemPtr& reward);
    void afterCommit(const SeasonRewardItemPtr& reward);

    SeasonRewardLedger& m_ledger;
};

} // namespace zorv::seasons
