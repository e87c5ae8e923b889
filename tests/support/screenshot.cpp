// Renders one view to a PNG, as a player would see it:
//   zorv_screenshot <ViewType | fixture.qml> <out.png> [--uri Zorv.Ui] [--props '{"k":1}']
//                   [--size 390x844] [--wait 800] [--art] [--wired]
// The painted-image provider (image://art/...) is always installed; --art is accepted for old scripts.
// The game's own views (RootView, MainMenuView, any of Zorv.App) are drawn on the game's graph,
// launched as the game launches it, so they show what the game shows (the starter screen's title,
// the coins, the nation's pack).
// --wired draws any other view over the game's own wiring (its graph and every mode's screens, in the
// throw-away home), so it shows what the game shows, and reports a screen that still falls back to a
// stand-in as a warning (make screenshot passes it); without it nothing is wired and the view shows
// the fixture's properties alone.
// Run it under Xvfb (make screenshot VIEW=... OUT=...), so shaders and layer effects render.
#include "gamewiring.h"
#include "screentest.h"

#include "app/appmanager.h"
#include "base/paths.h"
#include "base/userdefaults.h"
#include "game.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    args.removeAll(QStringLiteral("--art"));
    const bool wired = args.removeAll(QStringLiteral("--wired")) > 0;
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zorv_screenshot <ViewType|file.qml> <out.png> [--uri U] [--props JSON] "
                             "[--size WxH] [--wait MS] [--wired]\n");
        return 2;
    }
    const QString view = args[0];
    const QString out = args[1];
    QString uri;
    QVariantMap props;
    QSize size(390, 844);
    int wait = 800;
    for (int i = 2; i + 1 < args.size(); i += 2) {
        if (args[i] == "--uri")
            uri = args[i + 1];
        else if (args[i] == "--props")
            props = QJsonDocument::fromJson(args[i + 1].toUtf8()).object().toVariantMap();
        else if (args[i] == "--size") {
            const auto wh = args[i + 1].split('x');
            if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (args[i] == "--wait")
            wait = args[i + 1].toInt();
    }

    // A throw-away documents folder unless ZORV_HOME points at a real one.
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("ZORV_HOME")) {
        zorv::base::Paths::setDocumentsDir(home.path());
        zorv::base::UserDefaults::resetStandard(home.filePath("defaults.json"));
    }

    zorv::test::ScreenHarness harness(size);
    const bool gameView = uri == QLatin1String("Zorv.App") || view == QLatin1String("RootView") ||
                          view == QLatin1String("MainMenuView");
    if (gameView) {
        zorv::launchGame();
        harness.useServices(zorv::app::AppManager::shared().screenServices());
        if (uri.isEmpty()) uri = QStringLiteral("Zorv.App");
    } else if (wired) {
        harness.useServices(zorv::test::wireGameModesOnce().screenServices());
    }
    QQuickItem* item = view.endsWith(".qml") ? harness.loadFile(view, props) : harness.load(view, props, uri);
    harness.settle(wait);
    for (const QString& w : harness.warnings())
        std::fprintf(stderr, "warning: %s\n", qPrintable(w));
    for (const QString& fault : zorv::test::layoutFaults(harness.window()))
        std::fprintf(stderr, "layout: %s\n", qPrintable(fault));
    if (!item) return 1;
    if (!harness.grab().save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return harness.warnings().isEmpty() ? 0 : 3;
}
