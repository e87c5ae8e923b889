#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace zorv::seasons {

// What a season objective, group or track level pays, as data: a stored pack, a card, coins, or
// (only beside an objective's or group's own reward on the reward screen) an amount of season XP.
// Paying goes through a SeasonRewardLedger so a claim and its payment commit together.
struct SeasonRewardItem {
    enum class Kind : std::uint8_t { Pack, Card, Coins, XP };
    Kind kind = Kind::Pack;
    QString packCode;
    std::int64_t cardId = 0;
    bool forceTrueName = false;
    std::int64_t coins = 0;
    std::int64_t xp = 0;

    static SeasonRewardItem pack(const QString& code) { return {Kind::Pack, code, 0, false, 0, 0}; }
    static SeasonRewardItem card(std::int64_t id) { return {Kind::Card, {}, id, false, 0, 0}; }
    static SeasonRewardItem coinsOf(std::int64_t amount) { return {Kind::Coins, {}, 0, false, amount, 0}; }
    // The XP reward item: its claim pays nothing (the claim itself credits the XP).
    static SeasonRewardItem xpOf(std::int64_t amount) { return {Kind::XP, {}, 0, false, 0, amount}; }

    bool isPack() const { return kind == Kind::Pack; }
    bool isCard() const { return kind == Kind::Card; }
    bool isCoins() const { return kind == Kind::Coins; }
    bool isXP() const { return kind == Kind::XP; }

    // The XP item's name is the plain decimal amount ("1000", "-5"); the others' are their pack
    // code, card id or coin amount, for logs and tests (screens draw their own).
    QString name() const;
    // The image the XP item shows; empty for the others.
    QString imageName() const;

    bool operator==(const SeasonRewardItem&) const = default;
};

using SeasonRewardItemPtr = std::shared_ptr<const SeasonRewardItem>;

inline SeasonRewardItemPtr makeReward(SeasonRewardItem item) {
    return std::make_shared<const SeasonRewardItem>(std::move(item));
}

// One level of a season's reward track: the cumulative XP at which it is reached and the rewards
// of its free line and (seasons 7 and 8) its paid line.
class SeasonReward {
public:
    SeasonReward(std::int64_t xp, SeasonRewardItemPtr rewardItem)
        : xp(xp)
        , rewardItem(std::move(rewardItem)) {}
    SeasonReward(std::int64_t xp, SeasonRewardItemPtr rewardItem, SeasonRewardItemPtr rewardItemPaid)
        : xp(xp)
        , rewardItem(std::move(rewardItem))
        , rewardItemPaid(std::move(rewardItemPaid)) {}

    std::int64_t xp;
    SeasonRewardItemPtr rewardItem;
    SeasonRewardItemPtr rewardItemPaid; // empty on one-line seasons
};

} // namespace zorv::seasons
