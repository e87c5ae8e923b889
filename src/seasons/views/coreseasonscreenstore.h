#pragma once

#include "seasons/seasonclaims.h"
#include "seasons/views/seasonscreenstore.h"

#include <functional>

namespace zorv::seasons {

class SeasonsService;

// The season screens over the game's season catalogue, its progress tables and its claims.
class CoreSeasonScreenStore : public SeasonScreenStore {
public:
    // `knowsCard` tells whether the catalogue has a card (a season's main card may be missing);
    // `seasons` is the calendar whose groups the screens show and claim.
    CoreSeasonScreenStore(const SeasonsService& seasons, SeasonRewardLedger& ledger,
                          packs::CoinWallet& wallet, std::function<bool(qint64)> knowsCard = {});

    std::vector<SeasonReward> track(int season) const override;
    std::optional<qint64> xp(int season) const override;
    std::set<std::int64_t> claimedLevels(int season, bool paid) const override;
    bool passBought(int season) const override;
    std::optional<qint64> mainCardId(int season) const override;
    std::vector<SeasonGroupShow> groups(int season) const override;

    bool claimLevel(int season, int level, bool paid) const override;
    bool claimObjective(int season, const QString& code) const override;
    bool claimGroup(int season, const QString& groupCode) const override;
    bool buyPass(int season) const override;

private:
    const SeasonsService& m_seasons;
    // Its state is the ledger's and the database's.
    mutable SeasonClaims m_claims;
    packs::CoinWallet& m_wallet;
    std::function<bool(qint64)> m_knowsCard;
};

} // namespace zorv::seasons
