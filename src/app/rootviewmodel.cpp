#include "app/rootviewmodel.h"

#include "app/appmanager.h"
#include "base/enginesingleton.h"
#include "base/localization.h"
#include "base/logging.h"
#include "base/screenservices.h"
#include "base/userdefaults.h"
#include "storage/ledger.h"
#include "storage/stateservice.h"
#include "ui/additionalmessagedao.h"
#include "ui/ontheflyobservable.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <QtDebug>

#include <atomic>

namespace zorv::app {
namespace {

// The defaults of the game's AppManager, which its engine's services carry; a process without the
// game's wiring (a screen test, the screenshot tool) reads the standard store it is built over.
base::UserDefaults& defaultsOf(const QObject* screenObject) {
    if (base::UserDefaults* defaults = GameDefaults::of(screenObject).defaults) return *defaults;
    return base::UserDefaults::standard();
}

} // namespace

const MainMenuHooks& MainMenuHooks::of(const QObject* screenObject) {
    return base::serviceOf<MainMenuHooks>(screenObject);
}

const QStringList& RootViewModel::firstRunPacks() {
    static const QStringList packs{"80+", "80+", "80+", "81+",  "81+",  "82+", "82+",
                                   "83+", "84+", "85+", "gold", "gold", "gold"};
    return packs;
}

RootViewModel::RootViewModel(QObject* parent)
    : QObject(parent) {}

void RootViewModel::classBegin() {
    m_checkInProgress = !defaultsOf(this).boolean(QStringLiteral("checked_23"));
}

void RootViewModel::setCheckInProgress(bool value) {
    if (m_checkInProgress == value) return;
    m_checkInProgress = value;
    Q_EMIT checkInProgressChanged();
}

void RootViewModel::giveFirstRunPacks() {
    giveFirstRunGift(defaultsOf(this), &MainMenuHooks::of(this));
}

void RootViewModel::giveFirstRunGift(base::UserDefaults& defaults, const MainMenuHooks* hooks) {
    if (defaults.boolean(QStringLiteral("first_open")) || !hooks) return;
    if (hooks->giftStore) {
        // The flag follows the committed gift; the store itself refuses a second gift, so a run
        // ended between the two steps cannot add the packs again.
        if (hooks->giftStore(firstRunPacks())) defaults.setBoolean(QStringLiteral("first_open"), true);
        return;
    }
    if (!hooks->packStore) return;
    for (const QString& code : firstRunPacks())
        hooks->packStore(code);
    defaults.setBoolean(QStringLiteral("first_open"), true);
}

MainMenuViewModel::MainMenuViewModel(QObject* parent)
    : QObject(parent) {}

void MainMenuViewModel::classBegin() {
    const MainMenuHooks& hooks = MainMenuHooks::of(this);
    m_showStarterPack = (hooks.realContentEnabled ? hooks.realContentEnabled() : true) &&
                        storage::StateService(defaultsOf(this)).openedPacks() == 0;
}

void MainMenuViewModel::setShowStarterPack(bool value) {
    if (m_showStarterPack == value) return;
    m_showStarterPack = value;
    Q_EMIT showStarterPackChanged();
}

void MainMenuViewModel::setModalNewVersionVisible(bool value) {
    if (m_modalNewVersionVisible == value) return;
    m_modalNewVersionVisible = value;
    Q_EMIT modalNewVersionVisibleChanged();
}

void MainMenuViewModel::setShowMessage(bool value) {
    if (m_showMessage == value) return;
    m_showMessage = value;
    // A message is shown once: it goes from the store as its dialog appears, so one the content
    // update stores while the dialog is open waits for the next appearance.
    if (value) ui::AdditionalMessageDao().deleteAll();
    Q_EMIT showMessageChanged();
}

void MainMenuViewModel::mainMenuOnAppear() {
    qCInfo(lc::app).noquote() << "Main menu on appear";
    // A starter gift the device refused at the first screen is given once it takes it.
    const MainMenuHooks& hooks = MainMenuHooks::of(this);
    RootViewModel::giveFirstRunGift(defaultsOf(this), &hooks);
    if (hooks.installSignInHandler) hooks.installSignInHandler();
    Q_EMIT signInHandlerRequested();
    // Once per process: the flag lives on the toasts the game's screens share.
    const ui::OnTheFlyObservable& fly = ui::OnTheFlyObservable::of(this);
    if (!fly.requestSent()) {
        fly.setRequestSent(true);
        Q_EMIT contentCheckRequested();
        if (hooks.contentCheck) {
            QPointer<MainMenuViewModel> self(this);
            hooks.contentCheck([self](const QString& status) {
                if (self) self->contentCheckFinished(status);
            });
        }
    }
    // The message is read once per appearance and kept while its dialog is open, so a redraw
    // never shows an emptied dialog.
    if (const auto message = ui::AdditionalMessageDao().lastMessage()) {
        m_messageImage = message->messageImg;
        m_messageLink = message->messageLink.value_or(QString());
        Q_EMIT messageChanged();
        QTimer::singleShot(0, this, [this] { setShowMessage(true); });
    }
}

void MainMenuViewModel::contentCheckFinished(const QString& status) {
    if (status == u"upgrade") setModalNewVersionVisible(true);
}

} // namespace zorv::app

namespace zorv::app {

namespace {
// The toast the device's refusals raise; they may come from any thread.
std::atomic<StorageToast*> g_listening{nullptr};
} // namespace

StorageToast::StorageToast(QObject* parent)
    : QObject(parent) {}

StorageToast::~StorageToast() {
    StorageToast* self = this;
    if (!g_listening.compare_exchange_strong(self, nullptr)) return;
    storage::Ledger::setStorageRefusalListener({});
    base::UserDefaults::setWriteRefusalListener({});
}

StorageToast* StorageToast::create(QQmlEngine* engine, QJSEngine*) {
    return base::engineSingleton<StorageToast>(engine);
}

const StorageToast& StorageToast::of(const QObject* screenObject) {
    return base::serviceOf<StorageToast>(screenObject);
}

const StorageToast& StorageToast::unwired(const QObject* screenObject) {
    return base::engineStandIn<StorageToast>(screenObject);
}

void StorageToast::setShown(bool shown) {
    if (m_shown == shown) return;
    m_shown = shown;
    Q_EMIT changed();
}

void StorageToast::show(const QString& text) {
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            m_text = text;
            m_shown = true;
            Q_EMIT changed();
        },
        Qt::QueuedConnection);
}

void StorageToast::listenForRefusals() {
    g_listening = this;
    storage::Ledger::setStorageRefusalListener([](const storage::LedgerError& refusal) {
        qCWarning(lc::app).noquote() << "An action was refused:" << refusal.what();
        if (StorageToast* toast = g_listening.load())
            toast->show(base::Localization::text(refusal.textKey()));
    });
    // A setting the device would not take is refused the same way.
    base::UserDefaults::setWriteRefusalListener([](const QString& path, bool full) {
        qCWarning(lc::app).noquote() << "A setting was not saved to" << path;
        if (StorageToast* toast = g_listening.load())
            toast->show(base::Localization::text(full ? QStringLiteral("storage_full")
                                                      : QStringLiteral("storage_unavailable")));
    });
}

} // namespace zorv::app
