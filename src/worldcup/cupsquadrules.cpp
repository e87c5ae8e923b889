/*
 * Decides what a cup squad may do: whether its starters may begin a match, and whether two cards
 * may change slots during one. The checks before a match look up the cup's player statuses, while
 * trySubstitution works on a snapshot of the live squad. It changes nothing itself but returns a
 * verdict, so the caller carries out the swap and keeps the count.
 */
#include "worldcup/cupsquadrules.h"

#include "match/changeablematchminutemaker.h"
#include "squad/squadbuilder.h"

#include <stdexcept>

namespace zorv::worldcup {

namespace {
template <typename Fails>
bool noStarterFails(const std::vector<std::int64_t>& starters,
                    const std::map<std::int64_t, PlayerStatus>& statuses, Fails fails) {
    // A starter without a status passes, and so does an empty list; whether the eleven is complete
    // is left to the caller.
    for (const auto id : starters) {
        const auto it = statuses.find(id);
        if (it != statuses.end() && fails(it->second)) return false;
    }
    return true;
}

int markOf(const LiveSquadState& squad, std::int64_t card) {
    const auto it = squad.marks.find(card);
    return it == squad.marks.end() ? 0 : it->second;
}
} // namespace

bool startersHealthy(const std::vector<std::int64_t>& starterIds,
                     const std::map<std::int64_t, PlayerStatus>& statuses) {
    return noStarterFails(starterIds, statuses, [](const PlayerStatus& s) { return s.injury > 0; });
}

bool startersNotSuspended(const std::vector<std::int64_t>& starterIds,
                          const std::map<std::int64_t, PlayerStatus>& statuses) {
    return noStarterFails(starterIds, statuses,
                          [](const PlayerStatus& s) { return s.yellows == 2 || s.red; });
}

SubstitutionVerdict trySubstitution(int from, int to, const LiveSquadState& squad) {
    SubstitutionVerdict verdict;
    if (from == -1) {
        verdict.allowed = true;
        return verdict;
    }
    auto cardAt = [&](int slot) {
        if (slot < 0 || static_cast<size_t>(slot) >= squad.slots.size() ||
            !squad.slots[static_cast<size_t>(slot)])
            throw std::out_of_range("No card in squad slot " + std::to_string(slot));
        return *squad.slots[static_cast<size_t>(slot)];
    };
    // Both slots are resolved before any rule, so a bad slot throws even where the swap would be
    // free.
    const auto fromCard = cardAt(from);
    const auto toCard = cardAt(to);
    const bool anyMark = !squad.marks.empty();
    auto refuse = [&](const char* key) {
        verdict.refusal = QString::fromLatin1(key);
        return verdict;
    };
    constexpr int keeper = squad::SquadBuilder::kGoalkeeperSlot;
    // Stands before the free-swap test, so it also binds a move between two starters: a player
    // sent off or booked again can neither take nor leave the goalkeeper's slot.
    if ((from == keeper || to == keeper) && anyMark &&
        (markOf(squad, fromCard) == match::kMaskSentOff || markOf(squad, toCard) == match::kMaskBookedAgain))
        return refuse("goalkeeper_cant_red_card");
    constexpr int starters = keeper + 1;
    // Slots 3 and 9 are both starters and 12 and 14 both on the bench, so either pair swaps freely
    // and uses up no substitution.
    if ((from < starters) == (to < starters)) {
        verdict.allowed = true;
        return verdict;
    }
    // From 13 to 4 the card in 13 comes on and the card in 4 goes off; from 4 to 13 gives the same
    // pair.
    const auto playerOn = from < starters ? toCard : fromCard;
    const auto playerOff = from < starters ? fromCard : toCard;
    if (squad.substitutions >= kMaxSubstitutions) return refuse("used_all_subs");
    if (squad.takenOff.count(playerOn)) return refuse("player_cant_return");
    if (anyMark) {
        if (markOf(squad, playerOn) == match::kMaskInjured) return refuse("player_injury_cant_go_pitch");
        if (markOf(squad, playerOn) == match::kMaskSentOff || markOf(squad, playerOff) == match::kMaskSentOff)
            return refuse("player_red_card_sub");
        if (markOf(squad, playerOn) == match::kMaskBookedAgain)
            return refuse("player_two_yellow_cant_go_pitch");
    }
    verdict.allowed = true;
    verdict.isSubstitution = true;
    verdict.playerOn = playerOn;
    verdict.playerOff = playerOff;
    return verdict;
}

} // namespace zorv::worldcup
