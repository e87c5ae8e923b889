#include "cardviews/cardfilters.h"

#include "cards/catalogue.h"
#include "cardviewstestutil.h"

#include <gtest/gtest.h>

namespace zorv::cardviews {
namespace {

TEST(NormalizeSearchText, FoldsCaseAccentsWidthAndPunctuation) {
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("M\u00fcller"), QStringLiteral("muller")},                   // umlaut
        {QStringLiteral("JOS\u00c9"), QStringLiteral("jose")},                       // capital with accent
        {QStringLiteral("Jose\u0301"), QStringLiteral("jose")},                      // combining accent
        {QStringLiteral("\uff2d\uff45\uff53\uff53\uff49"), QStringLiteral("messi")}, // full width
        {QStringLiteral("kel-varo"), QStringLiteral("kel varo")},
        {QStringLiteral("kel--varo"), QStringLiteral("kel  varo")},
        {QStringLiteral("J. Smith"), QStringLiteral("j  smith")}, // full stop and blank: two blanks
        {QStringLiteral("-ab-"), QStringLiteral(" ab ")},         // ends stay as blanks
        {QStringLiteral("O'Neil"), QStringLiteral("o neil")},
        {QStringLiteral("\u00d8degaard"), QStringLiteral("odegaard")},  // no decomposition: the fold table
        {QStringLiteral("STRA\u00dfE"), QStringLiteral("stra\u00dfe")}, // as the clean names keep it
        {QStringLiteral("9"), QStringLiteral("9")},
        {QString(), QString()},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(normalizeSearchText(typed), stored) << typed.toStdString();
}

// Typed names and catalogue clean names must fold alike, or a player could not find a card by
// typing its name as shown.
TEST(NormalizeSearchText, EveryCatalogueNameTypedAsShownFindsItsCard) {
    const cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::load();
    int accented = 0;
    for (const cards::CardPtr& card : catalogue.cardDao->cards()) {
        CardFiltersInfo f;
        f.setCardName(normalizeSearchText(card->name));
        ASSERT_TRUE(f.matchesCard(*card)) << card->id << " " << card->name.toStdString();
        f.setCardName(normalizeSearchText(card->name.toUpper()));
        ASSERT_TRUE(f.matchesCard(*card)) << "upper case " << card->id;
        for (const QChar c : card->name)
            if (c.unicode() > 127) {
                ++accented;
                break;
            }
    }
    EXPECT_GT(accented, 0) << "the catalogue should exercise non-ASCII names";
}

} // namespace
} // namespace zorv::cardviews
