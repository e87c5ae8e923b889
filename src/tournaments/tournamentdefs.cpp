/*
 * Builds the fixed table of tournament kinds and derives the player's own view of one kind from
 * it. The constructor feeds its rows through insert, so numbers stay unique and the order of the
 * calls becomes the order of the table. Lookups go by number, fromDef copies a row into a fresh
 * ActiveTournament, and getRequirements later assembles the entry checks from that copy. The prize
 * table at the end depends on the placement alone.
 */
#include "tournaments/tournamentdefs.h"

#include "sbc/requirements.h"

#include <algorithm>

namespace zorv::tournaments {

using cards::CardType;
using namespace sbc;

namespace {

SBCRequirementPtr country(std::int64_t id, const char* code) {
    return std::make_shared<ExactlyCountryRequirement>(id, QString::fromLatin1(code));
}

} // namespace

// Row order matters more than the numbers, which are not sorted: the trophy list follows the
// catalogue order, so moving a line moves that tournament for the player too.
TournamentDao::TournamentDao(const cards::LeagueDao& leagues) {
    const auto league = [&](std::int64_t id) -> SBCRequirementPtr {
        return std::make_shared<LeagueRequirement>(leagues, id, 11);
    };
    // Rows that pass neither cards nor gender get an empty card list and BOTH_GENDERS.
    const auto def = [this](std::int64_t num, const char* name, SBCRequirementPtr req,
                            std::vector<CardType> cards = {},
                            GenderOption gender = GenderOption::BOTH_GENDERS) {
        insert({num, QString::fromUtf8(name), std::move(req), std::move(cards), gender});
    };
    // The null requirement leaves the gender as the sole entry rule: getRequirements skips the
    // null and returns a list of one for numbers 2 and 20.
    def(2, "Men's Tournament", nullptr, {}, GenderOption::ONLY_MEN);
    def(20, "Women's Tournament", nullptr, {}, GenderOption::ONLY_WOMEN);
    def(26, "Mixed Tournament", std::make_shared<AnyPlayersRequirement>());
    def(6, "Icons Tournament", std::make_shared<ExactlyLegendRequirement>(), {CardType::LEGEND});
    def(3, "No Icon Tournament", std::make_shared<ExactlyNoProIconRequirement>());
    def(5, "One Club Tournament", std::make_shared<OneClubRequirement>());
    def(7, "One Nation Tournament", std::make_shared<MaxDifferentNationsRequirement>(1));
    def(25, "10 Nations Tournament", std::make_shared<MinDifferentCountryRequirement>(10));
    def(1, "Gold Tournament", std::make_shared<ExactlyGoldTournamentRequirement>(),
        {CardType::NONRARE_GOLD, CardType::RARE_GOLD});
    def(22, "Silver Tournament", std::make_shared<ExactlySilverRequirement>(),
        {CardType::NONRARE_SILVER, CardType::RARE_SILVER});
    def(23, "Bronze Tournament", std::make_shared<ExactlyBronzeRequirement>(),
        {CardType::RARE_BRONZE, CardType::NONRARE_BRONZE});
    def(24, "TOTW Tournament", std::make_shared<MinTotwRequirement>(11),
        {CardType::TOTW_SILVER, CardType::TOTW_GOLD});
    def(27, "Champions Tournament", std::make_shared<ExactlyChampionsRequirement>(),
        {CardType::RTTK, CardType::EURO_RTTK, CardType::CONFERENCE_RTTK, CardType::WOMEN_RTTK});
    def(8, "England Tournament", country(14, "england"));
    def(9, "TOTY Tournament", std::make_shared<ExactlyTOTYRequirement>(),
        {CardType::TOTY, CardType::TOTY_HM, CardType::TOTY_ICON});
    def(10, "Spain Tournament", country(45, "spain"));
    def(12, "Italy Tournament", country(27, "italy"));
    def(37, "France Tournament", country(18, "france"));
    def(32, "Argentina Tournament", country(52, "argentina"));
    def(33, "Brazil Tournament", country(54, "brazil"));
    def(39, "Portugal Tournament", country(38, "portugal"));
    def(38, "Switzerland Tournament", country(47, "switzerland"));
    def(29, "Belgium Tournament", country(7, "belgium"));
    def(30, "Netherlands Tournament", country(34, "the_netherlands"));
    def(40, "Austria Tournament", country(4, "austria"));
    def(41, "Australia Tournament", country(195, "australia"));
    def(11, "Poland Tournament", country(37, "poland"));
    def(14, "English League Tournament", league(1));
    def(15, "Wildcards Tournament",
        std::make_shared<ExactlyCardTypeRequirement>(CardType::WINTER_WILDCARD, 11),
        {CardType::WINTER_WILDCARD});
    def(13, "Spanish League Tournament", league(2));
    def(17, "Italian League Tournament", league(3));
    def(19, "French League Tournament", league(5));
    def(21, "Saudi League Tournament", league(29));
    def(18, "Polish League Tournament", league(16));
    def(4, "Championship Tournament", league(31));
}

// Replacing in place keeps a row's position and the table's size: inserting number 8 again changes
// the England row where it stands, while an unused number goes to the end.
void TournamentDao::insert(TournamentDef def) {
    const auto it =
        std::find_if(m_defs.begin(), m_defs.end(), [&](const auto& d) { return d.num == def.num; });
    if (it != m_defs.end())
        *it = std::move(def);
    else
        m_defs.push_back(std::move(def));
}

// Returns null for an unknown number. The pointer leads into the vector, so an insert that appends
// can invalidate it; don't keep it across one.
const TournamentDef* TournamentDao::findTournament(std::int64_t num) const {
    const auto it = std::find_if(m_defs.begin(), m_defs.end(), [&](const auto& d) { return d.num == num; });
    return it == m_defs.end() ? nullptr : &*it;
}

// Status and room keep their defaults, so the result is a tournament not yet entered. The
// requirement object is shared with the definition, while the name and card list are copies. The
// image name comes from the number: 26 gives "t26".
ActiveTournament ActiveTournament::fromDef(const TournamentDef& def) {
    ActiveTournament t;
    t.num = def.num;
    t.name = def.name;
    t.cardImg = QStringLiteral("t%1").arg(def.num);
    t.requirement = def.requirement;
    t.allowedCards = def.allowedCards;
    t.genderOption = def.genderOption;
    return t;
}

// Gender rules are created anew on each call. An unset genderOption equals neither value, so it
// adds no rule, just as BOTH_GENDERS doesn't.
std::vector<SBCRequirementPtr> ActiveTournament::getRequirements() const {
    std::vector<SBCRequirementPtr> out;
    if (requirement) out.push_back(requirement);
    if (genderOption == GenderOption::ONLY_WOMEN) out.push_back(std::make_shared<ExactlyWomenRequirement>());
    if (genderOption == GenderOption::ONLY_MEN) out.push_back(std::make_shared<ExactlyMenRequirement>());
    return out;
}

std::array<QString, 3> prizesForPlace(int placement) {
    static const char* const rows[5][3] = {{"club", "silver", "gold"},
                                           {"all_81", "85+", "86+"},
                                           {"all_82", "86+", "87+"},
                                           {"all_82", "87+", "88+"},
                                           {"all_83", "88+", "89+"}};
    // The range test guards the array index and sends outsiders to the last row: 1 picks "all_81",
    // "85+", "86+", while -1 and 7 both get the winner's "all_83", "88+", "89+". Adding a row
    // means changing both 4s.
    const auto& row = rows[placement >= 0 && placement <= 4 ? placement : 4];
    return {QString::fromLatin1(row[0]), QString::fromLatin1(row[1]), QString::fromLatin1(row[2])};
}

} // namespace zorv::tournaments
