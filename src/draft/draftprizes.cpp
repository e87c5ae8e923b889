/*
 * Holds the table of pack codes a draft run pays and turns prizes into claimable reward items. The
 * prize rows for display and the prizes of a finished run both come from prizesForWins, so what is
 * shown and what is paid cannot drift apart.
 */
#include "draft/draftprizes.h"

#include "base/localization.h"

namespace zorv::draft {

namespace {
// For 0 to 4 wins, a run against the computer uses rows 0 to 4 and an online run rows 1 to 5.
// Adding or moving a row therefore shifts the prizes of both modes, and the last row is also the
// fallback.
const std::array<std::array<const char*, 3>, 6> kPrizeLists = {{
    {"silver", "gold", "gold"},
    {"82+", "83+", "84+"},
    {"84+", "85+", "86+"},
    {"tots", "87+", "88+"},
    {"tots", "89+", "90+"},
    {"pick_tots_3", "91+", "92+"},
}};
} // namespace

// The kind decides which fields are read: a card prize uses the id and the name flag, and anything
// else is paid as a pack from its code.
rewards::RewardItemPtr toRewardItem(const rewards::RewardServices& services, const DraftPrize& prize) {
    if (prize.kind == DraftPrize::Kind::Card)
        return rewards::CardRewardItem::make(services, prize.cardId, prize.forceTrueName);
    return rewards::PackRewardItem::make(services, prize.packCode);
}

rewards::RewardList prizeRewards(const rewards::RewardServices& services,
                                 const std::array<QString, 3>& codes) {
    rewards::RewardList out;
    for (const auto& code : codes)
        out.push_back(rewards::PackRewardItem::make(services, code));
    return out;
}

std::array<QString, 3> Reward::prizesForWins(int wins, bool isBot) {
    // Two wins against the computer read row 2 (84+, 85+, 86+), while two online wins read row 3
    // (tots, 87+, 88+). Five online wins would give index 6, which falls back to row 5.
    int index = isBot ? wins : wins + 1;
    if (index < 0 || index >= static_cast<int>(kPrizeLists.size()))
        index = static_cast<int>(kPrizeLists.size()) - 1;
    const auto& row = kPrizeLists[static_cast<size_t>(index)];
    return {QString::fromLatin1(row[0]), QString::fromLatin1(row[1]), QString::fromLatin1(row[2])};
}

std::vector<Reward> Reward::draftRewards(bool isBot) {
    const std::array<QString, 5> winsTexts = {base::Localization::text(QStringLiteral("_0_wins")),
                                              base::Localization::text(QStringLiteral("_1_wins")),
                                              base::Localization::text(QStringLiteral("_2_wins")),
                                              base::Localization::text(QStringLiteral("_3_wins")),
                                              base::Localization::text(QStringLiteral("_4_wins"))};
    std::vector<Reward> rows;
    // Five rows match a run of at most four matches. The image name carries the number of wins,
    // from win0 to win4, and fromWins stays unset.
    for (int i = 0; i < 5; ++i) {
        const auto codes = prizesForWins(i, isBot);
        Reward r;
        r.img = QStringLiteral("win%1").arg(i);
        r.name = winsTexts[static_cast<size_t>(i)];
        r.prize1 = DraftPrize::pack(codes[0]);
        r.prize2 = DraftPrize::pack(codes[1]);
        r.prize3 = DraftPrize::pack(codes[2]);
        rows.push_back(std::move(r));
    }
    return rows;
}

} // namespace zorv::draft
