/*
 * Turns squad rules into texts and yes/no answers. Most constructors only hand a text key, its
 * arguments, a comparison and a threshold to TallyRequirement, whose description and isFulfilled
 * both call the derived class's tally, so the number shown and the number tested have one source.
 * Tallies read the starter slots through SBCHelper, or the squad's own rating and chemistry. Names
 * looked up in a catalogue are resolved while the requirement is built, so an unknown id stops the
 * application there and not when a squad is tested. The few rules that do not fit one tally and
 * one threshold implement SBCRequirement directly.
 */
#include "sbc/requirements.h"

#include "base/counterbag.h"
#include "base/fatal.h"
#include "base/localization.h"
#include "base/logging.h"
#include "cards/card.h"
#include "cards/cardpresentation.h"
#include "cards/reference.h"
#include "squad/squadbuilder.h"

#include <QDebug>

#include <algorithm>
#include <set>

namespace zorv::sbc {

using base::Localization;
using squad::SquadBuilder;

namespace SBCHelper {

// The leading space lets callers append the result straight to a finished text: a tally of 7 gives
// " (7)".
QString currentValueSuffix(std::int64_t n) {
    return QStringLiteral(" (%1)").arg(n);
}

// Hands the visitor the real slot number, not a running count, so it can index data kept per slot:
// with slot 3 empty it is called with 2 and then with 4. MinChemistryPerPlayerRequirement::pass
// depends on this. Whatever cards() holds from kStartingSlots on is not visited.
void forEachStarter(const SquadBuilder& squad, const std::function<void(int, const cards::SBCard&)>& visit) {
    const auto& slots = squad.cards();
    for (int i = 0; i < SquadBuilder::kStartingSlots; ++i)
        if (slots[size_t(i)]) visit(i, *slots[size_t(i)]);
}

// The null test stands first in the condition, so the predicate is only called with a real card.
// The result runs from 0, when no starter is placed, up to kStartingSlots.
int countStarters(const SquadBuilder& squad, const std::function<bool(const cards::SBCard&)>& predicate) {
    int n = 0;
    const auto& slots = squad.cards();
    for (int i = 0; i < SquadBuilder::kStartingSlots; ++i)
        if (slots[size_t(i)] && predicate(*slots[size_t(i)])) ++n;
    return n;
}

int countStartersOfNation(const SquadBuilder& s, std::int64_t id) {
    return countStarters(s, [id](const cards::SBCard& c) { return c.sbNationId() == id; });
}
int countStartersOfLeague(const SquadBuilder& s, std::int64_t id) {
    return countStarters(s, [id](const cards::SBCard& c) { return c.sbLeagueId() == id; });
}
int countStartersOfClub(const SquadBuilder& s, std::int64_t id) {
    return countStarters(s, [id](const cards::SBCard& c) { return c.sbClubId() == id; });
}
// One pass with an "or", not the sum of two single counts: if a and b are the same id, three
// matching cards give 3, not 6.
int countStartersOfTwoNations(const SquadBuilder& s, std::int64_t a, std::int64_t b) {
    return countStarters(
        s, [a, b](const cards::SBCard& c) { return c.sbNationId() == a || c.sbNationId() == b; });
}
int countStartersOfTwoLeagues(const SquadBuilder& s, std::int64_t a, std::int64_t b) {
    return countStarters(
        s, [a, b](const cards::SBCard& c) { return c.sbLeagueId() == a || c.sbLeagueId() == b; });
}
int countStartersOfTwoClubs(const SquadBuilder& s, std::int64_t a, std::int64_t b) {
    return countStarters(s,
                         [a, b](const cards::SBCard& c) { return c.sbClubId() == a || c.sbClubId() == b; });
}

// The minimum and the maximum rating rule both come through here, so a squad cannot be measured
// with its bench for one and without it for the other.
int squadRating(const SquadBuilder& squad) {
    return squad.forDraft() ? squad.teamRatingWithBench() : squad.teamRating();
}

// The cap applies to the sum, not to single starters: a sum of 35 gives 33, a sum of 28 stays 28.
// checkedChemistry uses the same 33 as the highest minimum it accepts; if only one of them
// changes, a minimum could be accepted that no squad reaches.
int chemistryTotal(const SquadBuilder& squad) {
    const auto chemistry = squad.startersChemistry();
    int total = 0;
    for (int points : chemistry)
        total += points;
    return std::min(total, 33);
}

// Returns a localization key, not display text, so callers put it through nationText before
// showing it. The tests run from record to name to content, so nothing missing is read, and the
// dereference after them relies on fatalStop not returning.
QString nationName(const cards::NationDao& dao, std::int64_t id) {
    const auto nation = dao.findById(id);
    if (!nation || !nation->name || nation->name->isEmpty())
        base::fatalStop("Unknown nation for a requirement: " + std::to_string(id));
    return *nation->name;
}

// The league name goes into the texts as stored, without the translation step a nation's name
// needs. The id comes first here and the catalogue second, the reverse of nationName and
// clubShortName.
QString leagueNameInDao(std::int64_t id, const cards::LeagueDao& dao) {
    const auto league = dao.findById(id);
    if (!league || !league->name || league->name->isEmpty())
        base::fatalStop("Unknown league for a requirement: " + std::to_string(id));
    return *league->name;
}

// Only the short name will do: a known club whose short name is missing or empty stops the
// application as well.
QString clubShortName(const cards::ClubDao& dao, std::int64_t id) {
    const auto club = dao.findById(id);
    if (!club || !club->shortName || club->shortName->isEmpty())
        base::fatalStop("Unknown club for a requirement: " + std::to_string(id));
    return *club->shortName;
}

} // namespace SBCHelper

namespace {
// No table is named here, so the key is looked up in the default table and not in
// kRequirementsTable.
QString nationText(const QString& key) {
    return Localization::text(key);
}
} // namespace

// --- TallyRequirement ----------------------------------------------------------------------------

TallyRequirement::TallyRequirement(QString key, QVariantList args, Compare compare, std::int64_t threshold,
                                   bool suffix)
    : m_key(std::move(key))
    , m_args(std::move(args))
    , m_compare(compare)
    , m_threshold(threshold)
    , m_suffix(suffix) {}

// A count of one has its own wording where the table gives one ("Min. 1 player from England").
QString TallyRequirement::plainText() const {
    // With key "req_league_min" and threshold 1 this looks for "req_league_min_one"; a threshold
    // of 2, or a table without that entry, keeps the plain key. Both wordings receive the same
    // m_args, so the singular one is handed the count too.
    const QString one = m_key + QStringLiteral("_one");
    const bool singular = m_threshold == 1 && Localization::has(one, kRequirementsTable);
    return Localization::format(singular ? one : m_key, m_args, kRequirementsTable);
}

// With a null squad, or with m_suffix off, tally is not called at all. The pattern is looked up
// anew on each call, while the names inside m_args were fixed at construction.
QString TallyRequirement::description(const SquadBuilder* squad) const {
    QString text = plainText();
    if (squad && m_suffix) text += SBCHelper::currentValueSuffix(tally(*squad));
    return text;
}

bool TallyRequirement::isFulfilled(const SquadBuilder& squad) const {
    // Computed before the comparison is chosen, so tally runs even for Always. The int result is
    // widened here to match the 64-bit threshold.
    const std::int64_t value = tally(squad);
    switch (m_compare) {
    case Compare::AtLeast:
        return value >= m_threshold;
    case Compare::AtMost:
        return value <= m_threshold;
    case Compare::Exactly:
        return value == m_threshold;
    case Compare::Always:
        return true;
    }
    // Reached only if m_compare holds a value outside the enum; such a rule counts as not met.
    return false;
}

// The one place that maps a TeamAttribute to a card's id, which keeps the tally classes below free
// of switches. A new enumerator needs a case here: without it each card would yield 0 and all
// starters would look like one group.
std::int64_t attributeOf(const cards::SBCard& card, TeamAttribute attribute) {
    switch (attribute) {
    case TeamAttribute::Nation:
        return card.sbNationId();
    case TeamAttribute::League:
        return card.sbLeagueId();
    case TeamAttribute::Club:
        return card.sbClubId();
    }
    return 0;
}

// The same n fills the text and sets the limit, so the number a user reads is the number tested.
LargestGroupRequirement::LargestGroupRequirement(TeamAttribute attribute, const char* key, std::int64_t n)
    : TallyRequirement(QString::fromLatin1(key), {QVariant::fromValue(n)}, Compare::AtMost, n, true)
    , m_attribute(attribute) {}

// Finds the size of the biggest group in one pass, keeping the ids seen so far next to their
// counts. Nations 14, 27, 14 leave ids {14, 27}, counts {2, 1} and a result of 2. The arrays have
// room for eleven different ids, so their size must not fall below the number of slots
// forEachStarter visits.
int LargestGroupRequirement::tally(const SquadBuilder& squad) const {
    // Eleven ids at most: a flat scan beats a hashed counter here.
    std::array<std::int64_t, 11> ids{};
    // Zero-filled, so the first card of a new id brings its count to 1.
    std::array<int, 11> counts{};
    int distinct = 0, largest = 0;
    SBCHelper::forEachStarter(squad, [&](int, const cards::SBCard& card) {
        const std::int64_t id = attributeOf(card, m_attribute);
        int i = 0;
        // The bound on distinct matters for more than speed: unused entries of ids hold 0, and
        // without it a card with id 0 would match one of them and never be recorded as a group.
        while (i < distinct && ids[size_t(i)] != id)
            ++i;
        // The scan ran past the used entries, so the id is new. The postfix increment stores it at
        // the old value of distinct, which equals i, and the count below therefore belongs to the
        // same entry.
        if (i == distinct) {
            ids[size_t(distinct++)] = id;
        }
        largest = std::max(largest, ++counts[size_t(i)]);
    });
    // Stays 0 when no starter is placed, which meets any limit of zero or more.
    return largest;
}

DistinctCountRequirement::DistinctCountRequirement(TeamAttribute attribute, const char* key, Compare compare,
                                                   std::int64_t n)
    : TallyRequirement(QString::fromLatin1(key), {QVariant::fromValue(n)}, compare, n, true)
    , m_attribute(attribute) {}

// The set keeps one copy of each id: starters with 5, 5 and 9 give 2. With no starters the result
// is 0, so a maximum is met and a minimum of 1 or more is not.
int DistinctCountRequirement::tally(const SquadBuilder& squad) const {
    std::set<std::int64_t> ids;
    SBCHelper::forEachStarter(
        squad, [&](int, const cards::SBCard& card) { ids.insert(attributeOf(card, m_attribute)); });
    return int(ids.size());
}

IdCountRequirement::IdCountRequirement(TeamAttribute attribute, std::int64_t id1,
                                       std::optional<std::int64_t> id2, QString key, QVariantList args,
                                       Compare compare, std::int64_t n)
    : TallyRequirement(std::move(key), std::move(args), compare, n, true)
    , m_attribute(attribute)
    , m_id1(id1)
    , m_id2(id2) {}

// m_id2 is checked for a value before it is read, so a rule with one id compares with m_id1 alone.
// A card adds one at most, even if both ids are equal.
int IdCountRequirement::tally(const SquadBuilder& squad) const {
    return SBCHelper::countStarters(squad, [this](const cards::SBCard& card) {
        const std::int64_t id = attributeOf(card, m_attribute);
        return id == m_id1 || (m_id2 && id == *m_id2);
    });
}

CardCountRequirement::CardCountRequirement(Test test, QString key, QVariantList args, Compare compare,
                                           std::int64_t n, bool suffix)
    : TallyRequirement(std::move(key), std::move(args), compare, n, suffix)
    , m_test(test) {}

// Gives the same result as countStarters would, but calls m_test directly as a function pointer.
// The pointer is not checked, so a derived class must pass a real function.
int CardCountRequirement::tally(const SquadBuilder& squad) const {
    int n = 0;
    const auto& slots = squad.cards();
    for (int i = 0; i < SquadBuilder::kStartingSlots; ++i)
        if (slots[size_t(i)] && m_test(*slots[size_t(i)])) ++n;
    return n;
}

// The threshold is the number of starter slots, so an empty slot fails the rule just as a wrong
// card does: ten matching cards and a gap tally 10, not 11. No arguments are passed, so the text
// under the key must not need any.
AllElevenRequirement::AllElevenRequirement(Test test, const char* key, bool suffix)
    : CardCountRequirement(test, QString::fromLatin1(key), {}, Compare::Exactly, SquadBuilder::kStartingSlots,
                           suffix) {}

// --- Composition ---------------------------------------------------------------------------------

using C = TallyRequirement::Compare;

// The three rules from here differ only in the attribute they group by and in their text key; the
// limit and its test live in LargestGroupRequirement.
SameNationMaxRequirement::SameNationMaxRequirement(std::int64_t n)
    : LargestGroupRequirement(TeamAttribute::Nation, "req_same_nation_max", n) {}
SameLeagueMaxRequirement::SameLeagueMaxRequirement(std::int64_t n)
    : LargestGroupRequirement(TeamAttribute::League, "req_same_league_max", n) {}
SameClubMaxRequirement::SameClubMaxRequirement(std::int64_t n)
    : LargestGroupRequirement(TeamAttribute::Club, "req_same_club_max", n) {}

// For this and the following rules the argument limits how many different ids appear, not how many
// players share one: starters from nations 3, 3, 8 and 9 meet a minimum of 3 but not of 4.
MinDifferentCountryRequirement::MinDifferentCountryRequirement(std::int64_t n)
    : DistinctCountRequirement(TeamAttribute::Nation, "req_min_different_nations", C::AtLeast, n) {}
MaxDifferentNationsRequirement::MaxDifferentNationsRequirement(std::int64_t n)
    : DistinctCountRequirement(TeamAttribute::Nation, "req_max_different_nations", C::AtMost, n) {}
ExactlyCountryNumberRequirement::ExactlyCountryNumberRequirement(std::int64_t n)
    : DistinctCountRequirement(TeamAttribute::Nation, "req_country_exactly", C::Exactly, n) {}
MinDifferentLeaguesRequirement::MinDifferentLeaguesRequirement(std::int64_t n)
    : DistinctCountRequirement(TeamAttribute::League, "req_min_different_leagues", C::AtLeast, n) {}
MaxDifferentLeaguesRequirement::MaxDifferentLeaguesRequirement(std::int64_t n)
    : DistinctCountRequirement(TeamAttribute::League, "req_max_different_leagues", C::AtMost, n) {}
ExactlyLeagueNumberRequirement::ExactlyLeagueNumberRequirement(std::int64_t n)
    : DistinctCountRequirement(TeamAttribute::League, "req_league_number_exactly", C::Exactly, n) {}
// Runs the same test as ExactlyLeagueNumberRequirement; only the text key differs.
ExactlyDifferentLeaguesRequirement::ExactlyDifferentLeaguesRequirement(std::int64_t n)
    : DistinctCountRequirement(TeamAttribute::League, "req_exactly_different_leagues", C::Exactly, n) {}
MinDifferentClubsRequirement::MinDifferentClubsRequirement(std::int64_t n)
    : DistinctCountRequirement(TeamAttribute::Club, "req_min_different_clubs", C::AtLeast, n) {}
MaxDifferentClubsRequirement::MaxDifferentClubsRequirement(std::int64_t n)
    : DistinctCountRequirement(TeamAttribute::Club, "req_max_different_clubs", C::AtMost, n) {}

// countryCode is a localization key and is translated here. No catalogue takes part, so nationId
// is not checked for existence, and the code and the id must be passed as a matching pair.
ExactlyCountryRequirement::ExactlyCountryRequirement(std::int64_t nationId, const QString& countryCode)
    : IdCountRequirement(TeamAttribute::Nation, nationId, std::nullopt,
                         QStringLiteral("req_country_player_from"), {nationText(countryCode)}, C::Exactly,
                         11) {}
// All eleven starters must come from this nation, so narrowing the search to it hides no card that
// could start.
void ExactlyCountryRequirement::applyFilter(CardFilterPreset& filter) const {
    qCDebug(lc::sbc) << "Filter";
    filter.nation = id();
}

namespace {
// Picks the text key and must be used with nameAndCount on the same number, because the two keys
// are filled with different argument lists.
QString elevenOr(std::int64_t n, const char* eleven, const char* other) {
    return QString::fromLatin1(n == 11 ? eleven : other);
}
// The partner of elevenOr. For LeagueRequirement, 11 gives "req_exactly_11_league" with the name
// alone, while 4 gives "req_league_min" with the name and 4. If only one of the two functions
// changed its special number, a text would get one argument too many or too few.
QVariantList nameAndCount(const QString& name, std::int64_t n) {
    if (n == 11) return {name};
    return {name, QVariant::fromValue(n)};
}
} // namespace

// At 11 the text speaks of exactly eleven while the comparison stays AtLeast; the outcome is the
// same, since no tally exceeds the eleven starters. The text gets the translated name, whereas
// countryCode keeps the untranslated key, so the catalogue is asked twice.
MinCountryRequirement::MinCountryRequirement(const cards::NationDao& nations, std::int64_t countryId,
                                             std::int64_t minPlayers)
    : IdCountRequirement(TeamAttribute::Nation, countryId, std::nullopt,
                         elevenOr(minPlayers, "req_exactly_11_country", "req_country_min"),
                         nameAndCount(nationText(SBCHelper::nationName(nations, countryId)), minPlayers),
                         C::AtLeast, minPlayers)
    , countryCode(SBCHelper::nationName(nations, countryId)) {}

LeagueRequirement::LeagueRequirement(const cards::LeagueDao& leagues, std::int64_t leagueId,
                                     std::int64_t minPlayers)
    : IdCountRequirement(TeamAttribute::League, leagueId, std::nullopt,
                         elevenOr(minPlayers, "req_exactly_11_league", "req_league_min"),
                         nameAndCount(SBCHelper::leagueNameInDao(leagueId, leagues), minPlayers), C::AtLeast,
                         minPlayers)
    , leagueName(SBCHelper::leagueNameInDao(leagueId, leagues)) {}
void LeagueRequirement::applyFilter(CardFilterPreset& filter) const {
    qCDebug(lc::sbc) << "Filter";
    // Only a full eleven leaves no room for other leagues. With a minimum of 4, the other seven
    // starters may come from anywhere, and a league preset would hide them.
    if (threshold() == 11) filter.league = id();
}

// Uses the one text with a count for any minimum, without the separate wording LeagueRequirement
// has for 11.
MinLeagueRequirement::MinLeagueRequirement(const cards::LeagueDao& leagues, std::int64_t min,
                                           std::int64_t leagueId)
    : IdCountRequirement(TeamAttribute::League, leagueId, std::nullopt, QStringLiteral("req_min_league"),
                         {SBCHelper::leagueNameInDao(leagueId, leagues), QVariant::fromValue(min)},
                         C::AtLeast, min)
    , leagueName(SBCHelper::leagueNameInDao(leagueId, leagues)) {}

// clubName goes into the text as given, and clubId is not looked up. The text key is shared with
// ExactlyCountryRequirement, so an edit to that table entry changes both rules.
ExactlyClubRequirement::ExactlyClubRequirement(std::int64_t clubId, const QString& clubName)
    : IdCountRequirement(TeamAttribute::Club, clubId, std::nullopt, QStringLiteral("req_country_player_from"),
                         {clubName}, C::Exactly, 11) {}
void ExactlyClubRequirement::applyFilter(CardFilterPreset& filter) const {
    filter.club = id();
}

// Follows the same split at 11 as MinCountryRequirement, but the short name needs no translation,
// so the text and clubName hold the same string.
MinClubRequirement::MinClubRequirement(const cards::ClubDao& clubs, std::int64_t clubId,
                                       std::int64_t minPlayers)
    : IdCountRequirement(TeamAttribute::Club, clubId, std::nullopt,
                         elevenOr(minPlayers, "req_exactly_11_club", "req_min_club"),
                         nameAndCount(SBCHelper::clubShortName(clubs, clubId), minPlayers), C::AtLeast,
                         minPlayers)
    , clubName(SBCHelper::clubShortName(clubs, clubId)) {}

// The text takes the nations in the order a, b and then the count, while the tally ignores their
// order. With min 5, three starters from a and two from b are enough.
MinTwoCountriesRequirement::MinTwoCountriesRequirement(const cards::NationDao& nations, std::int64_t min,
                                                       std::int64_t a, std::int64_t b)
    : IdCountRequirement(TeamAttribute::Nation, a, b, QStringLiteral("req_min_two_countries"),
                         {nationText(SBCHelper::nationName(nations, a)),
                          nationText(SBCHelper::nationName(nations, b)), QVariant::fromValue(min)},
                         C::AtLeast, min) {}
MinTwoClubsRequirement::MinTwoClubsRequirement(const cards::ClubDao& clubs, std::int64_t min, std::int64_t a,
                                               std::int64_t b)
    : IdCountRequirement(
          TeamAttribute::Club, a, b, QStringLiteral("req_min_two_clubs"),
          {SBCHelper::clubShortName(clubs, a), SBCHelper::clubShortName(clubs, b), QVariant::fromValue(min)},
          C::AtLeast, min) {}
// The two leagues are added together and neither has a minimum of its own: n = 6 is met by six and
// none as well as by three and three.
MinTwoLeagueRequirement::MinTwoLeagueRequirement(const cards::LeagueDao& leagues, std::int64_t a,
                                                 std::int64_t b, std::int64_t n)
    : IdCountRequirement(TeamAttribute::League, a, b, QStringLiteral("req_two_min_league"),
                         {SBCHelper::leagueNameInDao(a, leagues), SBCHelper::leagueNameInDao(b, leagues),
                          QVariant::fromValue(n)},
                         C::AtLeast, n) {}
// Here the combined number must match: with n = 6, four and two pass, while four and three make 7
// and fail.
ExactlyTwoLeagueRequirement::ExactlyTwoLeagueRequirement(const cards::LeagueDao& leagues, std::int64_t a,
                                                         std::int64_t b, std::int64_t n)
    : IdCountRequirement(TeamAttribute::League, a, b, QStringLiteral("req_two_exactly_league"),
                         {SBCHelper::leagueNameInDao(a, leagues), SBCHelper::leagueNameInDao(b, leagues),
                          QVariant::fromValue(n)},
                         C::Exactly, n) {}

QString OneClubRequirement::description(const SquadBuilder*) const {
    return Localization::text(QStringLiteral("req_one_club"), QStringLiteral("LocalizableRequirements"));
}

// Needs two facts, the number of clubs and the number of cards, which is why it does not go
// through one tally and a threshold.
bool OneClubRequirement::isFulfilled(const SquadBuilder& squad) const {
    int count = 0;
    std::set<std::int64_t> clubs;
    SBCHelper::forEachStarter(squad, [&](int, const cards::SBCard& card) {
        // Leaves the card out of both the set and the count, so a single such starter keeps count
        // at 10 or below and the rule fails.
        if (card.sbClubId() == kProPlayerClubId) return;
        ++count;
        clubs.insert(card.sbClubId());
    });
    // Both parts are needed: the set alone would accept three cards of one club, and the count
    // alone would accept eleven cards of several clubs.
    return clubs.size() == 1 && count == 11;
}

// --- Size, rating and chemistry ------------------------------------------------------------------

namespace {
QVariantList one(std::int64_t n) {
    return {QVariant::fromValue(n)};
}
} // namespace

ExactlyPlayersRequirement::ExactlyPlayersRequirement(std::int64_t players)
    : TallyRequirement(QStringLiteral("req_players_exactly"), one(players), C::AtLeast, players, true) {}
// The predicate accepts each card, so this is simply the number of filled starter slots.
int ExactlyPlayersRequirement::tally(const SquadBuilder& squad) const {
    return SBCHelper::countStarters(squad, [](const cards::SBCard&) { return true; });
}

// Met when no starter slot is empty, whoever the players are. The tally is still tested but is not
// appended to the text.
AnyPlayersRequirement::AnyPlayersRequirement()
    : TallyRequirement(QStringLiteral("req_any_players"), {}, C::Exactly, 11, false) {}
int AnyPlayersRequirement::tally(const SquadBuilder& squad) const {
    return SBCHelper::countStarters(squad, [](const cards::SBCard&) { return true; });
}

MinTeamRatingRequirement::MinTeamRatingRequirement(std::int64_t minRating)
    : TallyRequirement(QStringLiteral("req_min_team_rating"), one(minRating), C::AtLeast, minRating, true) {}
int MinTeamRatingRequirement::tally(const SquadBuilder& squad) const {
    return SBCHelper::squadRating(squad);
}

MaxTeamRatingRequirement::MaxTeamRatingRequirement(std::int64_t maxRating)
    : TallyRequirement(QStringLiteral("req_max_team_rating"), one(maxRating), C::AtMost, maxRating, true) {}
int MaxTeamRatingRequirement::tally(const SquadBuilder& squad) const {
    return SBCHelper::squadRating(squad);
}

namespace {
// Runs while the base constructor's arguments are evaluated, so a bad value stops the application
// before the requirement exists. 33 passes and 34 stops: chemistryTotal never returns more than
// 33, so a higher minimum could not be met.
std::int64_t checkedChemistry(std::int64_t minChemistry) {
    if (minChemistry > 33) base::fatalStop("minChemistry > 33");
    return minChemistry;
}
} // namespace

MinTeamChemistryRequirement::MinTeamChemistryRequirement(std::int64_t minChemistry)
    : TallyRequirement(QStringLiteral("req_min_chemistry"), one(minChemistry), C::AtLeast,
                       checkedChemistry(minChemistry), true) {}
int MinTeamChemistryRequirement::tally(const SquadBuilder& squad) const {
    return SBCHelper::chemistryTotal(squad);
}

ExactlyTeamChemistryRequirement::ExactlyTeamChemistryRequirement(std::int64_t minChemistry)
    : TallyRequirement(QStringLiteral("req_exactly_chemistry"), one(minChemistry), C::AtLeast, minChemistry,
                       true) {}
int ExactlyTeamChemistryRequirement::tally(const SquadBuilder& squad) const {
    return SBCHelper::chemistryTotal(squad);
}

MinChemistryPerPlayerRequirement::MinChemistryPerPlayerRequirement(std::int64_t chem)
    : chem(chem) {}

// Gives two results: it returns how many starters reach chem and leaves the number of placed
// starters in playersCount. Nine placed starters, one of them below chem, give 8 and 9. The field
// outlives the call, so it has to be reset first.
int MinChemistryPerPlayerRequirement::pass(const SquadBuilder& squad) const {
    playersCount = 0;
    int reached = 0;
    const auto chemistry = squad.startersChemistry();
    SBCHelper::forEachStarter(squad, [&](int slot, const cards::SBCard&) {
        ++playersCount;
        // Read by slot number and not by playersCount, so an empty slot does not shift the points
        // of the starters after it.
        if (chemistry[size_t(slot)] >= chem) ++reached;
    });
    return reached;
}

// Appends how many starters reach chem, not a points total. With a squad it also overwrites
// playersCount, because it goes through pass.
QString MinChemistryPerPlayerRequirement::description(const SquadBuilder* squad) const {
    QString text =
        Localization::format(QStringLiteral("req_min_chemistry_points_per_player"),
                             {QVariant::fromValue(chem)}, QStringLiteral("LocalizableRequirements"));
    if (squad) text += SBCHelper::currentValueSuffix(pass(*squad));
    return text;
}

bool MinChemistryPerPlayerRequirement::isFulfilled(const SquadBuilder& squad) const {
    // A statement of its own because pass writes playersCount. In a single expression the compiler
    // could read the field before the call and compare with the previous squad's number.
    const int reached = pass(squad);
    return reached >= playersCount;
}

// The base gets no arguments because description below builds the whole text itself; isFulfilled
// is inherited and compares the tally with cardsCount.
MinCardsWithOverallGreater::MinCardsWithOverallGreater(std::int64_t overall, std::int64_t cardsCount)
    : TallyRequirement(QStringLiteral("req_min_overall_of"), {}, C::AtLeast, cardsCount, true)
    , overall(overall)
    , cardsCount(cardsCount) {}

QString MinCardsWithOverallGreater::description(const SquadBuilder* squad) const {
    const QString key =
        QString::fromLatin1(cardsCount == 1 ? "req_min_overall_of_one" : "req_min_overall_of");
    // Two lookups on purpose: the entry in kRequirementsTable is itself a key, and the default
    // table holds the pattern under it. formatPattern then fills that pattern with the overall
    // first and the count second.
    const QString pattern = Localization::text(Localization::text(key, kRequirementsTable));
    QString text =
        Localization::formatPattern(pattern, {QVariant::fromValue(overall), QVariant::fromValue(cardsCount)});
    if (squad) text += SBCHelper::currentValueSuffix(tally(*squad));
    return text;
}

// The limit itself counts: with overall 84, cards of 84 and 85 are tallied and one of 83 is not.
int MinCardsWithOverallGreater::tally(const SquadBuilder& squad) const {
    return SBCHelper::countStarters(squad,
                                    [this](const cards::SBCard& c) { return c.sbOverall() >= overall; });
}

// There is no tally to append, so the squad is ignored and the text is the same with or without
// one.
QString ComplexSBCRequirement::description(const SquadBuilder*) const {
    return Localization::text(stringId, kRequirementsTable);
}

// --- Card kinds ----------------------------------------------------------------------------------

namespace {
using cards::CardType;
using cards::SBCard;

// Matches exact types only. A newly added CardType therefore belongs to none of the lists below
// until someone enters it.
bool anyOf(const SBCard& c, std::initializer_list<CardType> kinds) {
    const CardType t = c.sbCardType();
    return std::find(kinds.begin(), kinds.end(), t) != kinds.end();
}
bool isTotwKind(const SBCard& c) {
    return anyOf(c, {CardType::TOTW_BRONZE, CardType::TOTW_SILVER, CardType::TOTW_GOLD});
}
bool isTotwOrOtw(const SBCard& c) {
    return anyOf(c, {CardType::TOTW_BRONZE, CardType::TOTW_SILVER, CardType::TOTW_GOLD, CardType::OTW});
}
bool isNonRare(const SBCard& c) {
    return anyOf(c, {CardType::NONRARE_BRONZE, CardType::NONRARE_SILVER, CardType::NONRARE_GOLD});
}
// Defined by exclusion: any type other than the three non-rare ones is rare, so a TOTW_GOLD card
// counts, and so does a type added later.
bool isRare(const SBCard& c) {
    return !isNonRare(c);
}
bool isTotsGold(const SBCard& c) {
    return c.sbCardType() == CardType::TOTS_GOLD;
}
// Goes by card type, so a special card with an overall of 70 is not included, although silverBand
// accepts it.
bool isPlainSilver(const SBCard& c) {
    return anyOf(c, {CardType::NONRARE_SILVER, CardType::RARE_SILVER});
}
// Goes by card type, unlike goldBand. ExactlyGoldTournamentRequirement uses this test and
// ExactlyGoldRequirement uses goldBand, both under the same text key.
bool isPlainGold(const SBCard& c) {
    return anyOf(c, {CardType::RARE_GOLD, CardType::NONRARE_GOLD});
}
// The three bands go by overall alone, whatever the card type, and meet without gap or overlap: 64
// is bronze, 65 and 74 are silver, 75 is gold. Moving one edge means moving its neighbour too.
bool goldBand(const SBCard& c) {
    return c.sbOverall() >= 75;
}
bool silverBand(const SBCard& c) {
    return c.sbOverall() >= 65 && c.sbOverall() <= 74;
}
bool bronzeBand(const SBCard& c) {
    return c.sbOverall() <= 64;
}
bool isWoman(const SBCard& c) {
    return !c.sbMale();
}
bool isMan(const SBCard& c) {
    return c.sbMale();
}
bool isFlash(const SBCard& c) {
    return c.sbCardType() == CardType::FLASH;
}
bool isToty(const SBCard& c) {
    return anyOf(c, {CardType::TOTY, CardType::TOTY_ICON, CardType::TOTY_HM});
}
bool isTots(const SBCard& c) {
    return anyOf(c, {CardType::TOTS_GOLD, CardType::TOTS_MOMENTS, CardType::TOTS_MOMENTS_EVO,
                     CardType::TOTS_PLUS, CardType::TOTS_LIVE});
}
bool isSudamericana(const SBCard& c) {
    return c.sbCardType() == CardType::LIB_SUDA;
}
// LIB_SUDA is left to isSudamericana, so no card passes both tests.
bool isLibertadores(const SBCard& c) {
    return anyOf(c, {CardType::LIB, CardType::LIB_MOTM});
}
bool isChampions(const SBCard& c) {
    return anyOf(c, {CardType::RTTK, CardType::EURO_RTTK, CardType::CONFERENCE_RTTK, CardType::WOMEN_RTTK});
}
bool isBirthday(const SBCard& c) {
    return anyOf(c, {CardType::BIRTHDAY, CardType::BIRTHDAY_ICON});
}
// Which types are icons is decided in cards::isIcon. isNoIcon is the exact opposite, so a card
// passes one of the two and never both.
bool isIconKind(const SBCard& c) {
    return cards::isIcon(c.sbCardType());
}
bool isNoIcon(const SBCard& c) {
    return !cards::isIcon(c.sbCardType());
}
} // namespace

// Defines the constructor of a class the header declares through ZORV_SBC_COUNT_REQ, so a new rule
// needs an entry in both lists. The key must be a string literal, as QStringLiteral demands, and
// compare is the bare name of a Compare enumerator.
#define ZORV_COUNT(Name, test, key, compare)                                                                 \
    Name::Name(std::int64_t n)                                                                               \
        : CardCountRequirement(test, QStringLiteral(key), one(n), C::compare, n, true) {}
// A rule is fully described by its row: MinRareRequirement and ExactlyRareRequirement share isRare
// and differ only in comparison and text.
ZORV_COUNT(MinTotwRequirement, isTotwKind, "req_min_totw", AtLeast)
ZORV_COUNT(MinTotwAndOTWRequirement, isTotwOrOtw, "req_min_totw_and_otw", AtLeast)
ZORV_COUNT(MinTotwAndTotwMomentsRequirement, isTotwKind, "req_min_totw_and_totw_moments", AtLeast)
ZORV_COUNT(MinTotwAndTotwMomentsAndTotsRequirement, isTotwKind, "req_min_totw_and_totw_moments_and_tots",
           AtLeast)
ZORV_COUNT(MinTotwAndFutChampionsRequirement, isTotwKind, "req_min_totw_and_fut_champions", AtLeast)
ZORV_COUNT(MinTotsRequirement, isTotsGold, "req_min_tots", AtLeast)
ZORV_COUNT(MinSilverRequirement, isPlainSilver, "req_min_silver", AtLeast)
ZORV_COUNT(MinGoldRequirement, goldBand, "req_min_gold_players", AtLeast)
ZORV_COUNT(MinRareRequirement, isRare, "req_min_rare", AtLeast)
ZORV_COUNT(ExactlyRareRequirement, isRare, "req_exactly_rare", Exactly)
ZORV_COUNT(ExactlyNonRareRequirement, isNonRare, "req_exactly_nonrare", Exactly)
#undef ZORV_COUNT

ExactlyCardTypeRequirement::ExactlyCardTypeRequirement(cards::CardType cardType, std::int64_t cards)
    : TallyRequirement(QStringLiteral("req_exactly_card_type"),
                       {cards::findPresentation(cardType).name, QVariant::fromValue(cards)}, C::Exactly,
                       cards, true)
    , cards(cards)
    , cardType(cardType) {}

int ExactlyCardTypeRequirement::tally(const SquadBuilder& squad) const {
    const CardType wanted = cardType;
    return SBCHelper::countStarters(squad, [wanted](const SBCard& c) { return c.sbCardType() == wanted; });
}

// Set whatever the count is, so a rule asking for three such cards still narrows the search to
// that type.
void ExactlyCardTypeRequirement::applyFilter(CardFilterPreset& filter) const {
    filter.cardType = cardType;
}

// Defines the parameterless constructor of an all-eleven rule; the eleven comes from
// AllElevenRequirement. With suffix false the description leaves out the tally, while isFulfilled
// works the same.
#define ZORV_ALL(Name, test, key, suffix)                                                                    \
    Name::Name()                                                                                             \
        : AllElevenRequirement(test, key, suffix) {}
ZORV_ALL(ExactlyFlashbackRequirement, isFlash, "req_exactly_flash", true)
ZORV_ALL(ExactlyTOTYRequirement, isToty, "req_exactly_toty_players", true)
ZORV_ALL(ExactlyTOTSRequirement, isTots, "req_exactly_tots_players", true)
ZORV_ALL(ExactlySudamericanaRequirement, isSudamericana, "req_exactly_sudamericana", true)
ZORV_ALL(ExactlyLibertadoresRequirement, isLibertadores, "req_exactly_libertadores", true)
ZORV_ALL(ExactlyChampionsRequirement, isChampions, "req_exactly_champions", true)
ZORV_ALL(ExactlyBirRequirement, isBirthday, "req_exactly_bir", true)
ZORV_ALL(ExactlyLegendRequirement, isIconKind, "req_exactly_legend_players", true)
ZORV_ALL(ExactlyNoProIconRequirement, isNoIcon, "req_exactly_no_icon_pro", true)
ZORV_ALL(ExactlyGoldTournamentRequirement, isPlainGold, "req_exactly_gold_players", true)
ZORV_ALL(ExactlyGoldRequirement, goldBand, "req_exactly_gold_players", false)
ZORV_ALL(ExactlySilverRequirement, silverBand, "req_exactly_silver_players", false)
ZORV_ALL(ExactlyBronzeRequirement, bronzeBand, "req_exactly_bronze_players", false)
ZORV_ALL(ExactlyWomenRequirement, isWoman, "req_exactly_women", true)
ZORV_ALL(ExactlyMenRequirement, isMan, "req_exactly_men", true)
#undef ZORV_ALL

void ExactlyWomenRequirement::applyFilter(CardFilterPreset& filter) const {
    // The preset holds a single gender, so if several requirements write to the same preset, the
    // last one wins.
    filter.genderOption = CardFilterPreset::Gender::ONLY_WOMEN;
}
void ExactlyMenRequirement::applyFilter(CardFilterPreset& filter) const {
    qCDebug(lc::sbc) << "Filter";
    filter.genderOption = CardFilterPreset::Gender::ONLY_MEN;
}

} // namespace zorv::sbc
