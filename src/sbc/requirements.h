/*
 * Declares the rules a squad is tested against, as a hierarchy in which most leaf classes supply
 * only constructor arguments. TallyRequirement holds the text, comparison and threshold, and the
 * classes below it add a way to count: largest group, distinct ids, given ids, or cards passing a
 * test. Callers work through the SBCRequirement interface: description for the text, isFulfilled
 * for the verdict, and applyFilter to narrow a card search where a rule allows it. Catalogue
 * references serve only during construction and are not stored, so a requirement may outlive the
 * catalogue it was built from.
 */
#pragma once

#include "sbc/requirement.h"

#include <QVariantList>

namespace zorv::sbc {

// The shape most requirements share: a text from "LocalizableRequirements" filled with fixed
// arguments, one tally over the starters and one comparison of that tally with a threshold.
class TallyRequirement : public SBCRequirement {
public:
    // How the tally on the left is compared with the threshold on the right; both limits are
    // inclusive. Always is met whatever the tally is.
    enum class Compare { AtLeast, AtMost, Exactly, Always };

    // A null squad is allowed and gives the text without a tally. A class that overrides this
    // keeps the inherited isFulfilled unless it overrides that as well.
    QString description(const squad::SquadBuilder* squad) const override;
    bool isFulfilled(const squad::SquadBuilder& squad) const override;
    // The number isFulfilled compares and the description appends.
    virtual int tally(const squad::SquadBuilder& squad) const = 0;
    // The number behind the rule, whatever it measures: players, different ids, a rating or
    // chemistry points. Derived classes give it a clearer name where that helps, as players()
    // does.
    std::int64_t threshold() const { return m_threshold; }
    const QString& key() const { return m_key; }

protected:
    // args must stand in the order the text's placeholders expect. threshold is separate from
    // them, so a class that shows the number has to pass it in both places.
    TallyRequirement(QString key, QVariantList args, Compare compare, std::int64_t threshold, bool suffix);
    QString plainText() const;

private:
    QString m_key;
    // Filled once by the constructor, with names already resolved, so describing a rule needs no
    // catalogue.
    QVariantList m_args;
    Compare m_compare;
    std::int64_t m_threshold;
    // Affects the text only; when false, the tally is still computed and tested by isFulfilled.
    bool m_suffix;
};

// Selects which id of a card a rule looks at, so one tally class serves nations, leagues and clubs
// alike.
enum class TeamAttribute { Nation, League, Club };
std::int64_t attributeOf(const cards::SBCard& card, TeamAttribute attribute);

// The largest number of starters sharing one nation, league or club is at most the count.
class LargestGroupRequirement : public TallyRequirement {
public:
    int tally(const squad::SquadBuilder& squad) const override;

protected:
    // key is the name of a table entry in plain Latin-1 characters; playersCnt becomes both the
    // limit and the text's only argument.
    LargestGroupRequirement(TeamAttribute attribute, const char* key, std::int64_t playersCnt);

private:
    TeamAttribute m_attribute;
};

// The number of different nations, leagues or clubs among the starters, compared.
class DistinctCountRequirement : public TallyRequirement {
public:
    int tally(const squad::SquadBuilder& squad) const override;

protected:
    // One constructor covers minimum, maximum and exact rules; the derived class decides through
    // compare.
    DistinctCountRequirement(TeamAttribute attribute, const char* key, Compare compare, std::int64_t n);

private:
    TeamAttribute m_attribute;
};

// The number of starters from one or two given nations, leagues or clubs, compared.
class IdCountRequirement : public TallyRequirement {
public:
    int tally(const squad::SquadBuilder& squad) const override;
    // Returns the first id only; a rule with two ids does not reveal the second one here.
    std::int64_t id() const { return m_id1; }

protected:
    // An id2 of std::nullopt makes this a rule about one id. With two ids the starters of both are
    // counted together.
    IdCountRequirement(TeamAttribute attribute, std::int64_t id1, std::optional<std::int64_t> id2,
                       QString key, QVariantList args, Compare compare, std::int64_t n);

private:
    TeamAttribute m_attribute;
    std::int64_t m_id1;
    std::optional<std::int64_t> m_id2;
};

// The number of starters whose card passes a test, compared.
class CardCountRequirement : public TallyRequirement {
public:
    using Test = bool (*)(const cards::SBCard&);
    int tally(const squad::SquadBuilder& squad) const override;

protected:
    // Unlike the classes above, this one takes the suffix as a parameter, so a rule can hide its
    // tally from the text.
    CardCountRequirement(Test test, QString key, QVariantList args, Compare compare, std::int64_t n,
                         bool suffix);

private:
    // A plain function pointer, so a test cannot carry data of its own such as a limit. Rules that
    // need one, like MinCardsWithOverallGreater, override tally instead.
    Test m_test;
};

// Every one of the eleven starter slots is filled with a card that passes the test.
class AllElevenRequirement : public CardCountRequirement {
protected:
    // The threshold is fixed, so derived classes choose only the test, the text and whether the
    // tally is shown.
    AllElevenRequirement(Test test, const char* key, bool suffix = true);
};

// --- Composition -------------------------------------------------------------------------------

class SameNationMaxRequirement : public LargestGroupRequirement {
public:
    explicit SameNationMaxRequirement(std::int64_t playersCnt);
};
class SameLeagueMaxRequirement : public LargestGroupRequirement {
public:
    explicit SameLeagueMaxRequirement(std::int64_t playersCnt);
};
class SameClubMaxRequirement : public LargestGroupRequirement {
public:
    explicit SameClubMaxRequirement(std::int64_t playersCnt);
};

class MinDifferentCountryRequirement : public DistinctCountRequirement {
public:
    explicit MinDifferentCountryRequirement(std::int64_t min);
};
class MaxDifferentNationsRequirement : public DistinctCountRequirement {
public:
    explicit MaxDifferentNationsRequirement(std::int64_t max);
};
class ExactlyCountryNumberRequirement : public DistinctCountRequirement {
public:
    explicit ExactlyCountryNumberRequirement(std::int64_t countryNumber);
};
class MinDifferentLeaguesRequirement : public DistinctCountRequirement {
public:
    explicit MinDifferentLeaguesRequirement(std::int64_t min);
};
class MaxDifferentLeaguesRequirement : public DistinctCountRequirement {
public:
    explicit MaxDifferentLeaguesRequirement(std::int64_t max);
};
// Counts different leagues among the starters, not players from one league.
class ExactlyLeagueNumberRequirement : public DistinctCountRequirement {
public:
    explicit ExactlyLeagueNumberRequirement(std::int64_t leagueNumber);
};
class ExactlyDifferentLeaguesRequirement : public DistinctCountRequirement {
public:
    // The argument is the exact number of different leagues, although it is called min.
    explicit ExactlyDifferentLeaguesRequirement(std::int64_t min);
};
class MinDifferentClubsRequirement : public DistinctCountRequirement {
public:
    explicit MinDifferentClubsRequirement(std::int64_t min);
};
class MaxDifferentClubsRequirement : public DistinctCountRequirement {
public:
    // The argument is the upper limit, although it is called min.
    explicit MaxDifferentClubsRequirement(std::int64_t min);
};

class ExactlyCountryRequirement : public IdCountRequirement {
public:
    // countryCode must be a localization key, not a finished name, because the constructor
    // translates it.
    ExactlyCountryRequirement(std::int64_t nationId, const QString& countryCode);
    void applyFilter(CardFilterPreset& filter) const override;
};
class MinCountryRequirement : public IdCountRequirement {
public:
    MinCountryRequirement(const cards::NationDao& nations, std::int64_t countryId, std::int64_t minPlayers);
    // The nation's untranslated key, as the catalogue holds it; it has to be localized before
    // display.
    QString countryCode;
};
class LeagueRequirement : public IdCountRequirement {
public:
    // Takes the league before the minimum, while MinLeagueRequirement takes the minimum first.
    // Both are 64-bit integers, so swapped arguments compile without complaint.
    LeagueRequirement(const cards::LeagueDao& leagues, std::int64_t leagueId, std::int64_t minPlayers);
    void applyFilter(CardFilterPreset& filter) const override;
    QString leagueName;
};
class MinLeagueRequirement : public IdCountRequirement {
public:
    MinLeagueRequirement(const cards::LeagueDao& leagues, std::int64_t min, std::int64_t leagueId);
    QString leagueName;
};
class ExactlyClubRequirement : public IdCountRequirement {
public:
    // clubName is shown exactly as passed.
    ExactlyClubRequirement(std::int64_t clubId, const QString& clubName);
    void applyFilter(CardFilterPreset& filter) const override;
};
class MinClubRequirement : public IdCountRequirement {
public:
    MinClubRequirement(const cards::ClubDao& clubs, std::int64_t clubId, std::int64_t minPlayers);
    QString clubName;
};
class MinTwoCountriesRequirement : public IdCountRequirement {
public:
    // The minimum comes first and the two ids after it, as in MinTwoClubsRequirement. The
    // two-league rules below take the ids first, and the compiler cannot notice a mix-up.
    MinTwoCountriesRequirement(const cards::NationDao& nations, std::int64_t min, std::int64_t country1Id,
                               std::int64_t country2Id);
};
class MinTwoClubsRequirement : public IdCountRequirement {
public:
    MinTwoClubsRequirement(const cards::ClubDao& clubs, std::int64_t min, std::int64_t club1Id,
                           std::int64_t club2Id);
};
class MinTwoLeagueRequirement : public IdCountRequirement {
public:
    // exactlyPlayers is a minimum here: with 5, six starters from the two leagues also pass.
    MinTwoLeagueRequirement(const cards::LeagueDao& leagues, std::int64_t leagueId1, std::int64_t leagueId2,
                            std::int64_t exactlyPlayers);
};
class ExactlyTwoLeagueRequirement : public IdCountRequirement {
public:
    // Same parameter order as MinTwoLeagueRequirement, but here a surplus of starters fails the
    // rule.
    ExactlyTwoLeagueRequirement(const cards::LeagueDao& leagues, std::int64_t leagueId1,
                                std::int64_t leagueId2, std::int64_t exactlyPlayers);
};

// All eleven starters from one club; the pro-player club never counts.
class OneClubRequirement : public SBCRequirement {
public:
    // Cards with this club id are skipped, so eleven of them do not make a one-club squad.
    static constexpr std::int64_t kProPlayerClubId = 112658;
    QString description(const squad::SquadBuilder* squad) const override;
    bool isFulfilled(const squad::SquadBuilder& squad) const override;
};

// --- Size, rating and chemistry ----------------------------------------------------------------

class ExactlyPlayersRequirement : public TallyRequirement {
public:
    explicit ExactlyPlayersRequirement(std::int64_t players);
    int tally(const squad::SquadBuilder& squad) const override;
    std::int64_t players() const { return threshold(); }
};
class AnyPlayersRequirement : public TallyRequirement {
public:
    // Takes no number because the rule is fixed: all eleven starter slots are filled.
    AnyPlayersRequirement();
    int tally(const squad::SquadBuilder& squad) const override;
};
class MinTeamRatingRequirement : public TallyRequirement {
public:
    explicit MinTeamRatingRequirement(std::int64_t minRating);
    int tally(const squad::SquadBuilder& squad) const override;
    std::int64_t minRating() const { return threshold(); }
};
class MaxTeamRatingRequirement : public TallyRequirement {
public:
    // The argument is the highest rating allowed, although it is called minRating.
    explicit MaxTeamRatingRequirement(std::int64_t minRating);
    int tally(const squad::SquadBuilder& squad) const override;
};
class MinTeamChemistryRequirement : public TallyRequirement {
public:
    // Above 33 (the highest total) stops the application.
    explicit MinTeamChemistryRequirement(std::int64_t minChemistry);
    int tally(const squad::SquadBuilder& squad) const override;
    std::int64_t minChemistry() const { return threshold(); }
};
class ExactlyTeamChemistryRequirement : public TallyRequirement {
public:
    explicit ExactlyTeamChemistryRequirement(std::int64_t minChemistry);
    int tally(const squad::SquadBuilder& squad) const override;
};
// Every placed starter reaches `chem` points; the count of placed starters of the last pass is kept.
class MinChemistryPerPlayerRequirement : public SBCRequirement {
public:
    explicit MinChemistryPerPlayerRequirement(std::int64_t chem);
    QString description(const squad::SquadBuilder* squad) const override;
    bool isFulfilled(const squad::SquadBuilder& squad) const override;
    std::int64_t chem;
    // Rewritten by each pass, also when only a description is asked for, so it describes the last
    // squad looked at. It is mutable because the const methods update it; until the first pass it
    // is 0.
    mutable std::int64_t playersCount = 0;

private:
    // The shared step behind description and isFulfilled; isFulfilled needs the value it leaves in
    // playersCount.
    int pass(const squad::SquadBuilder& squad) const;
};
class MinCardsWithOverallGreater : public TallyRequirement {
public:
    MinCardsWithOverallGreater(std::int64_t overall, std::int64_t cardsCount);
    QString description(const squad::SquadBuilder* squad) const override;
    int tally(const squad::SquadBuilder& squad) const override;
    std::int64_t overall;
    // Also given to the base class as the threshold. Changing this field later would alter the
    // text but not the test, so treat it as fixed after construction.
    std::int64_t cardsCount;
};
// Only informs: always met, shown by its own key.
class ComplexSBCRequirement : public SBCRequirement {
public:
    explicit ComplexSBCRequirement(QString stringId)
        : stringId(std::move(stringId)) {}
    QString description(const squad::SquadBuilder* squad) const override;
    bool isFulfilled(const squad::SquadBuilder&) const override { return true; }
    // The key of an entry in the requirements table, not the text itself.
    QString stringId;
};

// --- Card kinds ----------------------------------------------------------------------------------

#define ZORV_SBC_COUNT_REQ(Name)                                                                             \
    class Name : public CardCountRequirement {                                                               \
    public:                                                                                                  \
        explicit Name(std::int64_t n);                                                                       \
    };
// Each name needs a matching ZORV_COUNT row in the source file, which supplies the constructor
// with its test, text and comparison; without that row, code that creates the class does not link.
ZORV_SBC_COUNT_REQ(MinTotwRequirement)
ZORV_SBC_COUNT_REQ(MinTotwAndOTWRequirement)
ZORV_SBC_COUNT_REQ(MinTotwAndTotwMomentsRequirement)
ZORV_SBC_COUNT_REQ(MinTotwAndTotwMomentsAndTotsRequirement)
ZORV_SBC_COUNT_REQ(MinTotwAndFutChampionsRequirement)
ZORV_SBC_COUNT_REQ(MinTotsRequirement)
ZORV_SBC_COUNT_REQ(MinSilverRequirement)
ZORV_SBC_COUNT_REQ(MinGoldRequirement)
ZORV_SBC_COUNT_REQ(MinRareRequirement)
ZORV_SBC_COUNT_REQ(ExactlyRareRequirement)
ZORV_SBC_COUNT_REQ(ExactlyNonRareRequirement)
#undef ZORV_SBC_COUNT_REQ

class ExactlyCardTypeRequirement : public TallyRequirement {
public:
    ExactlyCardTypeRequirement(cards::CardType cardType, std::int64_t cards);
    int tally(const squad::SquadBuilder& squad) const override;
    void applyFilter(CardFilterPreset& filter) const override;
    // Shares its name with the namespace. `cards::CardType` below still works, because a name
    // before `::` is never resolved to a data member. As in MinCardsWithOverallGreater, the base
    // keeps its own copy as the threshold.
    std::int64_t cards;
    cards::CardType cardType;
};

#define ZORV_SBC_ALL_REQ(Name)                                                                               \
    class Name : public AllElevenRequirement {                                                               \
    public:                                                                                                  \
        Name();                                                                                              \
    };
// These rules need nothing but a constructor, which the matching ZORV_ALL row in the source file
// defines.
ZORV_SBC_ALL_REQ(ExactlyFlashbackRequirement)
ZORV_SBC_ALL_REQ(ExactlyTOTYRequirement)
ZORV_SBC_ALL_REQ(ExactlyTOTSRequirement)
ZORV_SBC_ALL_REQ(ExactlySudamericanaRequirement)
ZORV_SBC_ALL_REQ(ExactlyLibertadoresRequirement)
ZORV_SBC_ALL_REQ(ExactlyChampionsRequirement)
ZORV_SBC_ALL_REQ(ExactlyBirRequirement)
ZORV_SBC_ALL_REQ(ExactlyLegendRequirement)
ZORV_SBC_ALL_REQ(ExactlyNoProIconRequirement)
ZORV_SBC_ALL_REQ(ExactlyGoldTournamentRequirement)
ZORV_SBC_ALL_REQ(ExactlyGoldRequirement)
ZORV_SBC_ALL_REQ(ExactlySilverRequirement)
ZORV_SBC_ALL_REQ(ExactlyBronzeRequirement)
#undef ZORV_SBC_ALL_REQ

class ExactlyWomenRequirement : public AllElevenRequirement {
public:
    // Declared by hand and not through the macro because the class also overrides applyFilter; its
    // constructor still comes from a ZORV_ALL row. The same holds for ExactlyMenRequirement.
    ExactlyWomenRequirement();
    void applyFilter(CardFilterPreset& filter) const override;
};
class ExactlyMenRequirement : public AllElevenRequirement {
public:
    ExactlyMenRequirement();
    void applyFilter(CardFilterPreset& filter) const override;
};

} // namespace zorv::sbc
