// How a screen object finds its mode's context: through the engine that made it or one of its
// parents, never through an engine it does not belong to.
#include "base/screenservices.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlParserStatus>

#include <gtest/gtest.h>

#include <memory>

namespace zorv::base {
namespace {

struct Catalogue {
    int cards = 0;
};

// A screen object that needs its context while it is being made, as the squad and wish-list
// models do: the constructor runs before the engine owns the object, classBegin after.
class Probe : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
public:
    using QObject::QObject;
    void classBegin() override {
        if (const auto* catalogue = screenService<Catalogue>(this)) cardsAtStart = catalogue->cards;
    }
    void componentComplete() override {}
    int cardsAtStart = -1;
};

std::unique_ptr<QObject> make(QQmlEngine& engine, const char* qml) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
}

TEST(ScreenServicesTest, AnObjectFindsTheSetOfTheEngineThatMadeItOrMadeItsParent) {
    qmlRegisterType<Probe>("ScreenServicesTest", 1, 0, "Probe");
    Catalogue catalogue{42};
    ScreenServices services;
    services.put(&catalogue);
    QQmlEngine engine;
    ScreenServices::attach(engine, &services);

    auto probe = make(engine, "import ScreenServicesTest\nProbe {}");
    ASSERT_TRUE(probe);
    EXPECT_EQ(static_cast<Probe*>(probe.get())->cardsAtStart, 42) << "classBegin sees the engine";
    EXPECT_EQ(screenService<Catalogue>(probe.get()), &catalogue);
    // A model the screen object makes in C++ finds it through its parent.
    QObject child(probe.get());
    QObject grandchild(&child);
    EXPECT_EQ(screenService<Catalogue>(&grandchild), &catalogue);
    // So does a model C++ code made as a child of the engine itself.
    QObject ofEngine(&engine);
    EXPECT_EQ(screenService<Catalogue>(&ofEngine), &catalogue);

    // A singleton the engine makes for its screens (the menu table, the draft faces) finds it once
    // the engine has it.
    const int single = qmlRegisterSingletonType<QObject>("ScreenServicesTest", 1, 0, "Single",
                                                         [](QQmlEngine*, QJSEngine*) { return new QObject; });
    EXPECT_EQ(screenService<Catalogue>(engine.singletonInstance<QObject*>(single)), &catalogue);

    // Another engine, with no set or a set of its own, sees nothing of this one's.
    QQmlEngine bare;
    auto stray = make(bare, "import QtQml\nQtObject {}");
    EXPECT_EQ(ScreenServices::of(stray.get()), nullptr);
    QObject outside;
    EXPECT_EQ(ScreenServices::of(&outside), nullptr);

    // Taking a kind out, or handing the engine none, leaves the objects without it.
    services.put<Catalogue>(nullptr);
    EXPECT_EQ(screenService<Catalogue>(probe.get()), nullptr);
    services.put(&catalogue);
    ScreenServices::attach(engine, nullptr);
    EXPECT_EQ(screenService<Catalogue>(probe.get()), nullptr);
}

} // namespace
} // namespace zorv::base

#include "screenservices_test.moc"
