/*
 * Checks how a pro player is turned into the ordered list of images that make up its avatar. Each
 * test builds a player, changes its position or parts, calls avatarLayers and looks at the names,
 * order, tints and placement of the result. The order of the list is the drawing order, so a later
 * layer covers an earlier one.
 */
#include "proplayer/avatarlayers.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::proplayer;
using T = ProPlayerPartType;

namespace {

// Keeps only the names, in order, so that one comparison covers both which layers are present and
// how they stack.
QStringList images(const std::vector<AvatarLayer>& layers) {
    QStringList out;
    for (const auto& l : layers)
        out << l.image;
    return out;
}

// Returns the first match, or null when the image is not drawn. The pointer leads into the given
// vector, so it is valid only while that vector lives unchanged; subtracting data() from it gives
// the layer's index.
const AvatarLayer* find(const std::vector<AvatarLayer>& layers, const QString& image) {
    for (const auto& l : layers)
        if (l.image == image) return &l;
    return nullptr;
}

TEST(AvatarLayers, DefaultManStacksInDrawingOrder) {
    const auto layers = avatarLayers(*ProPlayer::makeDefault(true));
    EXPECT_EQ(
        images(layers),
        (QStringList{"pro_man_skin", "pro_man", "pro_man_eyes_color", "pro_man_eyes", "pro_man_eyebrows1",
                     "pro_man_eyebrows_outline2", "pro_man_shorts", "pro_man_shirt_short", "pro_man_hair4",
                     "pro_man_hair4_outline", "pro_man_hand_skin", "pro_man_hand_outline", "pustak", "pustak",
                     "pro_man_socks", "shoe2_classic_shoe", "shoe1_classic", "pro_man_nose", "ball"}));
    EXPECT_TRUE(layers[0].fullCanvas);
    EXPECT_EQ(layers[0].tint, ui::ColorsAdapter::skinPalette()[0]);
    // Only the skin below is coloured; the body image drawn over it carries no tint.
    EXPECT_FALSE(layers[1].tint);
    EXPECT_TRUE(layers.back().widthFromHeight);
    EXPECT_DOUBLE_EQ(layers.back().width, 0.14);
}

TEST(AvatarLayers, WomanGoalkeeperHasGlovesAndNoBeard) {
    auto p = ProPlayer::makeDefault(false);
    // Position index 0 is the goalkeeper, which is what brings in the gloves.
    p->positionIndex = 0;
    const auto layers = avatarLayers(*p);
    EXPECT_FALSE(images(layers).contains("pustak")); // the worn beard is not drawn on a woman
    const auto* back = find(layers, "pro_man_glove2");
    const auto* front = find(layers, "pro_man_glove1");
    ASSERT_TRUE(back && front);
    EXPECT_EQ(*back, (AvatarLayer{"pro_man_glove2", std::nullopt, false, 0.275, false, 0.75, 0.575}));
    EXPECT_EQ(*front, (AvatarLayer{"pro_man_glove1", std::nullopt, false, 0.27, false, 0.328, 0.588}));
    // The two gloves lie at different depths: the back one is drawn before the shorts, the front
    // one after the socks.
    EXPECT_LT(back - layers.data(), find(layers, "pro_woman_shorts") - layers.data());
    EXPECT_GT(front - layers.data(), find(layers, "pro_woman_socks") - layers.data());
    EXPECT_TRUE(find(layers, "pro_woman_hair1"));
}

TEST(AvatarLayers, TintsTakeTheirOwnPartsColour) {
    auto p = ProPlayer::makeDefault(true);
    // Only the hand part gets the new colour, so the body skin must still show the first palette
    // entry.
    p->proPlayerPartsOnMyPlayer[T::HAND]->colors = {0x80FF0000};
    const auto layers = avatarLayers(*p);
    EXPECT_EQ(find(layers, "pro_man_hand_skin")->tint, 0x80FF0000u);
    EXPECT_EQ(find(layers, "pro_man_skin")->tint, ui::ColorsAdapter::skinPalette()[0]);
}

TEST(AvatarLayers, UndrawablePartsAreLeftOut) {
    // Starts without any parts, so whatever is drawn comes from the three entries filed below or
    // from the position. Index 40 still gives the gloves.
    ProPlayer p;
    p.positionIndex = 40;
    auto bogus = std::make_shared<ProPlayerPartOnMyPlayer>();
    bogus->proPlayerPartName = "NO_SUCH_PART";
    p.proPlayerPartsOnMyPlayer[T::JERSEY] = bogus;
    auto misfiled = std::make_shared<ProPlayerPartOnMyPlayer>();
    misfiled->proPlayerPartName = "HAIR2"; // a hair part filed as a nose
    p.proPlayerPartsOnMyPlayer[T::NOSE] = misfiled;
    // A skin without a colour is still drawn and falls back to the first palette entry, unlike the
    // two parts above, which are dropped.
    auto colourless = std::make_shared<ProPlayerPartOnMyPlayer>();
    colourless->proPlayerPartName = "SKIN1";
    p.proPlayerPartsOnMyPlayer[T::SKIN] = colourless;
    const auto layers = avatarLayers(p);
    EXPECT_EQ(images(layers), (QStringList{"pro_man_skin", "pro_man", "pro_man_glove2", "pro_man_glove1"}));
    EXPECT_EQ(layers[0].tint, ui::ColorsAdapter::skinPalette()[0]);
}

} // namespace
