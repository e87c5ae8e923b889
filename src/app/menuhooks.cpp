#include "app/menuhooks.h"

#include "app/appmanager.h"
#include "app/contenttoasts.h"
#include "app/contentupdate.h"
#include "app/rootviewmodel.h"
#include "base/screenservices.h"
#include "cards/contentswitch.h"
#include "ui/ontheflyobservable.h"

#include <memory>

namespace zorv::app {

base::Installed installMenuHooks(AppManager& app) {
    auto contentCheck = [&app](std::function<void(const QString&)> done) {
        app.contentUpdate().check(std::move(done));
    };
    // The toasts live as long as the handle: a check answered after the drop announces nothing.
    auto toasts = std::make_shared<FlyContentToasts>(app.onTheFly());
    app.contentUpdate().setToasts(toasts.get());
    app.onTheFly().setContentCheck(contentCheck);
    MainMenuHooks& hooks = app.menuHooks();
    hooks.contentCheck = contentCheck;
    // The start-up version check's answer: without real content a new player goes to the tabs.
    hooks.realContentEnabled = [] { return cards::realContentEnabled(); };
    hooks.giftStore = [&app](const QStringList& codes) {
        bool refused = false;
        app.storeFirstRunGift(codes, &refused);
        return !refused;
    };
    app.screenServices().put(&hooks);
    return base::Installed([&app, toasts] {
        app.screenServices().put<MainMenuHooks>(nullptr);
        app.menuHooks() = {};
        app.onTheFly().setContentCheck({});
        app.contentUpdate().setToasts(nullptr);
    });
}

} // namespace zorv::app
