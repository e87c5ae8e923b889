/*
 * Loads the CardLooksGrid component with eight columns, lets it settle and expects the grabbed
 * picture not to be null.
 */
#include "screentest.h"

#include <QQuickItem>

namespace {

class CardLooksGridTest : public zorv::test::ScreenTest {};

TEST_F(CardLooksGridTest, ShowsEveryKindWithoutWarnings) {
    QQuickItem* root = harness.load("CardLooksGrid", {{"columns", 8}}, "Zorv.Cards");
    ASSERT_NE(root, nullptr);
    harness.settle();
    EXPECT_FALSE(harness.grab().isNull());
}

} // namespace
