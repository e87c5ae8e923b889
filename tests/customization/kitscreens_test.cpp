#include "customization/mykitsdao.h"
#include "screentest.h"
#include "storage/gameenvironmentdata.h"
#include "testsupport.h"
#include "ui/colorsadapter.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>

using namespace zorv;
using zorv::test::ScreenTest;

namespace {

QQuickItem* find(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name && root->isVisible()) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* hit = find(child, name)) return hit;
    return nullptr;
}

class KitScreens : public ScreenTest {
protected:
    void tap(const QString& name) {
        QQuickItem* item = nullptr;
        ASSERT_TRUE(harness.settleUntil([&] {
            return (item = find(harness.window().contentItem(), name)) != nullptr;
        })) << name.toStdString();
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at);
    }
    bool shown(const QString& name) { return find(harness.window().contentItem(), name) != nullptr; }

    test::TempHome home;
};

TEST_F(KitScreens, CreateColourChooseAndDeleteAKit) {
    storage::GameEnvironmentData::shared().setKitId(0);
    QQuickItem* list = harness.load("CustomKitListView", {}, "Zorv.Customization");
    ASSERT_NE(list, nullptr) << harness.warnings().join('\n').toStdString();
    EXPECT_TRUE(harness.settleUntil([&] { return shown("noKitsText"); }));

    // Opening the creator stores nothing; the first colour does.
    tap("createKitButton");
    ASSERT_TRUE(harness.settleUntil([&] { return shown("kitCreatorView"); }));
    EXPECT_TRUE(customization::MyKitsDao().getAll().empty());
    tap("mainColorChooser");
    tap("paletteColor37");
    ASSERT_TRUE(harness.settleUntil([] { return customization::MyKitsDao().getAll().size() == 1; }));
    const auto row = customization::MyKitsDao().getAll().front();
    const auto kit = customization::CustomKitHelper::makeKit(row.data1, row.data2);
    EXPECT_EQ(kit.part(ui::KitPartType::BACKGROUND)->colors.front(), ui::ColorsAdapter::colorAt(37));

    // A pattern from the first tab joins the same row.
    tap("kitTab0");
    QQuickItem* grid = nullptr;
    ASSERT_TRUE(
        harness.settleUntil([&] { return (grid = find(harness.window().contentItem(), "kitPartsGrid")); }));
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, grid->mapToScene(QPointF(30, 30)).toPoint());
    ASSERT_TRUE(harness.settleUntil([&] {
        const auto rows = customization::MyKitsDao().getAll();
        return rows.size() == 1 && customization::CustomKitHelper::makeKit(rows[0].data1, rows[0].data2)
                                           .part(ui::KitPartType::PATTERN) != nullptr;
    }));

    // Back on the list the kit is shown; the radial menu sets it as the club kit, then deletes it.
    QMetaObject::invokeMethod(find(harness.window().contentItem(), "kitCreatorView"), "backRequested");
    ASSERT_TRUE(harness.settleUntil([&] { return shown("kitGrid") && !shown("kitCreatorView"); }));
    QMetaObject::invokeMethod(list, "handle", Q_ARG(QVariant, 0)); // nothing open: harmless
    QQmlProperty::write(list, "customKit",
                        list->property("kitList").value<QObject*>()->property("kits").toList().front());
    ASSERT_TRUE(harness.settleUntil([&] { return shown("wedgeMenu"); }));
    QMetaObject::invokeMethod(list, "handle", Q_ARG(QVariant, 4));
    EXPECT_EQ(storage::GameEnvironmentData::shared().kitId(), row.id);
    EXPECT_TRUE(list->property("showKitInfoToast").toBool());
    QMetaObject::invokeMethod(list, "handle", Q_ARG(QVariant, 3));
    ASSERT_TRUE(harness.settleUntil([&] { return shown("noKitsText"); }));
    EXPECT_EQ(customization::CustomKitHelper::currentSerializedKit(),
              customization::CustomKitHelper::defaultSerializedKit());
    storage::GameEnvironmentData::shared().setKitId(0);
}

} // namespace
