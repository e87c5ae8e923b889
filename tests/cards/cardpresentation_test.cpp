/*
 * Checks the table that gives a card kind its look, and the designs that can change it later.
 * findPresentation returns a reference into shared state, applyCardDesign writes a complete
 * AdditionalCardType into that same object, and the image loaders then prefer downloaded bytes to
 * the shipped name. Kinds without a look share one fallback, which designs must not touch. The
 * last test takes a design through text and JSON and back, including input that must be refused.
 */
#include "cards/additionalcardtype.h"
#include "cards/cardpresentation.h"
#include "cardtestutil.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace zorv::cards {
namespace {

// Sets what a design needs to be accepted but leaves the mini image out, so tests can see how a
// missing image is handled. Callers remove further fields to get their own cases.
AdditionalCardType fullDesign(const char* code) {
    AdditionalCardType d;
    d.code = QString::fromLatin1(code);
    d.name = QStringLiteral("WINTER SPECIAL");
    d.nameColor = d.overallAndPositionColor = d.propertiesColor = d.sbPositionColor =
        QStringLiteral("#101010");
    d.bannerColor = QStringLiteral("#202020");
    d.textColorBanner = QStringLiteral("#303030");
    d.dynamic = true;
    d.bigCard = QByteArray("big-bytes");
    d.konfettiColors = QStringList{QStringLiteral("#ffffff"), QStringLiteral("#000000")};
    return d;
}

TEST(CardPresentation, BuiltInTableMatchesItsShape) {
    EXPECT_EQ(builtInPresentationCount(), 167);
    // Totals over the whole table catch a slip in a row that no test names. A changed look may
    // need a new number here.
    int same = 0, white = 0, banners = 0, noConfetti = 0, dynamic = 0;
    for (CardType type : allCardTypes()) {
        if (!hasBuiltInPresentation(type)) continue;
        const CardPresentation& look = findPresentation(type);
        EXPECT_FALSE(look.name.isEmpty());
        EXPECT_FALSE(look.cardImage.isEmpty());
        EXPECT_FALSE(look.miniCardImage.isEmpty());
        EXPECT_FALSE(look.cardImageData || look.miniCardImageData);
        // Banner colour and banner text colour come as a pair: a look has both or neither.
        EXPECT_EQ(look.textColorBanner.has_value(), look.bannerColor.has_value()) << rawValue(type);
        if (look.konfettiColors) {
            EXPECT_GE(look.konfettiColors->size(), 1);
            EXPECT_LE(look.konfettiColors->size(), 6);
        }
        const bool allSame = look.nameColor == look.overallAndPositionColor &&
                             look.nameColor == look.propertiesColor && look.nameColor == look.sbPositionColor;
        same += allSame;
        // White is a subset of the rows with four equal colours, and the text comparison is
        // case-sensitive, so a colour written in capitals would not be counted.
        white += allSame && look.nameColor == QLatin1String("#ffffff");
        banners += look.bannerColor.has_value();
        noConfetti += !look.konfettiColors.has_value();
        dynamic += look.dynamic;
    }
    EXPECT_EQ(same, 157);
    EXPECT_EQ(white, 99);
    EXPECT_EQ(banners, 139);
    EXPECT_EQ(noConfetti, 53);
    EXPECT_EQ(dynamic, 5);
}

TEST(CardPresentation, TellingRows) {
    const CardPresentation& legend = findPresentation(CardType::LEGEND);
    EXPECT_EQ(legend.name, "ICON");
    EXPECT_EQ(legend.sbPositionColor, "#685834");
    EXPECT_EQ(legend.cardImage, "card_icon");
    EXPECT_EQ(*legend.konfettiColors, (QStringList{"#dedede", "#e9b621"}));
    // Written " BALLON D'OR"; shown under the game's own name for the award.
    EXPECT_EQ(findPresentation(CardType::BALON).name, " GOLDEN ORB");
    EXPECT_EQ(findPresentation(CardType::WINTER_WILDCARD_HERO).name, "WILDCARDS HERO ");
    EXPECT_EQ(findPresentation(CardType::RTTF_EUROPA).cardImage, "cards_europa_rttf");
    EXPECT_EQ(findPresentation(CardType::SHAPESHIFTERS).miniCardImage, "mini_shapeshifters");
    EXPECT_EQ(findPresentation(CardType::SUD_MOTM).nameColor, "#D8D8D8");
    const CardPresentation& custom = findPresentation(CardType::CUSTOM_1);
    EXPECT_EQ(custom.name, "CUSTOM");
    // With no banner colours of its own, the look falls back to yellow for the banner and to the
    // rating colour for its text.
    EXPECT_FALSE(custom.bannerColor || custom.textColorBanner || custom.konfettiColors);
    EXPECT_EQ(custom.bannerColorOrDefault(), "#ffff00");
    EXPECT_EQ(custom.bannerTextColorOrDefault(), custom.overallAndPositionColor);
}

TEST(CardPresentation, KindsWithoutALookGetTheFallbackInsteadOfStopping) {
    EXPECT_FALSE(hasBuiltInPresentation(CardType::FUTTIES));
    const CardPresentation& a = findPresentation(CardType::FUTTIES);
    const CardPresentation& b = findPresentation(CardType::POTMF);
    // Same address, so both kinds get one shared object. Writing to it through one kind would
    // change the look of the other.
    EXPECT_EQ(&a, &b);
    EXPECT_FALSE(loadCardImage(CardType::FUTTIES).name.isEmpty());
    // A design for such a kind must not restyle the shared fallback.
    EXPECT_FALSE(applyCardDesign(fullDesign("FUTTIES")));
    EXPECT_NE(findPresentation(CardType::POTMF).name, "WINTER SPECIAL");
    // A code that names no kind is refused with false, as is a kind without a look of its own.
    EXPECT_FALSE(applyCardDesign(fullDesign("NOT_A_KIND")));
}

TEST(CardPresentation, GreyImagesWhileRealContentIsOff) {
    // Keeps real content off for as long as it lives, so it must stay a named variable until the
    // checks are done.
    test::RealContentOff off;
    EXPECT_EQ(loadCardImage(CardType::FUTTIES).name, "greycard");
    EXPECT_EQ(loadCardImage(CardType::LEGEND).name, "greycard");
    EXPECT_EQ(loadMiniCardImage(CardType::LEGEND).name, "mini_greycard");
}

TEST(CardPresentation, ConfettiFallsBackToTheRatingColour) {
    // This kind has no confetti of its own, so the rating picks one colour, and the step lies
    // between 74 and 75.
    EXPECT_EQ(konfettiColors(74, CardType::RARE_GOLD), QStringList{"#d4d4d4"});
    EXPECT_EQ(konfettiColors(75, CardType::RARE_GOLD), QStringList{"#eede88"});
    // Confetti colours of the kind win over the rating, even at 40.
    EXPECT_EQ(konfettiColors(40, CardType::SHAPESHIFTERS).size(), 4);
}

TEST(CardPresentation, DesignsRestyleTheSameObjectInPlace) {
    // Held as a reference across the change, because code that fetched the look earlier must see
    // the new design without asking again. The restyling is not undone, so later tests in the same
    // process see it as well.
    CardPresentation& before = findPresentation(CardType::CUSTOM_3);
    const QString customFourName = findPresentation(CardType::CUSTOM_4).name;
    ASSERT_TRUE(applyCardDesign(fullDesign("CUSTOM_3")));
    CardPresentation& after = findPresentation(CardType::CUSTOM_3);
    EXPECT_EQ(&before, &after);
    EXPECT_EQ(after.name, "WINTER SPECIAL");
    EXPECT_TRUE(after.dynamic);
    EXPECT_EQ(after.cardImage, "card_rare_gold"); // shipped names stay
    EXPECT_EQ(loadCardImage(CardType::CUSTOM_3).data, QByteArray("big-bytes"));
    EXPECT_FALSE(loadMiniCardImage(CardType::CUSTOM_3).isDownloaded()); // no mini bytes: shipped mini image
    // The neighbouring kind is compared with its name from before, to show that the change stays
    // within one row.
    EXPECT_EQ(findPresentation(CardType::CUSTOM_4).name, customFourName);

    // Without banner colours the look's banner colours are cleared.
    AdditionalCardType noBanner = fullDesign("CUSTOM_3");
    noBanner.bannerColor.reset();
    noBanner.textColorBanner.reset();
    ASSERT_TRUE(applyCardDesign(noBanner));
    EXPECT_FALSE(after.bannerColor || after.textColorBanner);

    // An incomplete design leaves the look as it is.
    AdditionalCardType incomplete = fullDesign("CUSTOM_3");
    incomplete.name = QStringLiteral("OTHER");
    // One missing colour refuses the whole design. The check on the name shows that nothing is
    // written before the design is known to be complete.
    incomplete.propertiesColor.reset();
    EXPECT_FALSE(applyCardDesign(incomplete));
    EXPECT_EQ(after.name, "WINTER SPECIAL");
}

TEST(AdditionalCardType, ConfettiTextAndJsonRoundTrip) {
    AdditionalCardType d = fullDesign("CUSTOM_5");
    EXPECT_EQ(d.konfettiColorsString(), "#ffffff,#000000");
    EXPECT_EQ(AdditionalCardType::parseKonfettiColors(QStringLiteral("#ffffff,#000000")), d.konfettiColors);
    // Absent and empty are different: an empty text gives an empty list, no text gives no list.
    // Merging the two would lose the difference in a round trip.
    EXPECT_EQ(AdditionalCardType::parseKonfettiColors(QString()), QStringList());
    EXPECT_FALSE(AdditionalCardType::parseKonfettiColors(std::nullopt).has_value());
    d.konfettiColors = QStringList();
    EXPECT_EQ(d.konfettiColorsString(), "");

    const nlohmann::json j = fullDesign("CUSTOM_5");
    // An absent field is left out of the JSON rather than written as null, and image bytes travel
    // as base64 text.
    EXPECT_FALSE(j.contains("miniCard"));
    EXPECT_EQ(j.at("bigCard"), QByteArray("big-bytes").toBase64().toStdString());
    EXPECT_EQ(j.get<AdditionalCardType>(), fullDesign("CUSTOM_5"));
    // A stored look with a value of the wrong kind is not built; the error names the field.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"dynamic": "yes"})", "\"dynamic\" is not true or false"},
        {R"({"code": "C", "name": 5})", "\"name\" is not a text"},
        {R"({"konfettiColors": ["#fff", 1]})", "\"konfettiColors\" is not a text"},
        {R"({"konfettiColors": {"a": "#fff"}})", "\"konfettiColors\" is not a list"},
        {R"({"bigCard": "%%"})", "invalid base64 in bigCard"},
        {"7", "the payload is not an object"},
    };
    for (const auto& [text, fault] : refused) {
        try {
            (void)nlohmann::json::parse(text).get<AdditionalCardType>();
            // Reached when nothing was thrown, which without this line would pass unnoticed.
            ADD_FAILURE() << text << " was read";
        } catch (const nlohmann::json::exception& e) {
            // Looks for the fault within the message, so text that the JSON library puts around it
            // does not matter.
            EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << text << ": " << e.what();
        }
    }
}

} // namespace
} // namespace zorv::cards
