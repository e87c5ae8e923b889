/*
 * Checks the rules that turn card, club and cell values into what a screen shows: image names,
 * colours, labels and short texts. The cell rules are plain functions, tested with tables of
 * inputs and results. The faces come back as a QVariantMap read by key, so a renamed key gives an
 * empty value and no compile error. Faces also depend on the global real-content switch, which two
 * tests turn off in a scope.
 */
#include "cardviews/cellrules.h"

#include "cards/cardpresentation.h"
#include "cardviews/cardsource.h"
#include "cardviewstestutil.h"

#include <gtest/gtest.h>

namespace zorv::cardviews {
namespace {

using cards::CardType;
using test::makeCard;

// The order of precedence is fixed here: a substitution icon of 0 or more wins over chemistry, so
// {3, true, 0} gives the substitution circle; then a wrong position wins over the count; then the
// count picks its circle, with 9 falling back to chem_circle0. A chemistry of -1 counts as absent,
// even in a wrong position.
TEST(CellRules, ChemistryOrSubstituteMarker) {
    struct Case {
        std::optional<int> chemistry;
        bool okPosition;
        int subsIcon;
        // No value means no marker at all, while an empty string means a marker whose image has no
        // name; comparing the optionals keeps the two apart.
        std::optional<QString> marker;
    };
    const std::vector<Case> cases = {
        {3, true, -1, QStringLiteral("chem_circle3")},
        {3, false, -1, QStringLiteral("chem_circle_wrong")},
        {3, true, 0, QStringLiteral("substitution_circle")},
        {std::nullopt, true, 1, QStringLiteral("substitution_circle")},
        {2, true, 7, QString()}, // shown with an empty name
        {0, true, -1, QStringLiteral("chem_circle0")},
        {1, true, -1, QStringLiteral("chem_circle1")},
        {2, true, -1, QStringLiteral("chem_circle2")},
        {9, true, -1, QStringLiteral("chem_circle0")},
        {std::nullopt, true, -1, std::nullopt},
        {-1, false, -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chemistryMarkerImage(c.chemistry, c.okPosition, c.subsIcon), c.marker)
            << c.chemistry.value_or(-99) << " " << c.okPosition << " " << c.subsIcon;
}

TEST(CellRules, StaminaColoursAndStatusIcons) {
    // Each colour band includes its upper end: 80 still has the colour of 61, and 81 is the first
    // of the next one up.
    const std::vector<std::pair<int, const char*>> stamina = {
        {100, "#2c833b"}, {81, "#2c833b"}, {80, "#35b74c"}, {61, "#35b74c"}, {60, "#ecba0f"},
        {41, "#ecba0f"},  {40, "#f27e1f"}, {21, "#f27e1f"}, {20, "#c21636"}, {0, "#c21636"}};
    for (const auto& [value, colour] : stamina)
        EXPECT_EQ(staminaColor(value), QString::fromLatin1(colour)) << value;
    // The mask is matched as a whole number and not bit by bit: 3 gives the yellow card, not
    // injury and red card together. Here 0, 6 and no value give an empty name.
    const std::vector<std::pair<std::optional<int>, const char*>> status = {
        {1, "injury"}, {2, "red_card"}, {3, "yellow_card"}, {4, "yellow2"}, {5, "tick"},
        {0, ""},       {6, ""},         {std::nullopt, ""}};
    for (const auto& [mask, name] : status)
        EXPECT_EQ(statusIconName(mask), QString::fromLatin1(name)) << mask.value_or(-1);
}

TEST(CellRules, CountLinesAndTheCountingOverall) {
    EXPECT_EQ(countLine(5, 0, true), QString());
    EXPECT_EQ(countLine(12, 40, false), QStringLiteral("40"));
    EXPECT_EQ(countLine(12, 40, true), QStringLiteral("12/40"));
    // The product is brought up to a whole number: 85 * 0.001 = 0.085 shows 1 and 85 * 0.5 = 42.5
    // shows 43, while 80 * 0.5 stays 40. At 0.0 the text is empty and not 0.
    const std::vector<std::tuple<int, double, const char*>> countUp = {{85, 0.0, ""},      {85, 0.001, "1"},
                                                                       {85, 0.5, "43"},    {85, 1.0, "85"},
                                                                       {99, 0.9999, "99"}, {80, 0.5, "40"}};
    for (const auto& [value, t, text] : countUp)
        EXPECT_EQ(countUpText(value, t), QString::fromLatin1(text)) << value << " " << t;
}

TEST(CellRules, GoalkeepersTakeTheirOwnLabelsOnlyForExactlyGK) {
    EXPECT_EQ(statLabelKeys(QStringLiteral("GK")), (QStringList{"div", "kic", "han", "ref", "spe", "pos"}));
    for (const QString& p : {QStringLiteral("gk"), QStringLiteral("ST"), QString()})
        EXPECT_EQ(statLabelKeys(p), (QStringList{"pac", "sho", "pas", "dri", "def", "phy"}))
            << p.toStdString();
}

TEST(CardFace, AnEvolvedCopyShowsItsEvolvedLookWhilePlacementFollowsTheDrawnKind) {
    auto icon = makeCard(5, CardType::ICON_THUNDERSTRUCK, 88);
    icon->clubId = 112658;
    icon->leagueId = 2118;
    icon->name = QStringLiteral("Ana Lima");
    cards::InventoryCard copy;
    copy.card = makeCard(6, CardType::RARE_GOLD, 80);
    copy.card->clubId = 1;
    copy.evolvedOverall = 86;
    copy.evolvedCardType = CardType::EVOLUTIONS1;
    // The array is indexed by the Stat enum; slots left unset fall back to the card's own 50.
    copy.evolvedStats[static_cast<size_t>(cards::Stat::Pace)] = 91;

    const QVariantMap evolved = inventoryFace(copy, CardSource::unwired());
    EXPECT_EQ(evolved.value("overall").toInt(), 86);
    EXPECT_EQ(evolved.value("cardType").toString(), QStringLiteral("EVOLUTIONS1"));
    EXPECT_EQ(evolved.value("propertiesColor").toString(),
              cards::findPresentation(CardType::EVOLUTIONS1).propertiesColor);
    EXPECT_EQ(evolved.value("stats").toList().at(0).toInt(), 91);
    EXPECT_EQ(evolved.value("stats").toList().at(1).toInt(), 50) << "unevolved statistics stay";
    EXPECT_FALSE(evolved.value("heroIconOrPro").toBool());
    EXPECT_EQ(evolved.value("badgeImage").toString(), QStringLiteral("image://art/club_1"));

    // An icon's face carries its league in the badge, l_2118, where the gold copy above carries
    // its club, club_1, whatever kind it has evolved to.
    const QVariantMap iconFace = cardFace(*icon, CardSource::unwired());
    EXPECT_TRUE(iconFace.value("heroIconOrPro").toBool());
    EXPECT_EQ(iconFace.value("badgeImage").toString(), QStringLiteral("image://art/l_2118"));
    EXPECT_EQ(iconFace.value("photo").toString(), QStringLiteral("image://art/player_1"))
        << "the painted portrait";
    EXPECT_EQ(iconFace.value("upperName").toString(), QStringLiteral("ANA LIMA"));
    {
        // The block ends the switch-off before the last check. Inside it the same icon loses its
        // name, and the badge, league, flag and card pictures fall back to neutral images.
        test::RealContentOff off;
        const QVariantMap hidden = cardFace(*icon, CardSource::unwired());
        EXPECT_EQ(hidden.value("name").toString(), QString());
        EXPECT_EQ(hidden.value("badgeImage").toString(), QStringLiteral("image://art/club_0"));
        EXPECT_EQ(hidden.value("leagueImage").toString(), QStringLiteral("image://art/club_0"));
        EXPECT_EQ(hidden.value("flagImage").toString(), QStringLiteral("image://art/f_0"));
        EXPECT_EQ(hidden.value("cardImage").toString(), QStringLiteral("image://art/greycard"));
    }
    EXPECT_FALSE(inventoryFace(cards::InventoryCard{}, CardSource::unwired()).value("valid").toBool());
}

TEST(CardFace, BadgesTakeTheKindOfTheirRarity) {
    // Rarity 0 to 5 runs through gold, silver and bronze, rare before non-rare; 9 and no rarity
    // fall back to the last kind.
    const std::vector<std::pair<std::optional<std::int64_t>, CardType>> cases = {
        {0, CardType::RARE_GOLD},      {1, CardType::NONRARE_GOLD},
        {2, CardType::RARE_SILVER},    {3, CardType::NONRARE_SILVER},
        {4, CardType::RARE_BRONZE},    {5, CardType::NONRARE_BRONZE},
        {9, CardType::NONRARE_BRONZE}, {std::nullopt, CardType::NONRARE_BRONZE}};
    for (const auto& [rarity, kind] : cases) {
        cards::Club club;
        club.id = 243;
        club.rarity = rarity;
        club.shortName = QStringLiteral("Valley");
        const QVariantMap face = badgeFace(club);
        EXPECT_EQ(face.value("cardType").toString(), cards::rawValueString(kind)) << rarity.value_or(-1);
        EXPECT_EQ(face.value("upperName").toString(), QStringLiteral("VALLEY"));
    }
    cards::Club noId;
    EXPECT_FALSE(badgeFace(noId).value("valid").toBool()) << "a club without id draws nothing";
    test::RealContentOff off;
    cards::Club club;
    club.id = 243;
    EXPECT_EQ(badgeFace(club).value("badgeImage").toString(), QStringLiteral("image://art/club_0"));
}

} // namespace
} // namespace zorv::cardviews
