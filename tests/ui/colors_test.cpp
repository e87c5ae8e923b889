/*
 * Pins down how colour text becomes an ARGB number and what the fixed palettes and app colours
 * hold. Two parsers are covered: a lenient one that answers bad lengths with a fallback colour,
 * and a strict one that answers with no value. Palette lookups go both ways, index to colour and
 * colour to index, and entry zero stands in for whatever is not found.
 */
#include "ui/appcolors.h"
#include "ui/colorhex.h"
#include "ui/colorsadapter.h"

#include <gtest/gtest.h>

#include <set>

using namespace zorv::ui;

namespace {

struct HexCase {
    const char* text;
    Argb expected;
};

class FromHex : public ::testing::TestWithParam<HexCase> {};

TEST_P(FromHex, ReadsTheTextByItsLength) {
    EXPECT_EQ(Color::fromHex(QString::fromUtf8(GetParam().text)), GetParam().expected) << GetParam().text;
}

// The hash is optional. Three digits are doubled, so "#ABC" becomes AABBCC, and three or six get
// an opaque alpha of FF. Eight digits bring their own alpha in front, as in 7F000000. In "#12345g"
// the length is six, the digits read are 12345, and the result is FF012345.
INSTANTIATE_TEST_SUITE_P(Texts, FromHex,
                         ::testing::Values(HexCase{"#ABC", 0xFFAABBCC}, HexCase{"fff", 0xFFFFFFFF},
                                           HexCase{"#1d1d24", 0xFF1D1D24}, HexCase{"1d1d24", 0xFF1D1D24},
                                           HexCase{"  #ffffff  ", 0xFFFFFFFF},
                                           // a blank inside stays: seven characters fall back
                                           HexCase{"#fff fff", Color::kFallback},
                                           HexCase{"#01000000", 0x01000000}, HexCase{"#7f000000", 0x7F000000},
                                           HexCase{"#7ea4a4a4", 0x7EA4A4A4},
                                           HexCase{"12345", Color::kFallback}, HexCase{"", Color::kFallback},
                                           HexCase{"#", Color::kFallback},
                                           // six characters without a hex digit read as 0: opaque black
                                           HexCase{"zzzzzz", 0xFF000000},
                                           // reading stops at the first non-digit; the length decides
                                           HexCase{"#12345g", 0xFF012345}, HexCase{"ab12zz", 0xFF00AB12}));

// Unlike Color::fromHex, this takes a single form and reports failure as nullopt, so a bad text
// cannot be mistaken for a colour. Digits of either case are accepted.
TEST(FromArgbHex, NeedsAHashAndEightDigits) {
    EXPECT_EQ(fromArgbHex("#FFC3E84C"), std::optional<Argb>(0xFFC3E84C));
    EXPECT_EQ(fromArgbHex("#ff18172c"), std::optional<Argb>(0xFF18172C));
    EXPECT_EQ(fromArgbHex("#FFC3E84"), std::nullopt);
    EXPECT_EQ(fromArgbHex("FFC3E84C"), std::nullopt);
    EXPECT_EQ(fromArgbHex("#GGGGGGGG"), std::nullopt);
    EXPECT_EQ(fromArgbHex(""), std::nullopt);
}

TEST(ColorsAdapter, PalettesKeepTheirSizesAndLandmarks) {
    EXPECT_EQ(ColorsAdapter::kitPalette().size(), 112u);
    EXPECT_EQ(ColorsAdapter::hairPalette().size(), 49u);
    EXPECT_EQ(ColorsAdapter::skinPalette().size(), 14u);
    EXPECT_EQ(ColorsAdapter::eyePalette().size(), 42u);
    EXPECT_EQ(ColorsAdapter::colorAt(0), 0xFFFFFFFFu);
    EXPECT_EQ(ColorsAdapter::colorAt(45), 0xFFFFCC00u);
    EXPECT_EQ(ColorsAdapter::colorAt(111), 0xFF065787u);
    EXPECT_EQ(ColorsAdapter::colorAt(13, ColorsAdapter::skinPalette()), 0xFF301E10u);
    EXPECT_EQ(ColorsAdapter::colorAt(41, ColorsAdapter::eyePalette()), 0xFFFF7300u);
    // The hair palette repeats the last fourteen eye colours.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(ColorsAdapter::colorAt(35 + i, ColorsAdapter::hairPalette()),
                  ColorsAdapter::colorAt(28 + i, ColorsAdapter::eyePalette()));
}

TEST(ColorsAdapter, IndexesOutsideThePaletteReadEntryZero) {
    // The kit palette has 112 entries, so 112 is the first index past its end.
    EXPECT_EQ(ColorsAdapter::colorAt(112), 0xFFFFFFFFu);
    EXPECT_EQ(ColorsAdapter::colorAt(255, ColorsAdapter::skinPalette()), 0xFFE9CBA7u);
    EXPECT_EQ(ColorsAdapter::colorAt(-1), 0xFFFFFFFFu);
    // An empty palette has no entry zero to fall back on, and the answer is 0.
    EXPECT_EQ(ColorsAdapter::colorAt(3, {}), 0u);
}

// A result of 0 can mean the first entry or a colour that is absent, so compare the colour itself
// where the difference matters.
TEST(ColorsAdapter, IndexOfGivesTheFirstMatchOrZero) {
    EXPECT_EQ(ColorsAdapter::indexOf(0xFFFD8200), 53);
    EXPECT_EQ(ColorsAdapter::indexOf(0xFFC2BDBA, ColorsAdapter::hairPalette()), 5);
    EXPECT_EQ(ColorsAdapter::indexOf(0xFF123456), 0);
    EXPECT_EQ(ColorsAdapter::indexOf(0xFFFFFFFF, {}), 0);
    // Every colour held once comes back to its own index: what a peer stores, it reads back.
    for (auto palette : {ColorsAdapter::kitPalette(), ColorsAdapter::hairPalette(),
                         ColorsAdapter::skinPalette(), ColorsAdapter::eyePalette()}) {
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const auto first = ColorsAdapter::indexOf(palette[i], palette);
            // For a repeated colour the index may move to an earlier entry, but the colour read
            // back has to stay the same.
            EXPECT_EQ(palette[first], palette[i]);
            EXPECT_LE(first, i);
        }
    }
}

TEST(AppColors, FortyConstantsWithTheirRepeats) {
    const auto& all = AppColors::all();
    ASSERT_EQ(all.size(), 40u);
    // Positions count from one here, so at(4) reads all[3].
    const auto at = [&](int oneBased) { return all[std::size_t(oneBased - 1)].value; };
    for (int i : {15, 16, 35})
        EXPECT_EQ(at(i), at(4));
    EXPECT_EQ(at(4), 0xFFFFFFFFu);
    for (int i : {33, 37})
        EXPECT_EQ(at(i), at(32));
    EXPECT_EQ(at(32), 0xFF000000u);
    EXPECT_EQ(at(20), at(14)); // written without "#"
    EXPECT_EQ(at(5), Color::fromHex("#252531"));
    EXPECT_EQ(at(34), at(24));
    EXPECT_EQ(at(36), at(8));
    EXPECT_EQ(at(39), at(2));
    EXPECT_EQ(at(40), at(1));
    // Alpha is F0, so this one is slightly see-through.
    EXPECT_EQ(at(21), 0xF0141B1Eu);
    EXPECT_EQ(AppColors::toastBarBackground(), 0xFF1C1C1Cu);
    std::set<std::string> names;
    for (const auto& e : all)
        names.insert(e.name);
    // A set drops duplicates, so forty left means each name is unique even though several values
    // repeat.
    EXPECT_EQ(names.size(), 40u);
}

} // namespace
