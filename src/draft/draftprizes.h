#pragma once

#include "rewards/rewarditem.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::draft {

// What a draft prize or a draft challenge pays: a stored pack of a code, or one card.
struct DraftPrize {
    enum class Kind { Pack, Card };
    Kind kind = Kind::Pack;
    QString packCode;
    std::int64_t cardId = 0;
    bool forceTrueName = false;

    static DraftPrize pack(QString code) { return {Kind::Pack, std::move(code), 0, false}; }
    static DraftPrize card(std::int64_t id, bool forceTrueName) {
        return {Kind::Card, {}, id, forceTrueName};
    }
    bool operator==(const DraftPrize&) const = default;
};

// The reward item that pays a prize (claiming it stores the pack or adds the card).
rewards::RewardItemPtr toRewardItem(const rewards::RewardServices& services, const DraftPrize& prize);
// The reward items of three prize codes, in order (an empty code gives an item all the same).
rewards::RewardList prizeRewards(const rewards::RewardServices& services,
                                 const std::array<QString, 3>& codes);

// One row of a prize table.
struct Reward {
    QString img;
    QString name; // localised
    std::optional<DraftPrize> prize1;
    std::optional<DraftPrize> prize2;
    std::optional<DraftPrize> prize3;
    std::optional<int> fromWins;

    // The three pack codes a run pays: list w for a run against the computer, w + 1 online; an
    // index outside the table (negative wins included) pays the last list.
    static std::array<QString, 3> prizesForWins(int wins, bool isBot);
    // Five rows, for 0 to 4 wins.
    static std::vector<Reward> draftRewards(bool isBot);
};

} // namespace zorv::draft
