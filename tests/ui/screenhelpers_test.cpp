#include "screentest.h"
#include "testsupport.h"

#include <QPointF>
#include <QQuickItem>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>

namespace zorv::test {
namespace {

class ScreenHelpers : public ScreenTest {
protected:
    void SetUp() override {
        root = harness.loadFile(fixturesDir() + "/ui/finders_and_taps.qml");
        ASSERT_NE(root, nullptr) << harness.warnings().join('\n').toStdString();
        harness.settle(100);
    }
    static std::string branchOf(QQuickItem* item) {
        return item ? item->property("branch").toString().toStdString() : "<none>";
    }
    static std::string branchesOf(const QList<QQuickItem*>& items) {
        std::string out;
        for (QQuickItem* item : items)
            out += (out.empty() ? "" : ",") + branchOf(item);
        return out;
    }
    std::string lastClick() const {
        const QPointF at = root->property("lastClick").toPointF();
        return std::to_string(int(at.x())) + "," + std::to_string(int(at.y()));
    }

    QQuickItem* root = nullptr;
};

// The finders part in what they count as shown: a faded branch is visible but shows nothing, a hidden
// one is neither; tests that pick "the first visible twin" rely on which one comes back.
TEST_F(ScreenHelpers, TheFindersChooseTwinsByWhatIsShown) {
    EXPECT_EQ(branchOf(findItem(root, "row")), "faded") << "the first of the name, shown or not";
    EXPECT_EQ(branchOf(findVisibleItem(root, "row")), "plain") << "the first a player can see";
    EXPECT_EQ(branchOf(harness.item("row")), "plain");
    EXPECT_EQ(branchesOf(findItems(root, "row")), "faded,hidden,plain") << "in the visual tree's order";
    EXPECT_EQ(branchesOf(findItems(root, "row", true)), "faded,plain")
        << "a faded twin still counts as visible";
    EXPECT_EQ(harness.anyItem("row"), findItem(root, "row"));
    EXPECT_EQ(findItem(nullptr, "row"), nullptr);
    EXPECT_TRUE(findItems(nullptr, "row").isEmpty());

    // A popup's contents belong to the item that declares it but lie on the window's overlay.
    EXPECT_EQ(findItem(root, "popupContent"), nullptr);
    QQuickItem* content = findOwnedItem(root, "popupContent");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content, harness.anyItem("popupContent")) << "the overlay is in the window";
}

TEST_F(ScreenHelpers, TapsLandAtTheCentreOrTheGivenPointAtOnce) {
    QQuickItem* pad = harness.item("pad");
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(centreOf(pad), QPoint(160, 240));
    EXPECT_TRUE(tapItem(pad));
    EXPECT_EQ(root->property("clicks").toInt(), 1) << "the click is delivered before tapItem returns";
    EXPECT_EQ(lastClick(), "60,40");
    EXPECT_TRUE(tapItem(pad, {10, 70}));
    EXPECT_EQ(lastClick(), "10,70");

    EXPECT_TRUE(wheelOver(pad, -120));
    EXPECT_TRUE(wheelOver(pad, -120));
    EXPECT_EQ(root->property("wheelDelta").toInt(), -240);
}

TEST_F(ScreenHelpers, TappingOrTurningNothingFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(tapItem(nullptr)), "nothing to tap");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(tapItem(nullptr, {1, 1})), "nothing to tap");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(wheelOver(nullptr, 120)), "nothing to turn");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(tapSector(harness.item("pad"), 0)),
                            "no wedge menu lays out sector 0");
    EXPECT_EQ(root->property("clicks").toInt(), 0);
}

} // namespace
} // namespace zorv::test

namespace zorv::test {
namespace {

// The layout check names each fault with its item, and leaves alone what scrolls out of a list, what
// says it may elide, a see-through veil, an invisible box, painted art framed on a picture and a panel
// laid over the screen by design.
TEST(LayoutCheck, NamesEachFaultAndNothingElse) {
    struct Case {
        const char* what;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"a text past the window's edge", "\"pastEdge\" 'PAST THE EDGE'"},
        {"an elided text", "\"elided\""},
        {"a text under a box", "\"underBox\""},
        {"a picture under a text", "\"iconPicture\""},
        {"a text cut by its box", "\"clipped\""},
    };
    for (const bool faulty : {true, false}) {
        ScreenHarness harness;
        QQuickItem* root = harness.loadFile(fixturesDir() + "/ui/layout_faults.qml", {{"faulty", faulty}});
        ASSERT_NE(root, nullptr) << harness.warnings().join('\n').toStdString();
        harness.settle(100);
        const QStringList faults = layoutFaults(harness.window());
        const QString all = faults.join('\n');
        if (!faulty) {
            EXPECT_TRUE(faults.isEmpty()) << all.toStdString();
            continue;
        }
        for (const Case& c : cases) {
            const auto named = std::count_if(faults.begin(), faults.end(), [&](const QString& f) {
                return f.contains(QLatin1String(c.fault));
            });
            EXPECT_EQ(named, 1) << c.what << "\n" << all.toStdString();
        }
        EXPECT_EQ(faults.size(), qsizetype(cases.size())) << all.toStdString();
    }
}

} // namespace
} // namespace zorv::test
