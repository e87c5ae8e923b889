#pragma once

#include <QByteArray>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace zorv::base {
class UserDefaults;
}

namespace zorv::app {

// What the root view and the main menu call out to. The game's ordered list gives the game's own to
// the screens through their engine's services (installMenuHooks); screens without it (a screen
// test, the screenshot tool) give no gift, install no sign-in handler and run no content check.
struct MainMenuHooks {
    using ContentCheck = std::function<void(std::function<void(const QString& status)> done)>;
    // Stores the whole starter gift as one unit and tells whether it is stored now (true also when
    // an earlier run stored it); preferred over the per-pack store, which cannot stop a run killed
    // half-way from storing the first packs twice.
    std::function<bool(const QStringList& codes)> giftStore;
    // Stores one pack among the player's unopened packs. Without either store no gift is given and
    // "first_open" stays unset, so the gift is not lost.
    std::function<void(const QString& code)> packStore;
    // Whether real content is on for this process (set by the start-up version check); read once,
    // when the menu is first built, to decide on the starter screen. Absent: on.
    std::function<bool()> realContentEnabled;
    // Installs the game-service sign-in handler; run on every appearance.
    std::function<void()> installSignInHandler;
    // Runs the downloaded-content check and calls `done` with "upgrade", "upToDate", "error" or
    // "cardsUpdating"; run once per process.
    ContentCheck contentCheck;

    // The hooks a screen object finds through its engine; unwired, none: no gift, no sign-in, no
    // content check.
    static const MainMenuHooks& of(const QObject* screenObject);
};

// What the root view decides on: the version check until it has passed once, then the game. It reads
// the defaults of the AppManager its engine's services carry (the standard defaults without one).
class RootViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(
        bool checkInProgress READ checkInProgress WRITE setCheckInProgress NOTIFY checkInProgressChanged)

public:
    // The starter gift of the very first run, in the order it is stored.
    static const QStringList& firstRunPacks();

    explicit RootViewModel(QObject* parent = nullptr);

    bool checkInProgress() const { return m_checkInProgress; }
    void setCheckInProgress(bool value);

    // The starter gift of the very first run, through the stores of the hooks its engine's services
    // carry: all thirteen packs, then "first_open". A run that ends half-way stores them all again
    // next time, as "first_open" is written last.
    Q_INVOKABLE void giveFirstRunPacks();
    // The same over the given defaults and hooks, for the main menu: a gift the device refused (it
    // says so in the storage toast) is given at a later appearance, once the device takes it.
    static void giveFirstRunGift(base::UserDefaults& defaults, const MainMenuHooks* hooks);

    // The engine is known from here on: the version check's flag is read then.
    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void checkInProgressChanged();

private:
    bool m_checkInProgress = true;
};

// The main menu's state: the starter screen or the tabs, the new-version modal and the message
// delivered with downloaded content.
class MainMenuViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(
        bool showStarterPack READ showStarterPack WRITE setShowStarterPack NOTIFY showStarterPackChanged)
    Q_PROPERTY(bool modalNewVersionVisible READ modalNewVersionVisible WRITE setModalNewVersionVisible NOTIFY
                   modalNewVersionVisibleChanged)
    Q_PROPERTY(bool showMessage READ showMessage WRITE setShowMessage NOTIFY showMessageChanged)
    Q_PROPERTY(QByteArray messageImage READ messageImage NOTIFY messageChanged)
    Q_PROPERTY(QString messageLink READ messageLink NOTIFY messageChanged)

public:
    explicit MainMenuViewModel(QObject* parent = nullptr);

    bool showStarterPack() const { return m_showStarterPack; }
    void setShowStarterPack(bool value);
    bool modalNewVersionVisible() const { return m_modalNewVersionVisible; }
    void setModalNewVersionVisible(bool value);
    bool showMessage() const { return m_showMessage; }
    // The stored messages are deleted as the message dialog appears: one stored while it is open
    // is kept for the next appearance.
    void setShowMessage(bool value);
    QByteArray messageImage() const { return m_messageImage; }
    QString messageLink() const { return m_messageLink; }

    // Every appearance: log, ask for the sign-in handler, start the content check once per process,
    // and open a stored message.
    Q_INVOKABLE void mainMenuOnAppear();
    // The content check's answer: "upgrade" opens the new-version modal; the others do nothing.
    Q_INVOKABLE void contentCheckFinished(const QString& status);

    // The engine is known from here on: the starter screen is decided then.
    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void showStarterPackChanged();
    void modalNewVersionVisibleChanged();
    void showMessageChanged();
    void messageChanged();
    // Also raised for observers; the installed hooks above do the work.
    void signInHandlerRequested();
    void contentCheckRequested();

private:
    bool m_showStarterPack = false;
    bool m_modalNewVersionVisible = false;
    bool m_showMessage = false;
    QByteArray m_messageImage;
    QString m_messageLink;
};

} // namespace zorv::app

namespace zorv::app {

// The toast of an action refused because the device is full or failing: shown over every screen, since the
// screen the action came from may have no message of its own for it. The game makes one at launch and
// puts it into its screen services; the QML singleton of an engine is the one its services carry.
class StorageToast : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY changed)

public:
    // Takes a parent, so the QML engine never makes one of its own with a default constructor (it
    // prefers one to create()) and the screens never watch a toast that nothing raises.
    explicit StorageToast(QObject* parent);
    ~StorageToast() override;
    // The toast `engine`'s screens show (see of), which QML writes to.
    static StorageToast* create(QQmlEngine* engine, QJSEngine*);
    // The toast `screenObject`'s engine's services carry, or a quiet one of that engine's own.
    static const StorageToast& of(const QObject* screenObject);
    static const StorageToast& unwired(const QObject* screenObject);

    QString text() const { return m_text; }
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    // Safe from any thread: the toast is raised on the UI thread.
    void show(const QString& text);

    // Makes every write the device refused (a ledger action, a table's first creation, a setting)
    // raise this toast, until another toast listens or this one is destroyed.
    void listenForRefusals();

Q_SIGNALS:
    void changed();

private:
    QString m_text;
    bool m_shown = false;
};

} // namespace zorv::app
