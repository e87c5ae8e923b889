/*
 * Turns a fatal stop, a rebuilt save or a club kept aside into a message window, and holds the
 * caller in a nested event loop until the player has closed it. Plain data from the storage layer
 * is first made into a notice text, then shown in a QML window, or in a painted one if the QML
 * does not load. A fatal stop enters through the installed handler on the application's own
 * thread, hides the game's windows and ends in the caller's finishing function. The two start-up
 * notices put the application's quit setting back instead and let the game go on. Two globals,
 * shared by all stops, make a second stop wait for the first screen rather than open another.
 */
#include "app/startuperror.h"

#include "base/fatal.h"
#include "base/logging.h"
#include "base/userdefaults.h"
#include "storage/databaseutils.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QRasterWindow>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <QWindow>

namespace zorv::app {
namespace {

using Kind = storage::StorageFault::Kind;

// Put into several advice texts through QLatin1String, so it has to stay plain Latin-1 text.
const char* kUnchanged = "Nothing was changed or deleted.";

// The screen of last resort: text painted on a window of the game's colours, closed by a tap or a
// key. It needs nothing but the GUI module.
class PlainStopWindow : public QRasterWindow {
public:
    explicit PlainStopWindow(StopNotice notice)
        : m_notice(std::move(notice)) {
        setTitle(QStringLiteral("Zorv Games 25"));
        resize(390, 844);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect all(QPoint(), size());
        p.fillRect(all, QColor("#0b171c"));
        p.setPen(Qt::white);
        // In the initial 390 by 844 window these margins leave a text area 342 wide and 740 high.
        QRect area = all.adjusted(24, 80, -24, -24);
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(24);
        p.setFont(font);
        QRect used;
        p.drawText(area, Qt::TextWordWrap | Qt::AlignHCenter, m_notice.title, &used);
        // drawText has put the rectangle the title really took into `used`, so the body starts 24
        // pixels under it however many lines the title wraps to.
        area.setTop(used.bottom() + 24);
        font.setBold(false);
        font.setPixelSize(17);
        p.setFont(font);
        QString body = m_notice.cause + "\n\n" + m_notice.advice;
        // A stop that is not about the save has no file, and then no empty paragraph is left for
        // it. The notice's detail is not painted here.
        if (!m_notice.file.isEmpty()) body += "\n\n" + m_notice.file;
        body += "\n\n(tap to close)";
        p.drawText(area, Qt::TextWordWrap | Qt::AlignHCenter, body);
    }
    // Closing hides the window, and that visibility change is what ends the event loop waiting on
    // it.
    void mouseReleaseEvent(QMouseEvent*) override { close(); }
    void keyReleaseEvent(QKeyEvent*) override { close(); }

private:
    StopNotice m_notice;
};

// A QPointer turns null when the window is destroyed, so a later stop can test it without touching
// a dead object.
QPointer<QWindow> g_window;
// Set by the first stop and not cleared again: a stop that comes after the screen was closed
// builds no new one and goes straight on to finishing.
bool g_showing = false;

// Blocks until the window shown for the stop is closed (a second stop while it shows waits too).
void waitForClose() {
    // A window already closed or destroyed sends no further signal, so entering the loop for it
    // would block for ever.
    if (!g_window || !g_window->isVisible()) return;
    QEventLoop loop;
    QObject::connect(g_window.data(), &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible) loop.quit();
    });
    // Destruction ends the wait as well, so the loop does not depend on a hide being reported
    // first.
    QObject::connect(g_window.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

// `name` tells the screen from the stop screen; `button` is what its one button says.
QWindow* showQuick(const StopNotice& notice, const QString& name = QStringLiteral("stopNotice"),
                   const QString& button = QStringLiteral("CLOSE")) {
    // Kept for the rest of the process: the game leaves once the window closes (the notice of a
    // rebuilt save is shown once, before the game's own engine).
    auto* engine = new QQmlApplicationEngine();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Initial properties are applied while the root object is created, so they have to be set
    // before load().
    engine->setInitialProperties({{QStringLiteral("objectName"), name},
                                  {QStringLiteral("button"), button},
                                  {QStringLiteral("heading"), notice.title},
                                  {QStringLiteral("file"), notice.file},
                                  {QStringLiteral("cause"), notice.cause},
                                  {QStringLiteral("advice"), notice.advice},
                                  {QStringLiteral("detail"), notice.detail}});
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Zorv/App/StopNoticeWindow.qml")));
    const auto roots = engine->rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QWindow*>(roots.first());
    // No root object means the QML did not load, and a root that is no window cannot be shown
    // either. Null tells the caller to use the painted window, and the engine is not kept in that
    // case.
    if (!window) {
        engine->deleteLater();
        return nullptr;
    }
    return window;
}

// Needs a QGuiApplication, which the stop handler has checked before it calls this. Returns once
// the window is closed.
void show(const StopNotice& notice) {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // The game's own windows go away, so nothing can be played on a half-stopped game.
    app->setQuitOnLastWindowClosed(false);
    // This runs before the stop window is created; the other way round, the loop could hide that
    // window along with the game's.
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible()) w->hide();
    QWindow* window = showQuick(notice);
    if (window) {
        qCWarning(lc::app).noquote() << "Showing the stop screen:" << notice.title;
    } else {
        qCWarning(lc::app).noquote() << "Showing the stop message in a plain window:" << notice.title;
        window = new PlainStopWindow(notice);
    }
    // Stored before the window is shown and waited on, because a second stop raised from the
    // nested event loop looks here for the window to wait for.
    g_window = window;
    window->show();
    window->requestActivate();
    waitForClose();
}

} // namespace

// Without a fault the text is general and the raw message goes into the detail. With one, the
// fault's kind chooses the text, and the message itself is not used.
StopNotice describeStop(const std::string& message, const std::optional<storage::StorageFault>& fault) {
    StopNotice n;
    if (!fault) {
        n.title = QStringLiteral("THE GAME HAS TO STOP");
        n.cause = QStringLiteral("Something the game needs could not be used.");
        n.advice = QStringLiteral("Start the game again. If this keeps happening, install the game again; "
                                  "your save stays where it is.");
        n.detail = QString::fromStdString(message);
        return n;
    }
    n.file = QFileInfo(fault->path).absoluteFilePath();
    n.detail = fault->detail;
    // The advice uses the bare file name, while the notice's file holds the full path: for
    // /saves/a.db the texts say a.db.
    const QString name = QFileInfo(fault->path).fileName();
    switch (fault->kind) {
    case Kind::Damaged:
        n.title = QStringLiteral("YOUR SAVE IS DAMAGED");
        n.cause = QStringLiteral("The game's save could not be read: the file is damaged.");
        // Both values go into one arg() call, which replaces them in a single pass, so a file name
        // that itself contains %1 or %2 is not expanded again.
        n.advice = QStringLiteral("%1 Put back a copy of your save from a backup under the same name (%2), "
                                  "or move the damaged file away to begin a new game.")
                       .arg(QLatin1String(kUnchanged), name);
        break;
    case Kind::ReadOnly:
        n.title = QStringLiteral("YOUR SAVE CANNOT BE WRITTEN");
        n.cause = QStringLiteral("The folder of the save, or the file itself, is read-only.");
        n.advice = QStringLiteral("Let the game write to this folder, then start it again. %1")
                       .arg(QLatin1String(kUnchanged));
        break;
    case Kind::DiskFull:
        n.title = QStringLiteral("THE DEVICE IS FULL");
        n.cause = QStringLiteral("There is no space left on the device to save the game.");
        n.advice = QStringLiteral("Free some space, then start the game again. Your save was not changed.");
        break;
    case Kind::NewerVersion:
        n.title = QStringLiteral("SAVED BY A NEWER VERSION");
        n.cause = QStringLiteral("This save was written by a newer version of the game, which this version "
                                 "cannot read.");
        n.advice = QStringLiteral("Update the game to its latest version, then start it again. %1")
                       .arg(QLatin1String(kUnchanged));
        break;
    case Kind::EmptySave: {
        n.title = QStringLiteral("YOUR SAVE IS EMPTY");
        n.cause = QStringLiteral("The save holds no game, though a game was played here: a copy or a restore "
                                 "did not finish.");
        // No kept name means there is no set-aside file to tell of, so the advice is only to put a
        // copy back.
        if (fault->keptAs.isEmpty()) {
            n.advice = QStringLiteral("Put back a copy of your save under the name %1.").arg(name);
            break;
        }
        // The empty save comes first and its logs follow. One name, a, gives "was kept as a";
        // three names, a, b and c, give "were kept as a, b and c".
        QStringList kept{QFileInfo(fault->keptAs).fileName()};
        for (const QString& log : fault->logsKeptAs)
            kept << QFileInfo(log).fileName();
        const QString files =
            kept.size() == 1 ? QStringLiteral("The empty file was kept as %1.").arg(kept.first())
                             : QStringLiteral("The empty file and its log files were kept as %1 and %2.")
                                   .arg(kept.mid(0, kept.size() - 1).join(QStringLiteral(", ")), kept.last());
        n.advice = QStringLiteral("%1 Put back a copy of your save under the name %2 before the next start; "
                                  "without one, the next start begins a new game.")
                       .arg(files, name);
        break;
    }
    case Kind::ClubInLog: {
        n.title = QStringLiteral("YOUR CLUB IS IN ITS LOG");
        n.cause =
            QStringLiteral("The save is empty or missing, though a game was played here, and your club is "
                           "only in the save's log, which is not whole (a copy or a restore did not "
                           "finish): the game cannot rebuild the save from it.");
        // If no log was set aside, the log is named after the save with -wal added: a.db gives
        // a.db-wal. Otherwise the first kept log is the one the player is told to keep.
        const QString log = fault->logsKeptAs.isEmpty() ? name + QStringLiteral("-wal")
                                                        : QFileInfo(fault->logsKeptAs.first()).fileName();
        // Everything kept besides that first log. mid(1) skips it, as it is already named, and
        // gives an empty list when there are no logs. A kept save x and logs l1 and l2 read as "l1
        // (with x, l2)".
        QStringList others;
        if (!fault->keptAs.isEmpty()) others << QFileInfo(fault->keptAs).fileName();
        for (const QString& kept : fault->logsKeptAs.mid(1))
            others << QFileInfo(kept).fileName();
        const QString with = others.isEmpty()
                                 ? QString()
                                 : QStringLiteral(" (with %1)").arg(others.join(QStringLiteral(", ")));
        // %1 stands three times in this text, and arg() fills each place with the same log name.
        n.advice =
            QStringLiteral("The log is kept as %1%2: keep it, it holds your club. Put back a copy of your "
                           "save under the name %3, or a whole copy of its log under the name %1, then "
                           "start the game again. No new game begins while the log is kept; to begin "
                           "one, move %1 out of this folder.")
                .arg(log, with, name);
        break;
    }
    case Kind::Unreadable:
        n.title = QStringLiteral("YOUR SAVE CANNOT BE READ");
        n.cause =
            QStringLiteral("The device's storage reported an error while the game read or wrote its save.");
        n.advice = QStringLiteral("Start the game again; if it happens again, check the device's storage. %1")
                       .arg(QLatin1String(kUnchanged));
        break;
    }
    return n;
}

StopNotice describeRebuild(const storage::SaveRebuilt& rebuilt) {
    StopNotice n;
    n.title = QStringLiteral("YOUR SAVE WAS REBUILT");
    n.file = QFileInfo(rebuilt.path).absoluteFilePath();
    n.cause = QStringLiteral("The save was empty or missing, though a game was played here, and its log held "
                             "your whole club: the game rebuilt the save from the log and checked it.");
    QStringList kept;
    for (const QString& file : rebuilt.keptAs)
        kept << QFileInfo(file).fileName();
    // With fewer than two names the list is joined as it is, so last() is only reached with two or
    // more; a, b and c become "a, b and c".
    n.advice =
        QStringLiteral("Your club is back. The files it was rebuilt from are kept as %1; you can delete "
                       "them once you have played a while.")
            .arg(kept.size() < 2 ? kept.join(QString())
                                 : kept.mid(0, kept.size() - 1).join(QStringLiteral(", ")) +
                                       QStringLiteral(" and ") + kept.last());
    // The player is told of a lost action only if frames were dropped, while the detail gives the
    // count even when it is 0.
    if (rebuilt.framesDropped > 0)
        n.advice +=
            QStringLiteral(" The last action before the save was lost had not finished, and is not in it.");
    n.detail =
        QStringLiteral("%1 frames after the log's last commit were left out").arg(rebuilt.framesDropped);
    return n;
}

StopNotice describeKeptClub(const storage::KeptClub& kept) {
    StopNotice n;
    n.title = QStringLiteral("AN EARLIER CLUB IS KEPT HERE");
    n.file = QFileInfo(kept.log).absoluteFilePath();
    // Two different files are named from here on: the save now in play, which the player has to
    // move away, and the kept log, which has to stay for the rebuild.
    const QString save = QFileInfo(kept.path).fileName();
    const QString log = QFileInfo(kept.log).fileName();
    n.cause = QStringLiteral("An earlier version of the game found the save empty, kept your club aside in "
                             "its log %1 and began a new game: the club you play now is that new game.")
                  .arg(log);
    // %1 is the save and %2 the log, so for a save a.db the files to move are a.db, a.db-wal and
    // a.db-shm.
    n.advice = QStringLiteral("To get the kept club back: close the game, move %1 (with %1-wal and %1-shm, "
                              "if they are there) out of this folder, keeping it if you want this game too, "
                              "and start the game again: it rebuilds the club from %2. Keep %2 until then.")
                   .arg(save, log);
    QStringList files;
    for (const QString& file : kept.files)
        files << QFileInfo(file).fileName();
    n.detail = QStringLiteral("kept: %1").arg(files.join(QStringLiteral(", ")));
    return n;
}

namespace {

// Shows a notice the game goes on after, and returns once the player has closed it.
void showNotice(const StopNotice& notice, const QString& name) {
    // Uses its own window pointer and loop, not the globals of the stop screen. A fatal stop
    // raised while a notice is up therefore still gets its own screen; it hides the notice, which
    // asks this loop to end too.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    // The game goes on once it is closed: closing the only window must not end the process.
    const bool quits = app->quitOnLastWindowClosed();
    app->setQuitOnLastWindowClosed(false);
    QWindow* window = showQuick(notice, name, QStringLiteral("CONTINUE"));
    if (!window) window = new PlainStopWindow(notice);
    qCWarning(lc::app).noquote() << "Showing the notice:" << notice.title;
    // The window may be destroyed while the loop runs; this pointer is then null and the deletion
    // below is skipped.
    QPointer<QWindow> shown = window;
    window->show();
    window->requestActivate();
    // If the window did not become visible, no hide would follow to end the loop, so the wait is
    // left out.
    if (window->isVisible()) {
        QEventLoop loop;
        QObject::connect(window, &QWindow::visibleChanged, &loop, [&loop](bool visible) {
            if (!visible) loop.quit();
        });
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (shown) shown->deleteLater();
    // Restored only after the wait, to the value found on entry, so closing the notice does not
    // quit the game and later windows behave as before.
    app->setQuitOnLastWindowClosed(quits);
}

} // namespace

void showSaveRebuiltNotice() {
    // Checked before the record is taken, so that without a GUI application it is not used up
    // unseen.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (const auto rebuilt = storage::takeSaveRebuilt()) {
        showNotice(describeRebuild(*rebuilt), QStringLiteral("saveRebuiltNotice"));
        // Read: the note that kept it for a start the device stopped goes.
        if (!rebuilt->note.isEmpty()) QFile::remove(rebuilt->note);
    }
}

void showKeptClubNotices(base::UserDefaults& defaults) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    for (const storage::KeptClub& kept : storage::takeKeptClubs()) {
        showNotice(describeKeptClub(kept), QStringLiteral("keptClubNotice"));
        // The list is read and written again for each club, right after its notice is closed, so
        // if the process ends between two notices the ones already read stay recorded.
        QStringList named = defaults.stringList(storage::DatabaseUtils::kKeptClubsNamedKey);
        // An entry is the log's file name and its size in bytes: old-wal with 4096 bytes gives
        // "old-wal:4096". A log that is gone by now counts as size 0.
        named << QFileInfo(kept.log).fileName() + ':' + QString::number(QFileInfo(kept.log).size());
        defaults.setStringList(storage::DatabaseUtils::kKeptClubsNamedKey, named);
    }
}

void installStopScreen(std::function<void()> finish) {
    base::setFatalStopHandler([finish = std::move(finish)](const std::string& message) {
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        // Windows may only be used on the application's thread. In these cases the handler returns
        // without showing anything and without calling `finish`.
        if (!app || QThread::currentThread() != app->thread()) return;
        // The screen ends the game itself, so the reason goes to the log here as well.
        qCWarning(lc::app).noquote() << "Fatal error:" << QString::fromStdString(message);
        if (g_showing) {
            // A stop from something the event loop ran while the screen shows.
            waitForClose();
        } else {
            g_showing = true;
            auto fault = storage::lastStorageFault();
            // The last recorded fault may belong to an earlier error than this stop. Only if its
            // own message equals this one does it choose the text; otherwise the general notice is
            // shown.
            if (fault && storage::stopMessageOf(*fault) != message) fault.reset();
            show(describeStop(message, fault));
        }
        // Reached by a first and a second stop alike, once the window is closed; an empty function
        // is skipped.
        if (finish) finish();
    });
}

} // namespace zorv::app
