/*
 * Covers custom kits from storage up to editing: the table of kits, the helper that turns the
 * chosen id into a kit, and the editor. A kit is stored as two packed integers, so tests compare
 * either those words or the unpacked parts. The editor works in two modes: given an id and a store
 * it saves its changes there, and given a kit it changes that object and leaves storage alone. A
 * counting in-memory store stands in for the table where the number of writes matters.
 */
#include "customization/kiteditor.h"
#include "customization/mykitsdao.h"
#include "storage/gameenvironmentdata.h"
#include "testsupport.h"
#include "ui/colorsadapter.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::customization;
using ui::KitPartType;

namespace {

// Written as literals, not taken from the helper, so a change in the packing that would misread
// kits already stored shows up as a failure.
constexpr ui::SerializedCustomKit kDefault{1095233437695, 16777215};

// Id 1 is removed while it is the only row, and the next insert still gives 2. Were 1 given out
// again, a club setting that still names the deleted kit would silently show the new one.
TEST(MyKitsDao, IdsAreNeverReusedAndTheListIsInIdOrder) {
    test::TempHome home;
    MyKitsDao dao;
    EXPECT_TRUE(dao.getAll().empty());
    EXPECT_EQ(dao.insert(1, 2), 1);
    dao.remove(1);
    EXPECT_EQ(dao.insert(3, 4), 2);
    EXPECT_EQ(dao.insert(5, 6), 3);
    dao.update(2, 7, 8);
    dao.update(99, 9, 9); // no row: nothing happens
    EXPECT_EQ(dao.getAll(), (std::vector<CustomKitRecord>{{2, 7, 8}, {3, 5, 6}}));
    EXPECT_FALSE(dao.get(1).has_value());
}

TEST(CustomKitHelper, GivesTheDefaultKitUntilAStoredKitIsChosen) {
    test::TempHome home;
    storage::GameEnvironmentData env;
    env.setKitId(0);
    EXPECT_EQ(CustomKitHelper::currentSerializedKit(env), kDefault);
    EXPECT_EQ(CustomKitHelper::currentKit(env), CustomKitHelper::makeDefaultKit());
    // Unpacking the two words has to give the same kit as building the default directly, or the
    // serialized and the unpacked paths would disagree.
    EXPECT_EQ(CustomKitHelper::makeKit(kDefault.data1, kDefault.data2), CustomKitHelper::makeDefaultKit());

    // The stored words travel unchanged, also a position the catalogue no longer has.
    const std::int64_t id = MyKitsDao().insert(0x0000000201FFFF14, 22037661744901);
    env.setKitId(id);
    EXPECT_EQ(CustomKitHelper::currentSerializedKit(env),
              (ui::SerializedCustomKit{0x0000000201FFFF14, 22037661744901}));
    // The unpacked kit carries id 0, not the id of its row, so code that needs the row has to take
    // the id from the settings.
    EXPECT_EQ(CustomKitHelper::currentKit(env).id, 0);
    EXPECT_TRUE(CustomKitHelper::currentKit(env).part(KitPartType::SPONSOR));

    // The setting still names the removed row here. Both lookups have to fall back to the default
    // kit instead of failing.
    MyKitsDao().remove(id);
    EXPECT_EQ(CustomKitHelper::currentSerializedKit(env), kDefault);
    EXPECT_EQ(CustomKitHelper::currentKit(env), CustomKitHelper::makeDefaultKit());
    env.setKitId(0);
}

// Records what the editor asks of the store.
class SpyStore : public KitStore {
public:
    std::optional<CustomKitRecord> get(std::int64_t id) const override {
        ++reads;
        for (const auto& r : rows)
            if (r.id == id) return r;
        return std::nullopt;
    }
    std::int64_t insert(std::int64_t d1, std::int64_t d2) const override {
        // Ids start at 1 and never go back. Rows that a test pushes in directly do not move
        // lastId.
        rows.push_back({++lastId, d1, d2});
        ++writes;
        return lastId;
    }
    void update(std::int64_t id, std::int64_t d1, std::int64_t d2) const override {
        // Counts the call even when no row has the id, in which case nothing is changed.
        ++writes;
        for (auto& r : rows)
            if (r.id == id) r = {id, d1, d2};
    }
    // The overridden methods are const, so the state they record has to be mutable.
    mutable std::vector<CustomKitRecord> rows;
    mutable std::int64_t lastId = 0;
    mutable int reads = 0;
    mutable int writes = 0;
};

const ui::KitPart& part(const char* name) {
    return *ui::CustomKitDao::shared().partByName(name);
}

TEST(KitEditor, ANewKitIsStoredAtItsFirstChangeAndUpdatedAfter) {
    SpyStore store;
    // Id 0 means a kit with no row yet. The editor starts from the default kit and, as the checks
    // below show, writes nothing until a change is made.
    KitEditor editor(0, store);
    EXPECT_EQ(editor.kit(), CustomKitHelper::makeDefaultKit());
    EXPECT_EQ(editor.patternColor(KitPartType::PATTERN2), KitEditor::kGrey);
    EXPECT_EQ(store.writes, 0);

    editor.setPart(KitPartType::PATTERN, part("PATTERN3_1"), ui::ColorsAdapter::colorAt(5));
    ASSERT_EQ(store.rows.size(), 1u);
    // The editor takes over the id of the inserted row. Without that, each of the two sponsor
    // changes below would insert another row instead of updating this one.
    EXPECT_EQ(editor.kit().id, 1);
    editor.setSponsor(part("SPONSOR2"));
    editor.setSponsor(part("SPONSOR3"));
    ASSERT_EQ(store.rows.size(), 1u);
    // The stored word matches the kit after the last change, so every edit is saved at once with
    // no separate save step.
    EXPECT_EQ(store.rows[0].data1, editor.kit().packPartIndexes());
    EXPECT_TRUE(editor.kit().part(KitPartType::SPONSOR)->colors.empty());
    EXPECT_EQ(editor.kit().part(KitPartType::SPONSOR)->kitPartName, "SPONSOR3");

    // Reset keeps the row: the stored kit becomes the default kit.
    editor.resetToDefault();
    EXPECT_EQ(editor.kit().id, 1);
    EXPECT_EQ(store.rows, (std::vector<CustomKitRecord>{{1, kDefault.data1, kDefault.data2}}));
}

TEST(KitEditor, ColoursWithoutTheirPartAddTheFirstCataloguePart) {
    SpyStore store;
    const std::uint64_t c = ui::ColorsAdapter::colorAt(37);
    const std::int64_t noParts = 0xFFFFFFFFFFFF;
    // Row 5 is placed by hand while lastId is still 0, so an unwanted insert would show up as a
    // second row with id 1. The last two checks of this test rule that out.
    store.rows.push_back({5, noParts, noParts});
    KitEditor editor(5, store);
    editor.setPrimaryCollarColor(c);
    EXPECT_EQ(editor.kit().part(KitPartType::COLLAR)->kitPartName, "COLLAR1");
    // A collar has two colours. Only the primary one was given, so the new part's other slot is
    // filled with white.
    EXPECT_EQ(editor.kit().part(KitPartType::COLLAR)->colors, (std::vector<std::uint64_t>{c, 0xFFFFFFFF}));
    EXPECT_EQ(editor.secondaryCollarColor(), KitEditor::kWhite);
    editor.setMainColor(c);
    EXPECT_EQ(editor.kit().part(KitPartType::BACKGROUND)->colors, std::vector<std::uint64_t>{c});

    // A pattern colour without its layer is remembered for the part chosen next.
    editor.choosePatternColor(KitPartType::PATTERN2, c);
    EXPECT_FALSE(editor.kit().part(KitPartType::PATTERN2));
    // The remembered colour reaches the new layer through the caller, which reads it with
    // patternColor and passes it to setPart.
    editor.setPart(KitPartType::PATTERN2, part("PATTERN4_2"), editor.patternColor(KitPartType::PATTERN2));
    EXPECT_EQ(editor.kit().part(KitPartType::PATTERN2)->colors, std::vector<std::uint64_t>{c});
    EXPECT_EQ(store.rows.size(), 1u);
    EXPECT_EQ(store.rows[0].id, 5);
}

TEST(KitEditor, TakesItsSwatchesFromAStoredKitAndSurvivesAShortOne) {
    SpyStore store;
    ui::CustomKit stored(0, {{KitPartType::BACKGROUND, {{0xFF0000FF}, "BACKGROUND"}},
                             {KitPartType::COLLAR, {{0xFFFFFF00, 0xFF040404}, "COLLAR2"}}});
    // Packs a kit with known parts, so the colours read below have made the full trip through both
    // stored words.
    store.rows.push_back({3, stored.packPartIndexes(), stored.packColors()});
    KitEditor editor(3, store);
    EXPECT_EQ(editor.mainColor(), 0xFF0000FFu);
    EXPECT_EQ(editor.primaryCollarColor(), 0xFFFFFF00u);
    EXPECT_EQ(editor.secondaryCollarColor(), 0xFF040404u);
    // The stored kit has no pattern layer, so there is no colour to take and the swatch shows the
    // grey default.
    EXPECT_EQ(editor.patternColor(KitPartType::PATTERN), KitEditor::kGrey);

    // A kit handed in with a collar short of a colour: recolouring fills the gap instead of
    // writing past the list.
    ui::CustomKit owned(0, {{KitPartType::COLLAR, {{}, "COLLAR3"}}});
    KitEditor inMemory(owned);
    inMemory.setSecondaryCollarColor(0xFF040404);
    // Setting slot 1 of an empty list first fills slot 0 with white, then puts the new colour
    // after it.
    EXPECT_EQ(owned.part(KitPartType::COLLAR)->colors, (std::vector<std::uint64_t>{0xFFFFFFFF, 0xFF040404}));
}

TEST(KitEditor, TheInMemoryModeChangesTheOwnersKitAndNeverWrites) {
    test::TempHome home;
    ui::CustomKit clanKit = CustomKitHelper::makeDefaultKit();
    // Binds to clanKit itself, so the kit has to outlive the editor.
    KitEditor editor(clanKit);
    EXPECT_TRUE(editor.inMemoryOnly());
    editor.setPart(KitPartType::PATTERN3, part("PATTERN1_3"), 0xFF040404);
    editor.setMainColor(0xFFFFFF00);
    editor.resetToDefault();
    // An edit after the reset must still reach clanKit: resetting replaces the contents of the
    // owner's kit and does not cut the editor off from it.
    editor.setSponsor(part("SPONSOR1"));
    EXPECT_EQ(clanKit.part(KitPartType::SPONSOR)->kitPartName, "SPONSOR1");
    EXPECT_EQ(clanKit.id, 0);
    // This mode takes no store that could count writes, so the real table in the temporary home is
    // checked instead.
    EXPECT_TRUE(MyKitsDao().getAll().empty());
}

} // namespace
