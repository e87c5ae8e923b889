/*
 * Checks that CardLooksModel behaves as a proper Qt item model and has one row per card kind,
 * found through cardTypeIndex. Qt's own model tester runs first, with its complaints counted by a
 * message handler, then single roles are compared with known looks and totals are taken over the
 * rows.
 */
#include "cards/cardlooksmodel.h"
#include "cards/cardtype.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <set>

namespace zorv::cards {
namespace {

// A Qt message handler is a plain function pointer and cannot capture anything, so the count has
// to live outside the test.
int g_testerFailures = 0;
void countTesterFailures(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && text.contains(QLatin1String("FAIL"))) ++g_testerFailures;
}

TEST(CardLooksModel, OneRowPerKindWithItsLook) {
    CardLooksModel model;
    const auto previous = qInstallMessageHandler(countTesterFailures);
    { QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning); }
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_testerFailures, 0);
    ASSERT_EQ(model.rowCount(), kCardTypeCount);
    const auto at = [&](CardType type, CardLooksModel::Role role) {
        return model.data(model.index(cardTypeIndex(type)), role);
    };
    EXPECT_EQ(at(CardType::LEGEND, CardLooksModel::NameRole).toString(), "ICON");
    EXPECT_EQ(at(CardType::LEGEND, CardLooksModel::CardImageRole).toString(), "card_icon");
    EXPECT_EQ(at(CardType::RARE_GOLD, CardLooksModel::BannerColorRole).toString(), "#181208");
    EXPECT_EQ(at(CardType::CUSTOM_1, CardLooksModel::BannerColorRole).toString(), "#ffff00");
    EXPECT_FALSE(at(CardType::FUTTIES, CardLooksModel::HasOwnLookRole).toBool());
    int own = 0;
    std::set<QString> raw;
    for (int row = 0; row < model.rowCount(); ++row) {
        own += model.data(model.index(row), CardLooksModel::HasOwnLookRole).toBool();
        raw.insert(model.data(model.index(row), CardLooksModel::RawValueRole).toString());
        EXPECT_FALSE(model.data(model.index(row), CardLooksModel::MiniCardImageRole).toString().isEmpty());
    }
    EXPECT_EQ(own, 167);
    // The set drops repeats, so a size equal to the row count proves the raw values unique.
    EXPECT_EQ(raw.size(), size_t(kCardTypeCount));
    EXPECT_TRUE(model.roleNames().values().contains("konfettiColors"));
}

} // namespace
} // namespace zorv::cards
