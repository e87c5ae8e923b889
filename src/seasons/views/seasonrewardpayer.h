#pragma once

#include "seasons/seasonclaims.h"

#include <functional>
#include <memory>

namespace zorv::storage {
class GameEnvironmentData;
}

namespace zorv::seasons {

// Pays the rewards of granted season claims into the game: packs to the stored packs, cards to the
// club, coins to the balance, all inside the claim's unit of work, so a claim is paid whole once.
class SeasonRewardPayer : public SeasonRewardLedger {
public:
    struct Hooks {
        std::function<void(const QString& packCode)> addPack;
        std::function<void(qint64 cardId)> addCard;
        std::function<void(qint64 coins)> addCoins;
        // A reward of a season's last level was claimed (the achievements count it).
        std::function<void()> seasonFinished;
    };
    explicit SeasonRewardPayer(Hooks hooks)
        : m_hooks(std::move(hooks)) {}

    void claimReward(storage::Connection& db, const SeasonRewardItem& reward) override;
    void seasonFinished() override {
        if (m_hooks.seasonFinished) m_hooks.seasonFinished();
    }
    void committed(const SeasonRewardItem&) override {}

private:
    Hooks m_hooks;
};

class SeasonScreenStore;
class SeasonsService;

// The season screens' store over the game's season tables, paying through `hooks` and taking the
// pass price from `wallet` (kept by the caller). `knowsCard` filters the seasons' main cards.
// `seasons` (kept by the caller) is the calendar shown; null: the built-in groups alone.
std::shared_ptr<SeasonScreenStore> makeSeasonScreenStore(storage::GameEnvironmentData& wallet,
                                                         SeasonRewardPayer::Hooks hooks,
                                                         std::function<bool(qint64)> knowsCard = {},
                                                         const SeasonsService* seasons = nullptr);

} // namespace zorv::seasons
