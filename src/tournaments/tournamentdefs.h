#pragma once

#include "cards/cardtype.h"
#include "sbc/requirement.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::cards {
class LeagueDao;
}

namespace zorv::tournaments {

enum class GenderOption { ONLY_MEN, ONLY_WOMEN, BOTH_GENDERS };

// Where the player stands in one tournament; the numbers are the server's.
enum class TournamentStatus { READY_TO_ADD = 0, WAIT_FOR_PLAYERS, WATCHED1, WATCHED2, WATCHED3, FINISHED };

// One tournament kind; the server names a tournament only by `num`.
struct TournamentDef {
    std::int64_t num = 0;
    QString name;
    sbc::SBCRequirementPtr requirement;
    std::vector<cards::CardType> allowedCards;
    GenderOption genderOption = GenderOption::BOTH_GENDERS;
};

// The built-in tournament kinds, in their fixed order. The league tournaments name their league
// from the league catalogue, so it is built after that one is loaded.
class TournamentDao {
public:
    explicit TournamentDao(const cards::LeagueDao& leagues);

    const std::vector<TournamentDef>& tournaments() const { return m_defs; }
    const TournamentDef* findTournament(std::int64_t num) const;
    int tournamentCount() const { return static_cast<int>(m_defs.size()); }

    // Replaces the definition of a known number in place, else appends it.
    void insert(TournamentDef def);

private:
    std::vector<TournamentDef> m_defs;
};

// One tournament as the player sees it: its kind, its image and where the player stands.
struct ActiveTournament {
    std::optional<std::int64_t> num;
    std::optional<QString> name;
    std::optional<QString> cardImg;
    sbc::SBCRequirementPtr requirement;
    TournamentStatus status = TournamentStatus::READY_TO_ADD;
    std::optional<QString> room;
    std::vector<cards::CardType> allowedCards;
    std::optional<GenderOption> genderOption;

    static ActiveTournament fromDef(const TournamentDef& def);
    // The entry requirement first, then the gender rule when there is one.
    std::vector<sbc::SBCRequirementPtr> getRequirements() const;
};

// The three stored packs for how far the player got (0 out in the round of 16 ... 4 winner; any
// other value counts as a win).
std::array<QString, 3> prizesForPlace(int placement);

} // namespace zorv::tournaments
