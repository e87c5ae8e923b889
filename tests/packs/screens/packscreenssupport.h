#pragma once

// The pack screens over the shipped catalogue and a fresh database: the catalogue and the pack
// list are loaded once per executable; every fixture gets its own club, stored packs and balance.

#include "testsupport.h"

#include "base/random.h"
#include "base/screenservices.h"
#include "base/userdefaults.h"
#include "cards/catalogue.h"
#include "packs/cardservice.h"
#include "packs/inventorydao.h"
#include "packs/mypacksdao.h"
#include "packs/packdao.h"
#include "packs/packevents.h"
#include "packs/qml/packopening.h"
#include "storage/gameenvironmentdata.h"

#include <QQmlEngine>

#include <memory>

namespace zorv::packs::test {

struct SharedCatalogue {
    cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::load();
    PackDao packDao;
    SharedCatalogue() { packDao.initWithList(PackDao::createPacks()); }
};

inline SharedCatalogue& sharedCatalogue() {
    static SharedCatalogue shared;
    return shared;
}

// The pack screens' services of one test; the advert is simulated (ready unless told otherwise).
// The screens of `screens` (a harness's set) find them until the world goes; objects a test makes
// itself find them through screenParent().
class PackScreensWorld {
public:
    explicit PackScreensWorld(std::int64_t coins = 100000, base::ScreenServices* screens = nullptr)
        : m_screens(screens) {
        SharedCatalogue& s = sharedCatalogue();
        inventory = std::make_unique<InventoryDao>(*s.catalogue.cardDao);
        service = std::make_unique<CardService>(random, *s.catalogue.cardDao, state, *s.catalogue.nationDao,
                                                *inventory, *s.catalogue.priceDao, *s.catalogue.clubDao,
                                                *s.catalogue.leagueDao,
                                                [&s](const QString& c) { return s.packDao.getPack(c); });
        myPacks = std::make_unique<MyPacksDao>([&s](const QString& c) -> std::optional<std::int64_t> {
            auto p = s.packDao.getPack(c);
            return p && p->price ? std::optional<std::int64_t>(*p->price) : std::nullopt;
        });
        wallet.setCoins(coins);
        services.cardService = service.get();
        services.packDao = &s.packDao;
        services.myPacksDao = myPacks.get();
        services.priceDao = s.catalogue.priceDao.get();
        services.clubDao = s.catalogue.clubDao.get();
        services.nationDao = s.catalogue.nationDao.get();
        services.random = &random;
        services.wallet = &coinsWallet;
        services.rewardedReady = [this] { return adReady; };
        services.showRewarded = [this](std::function<void()> onReward) {
            ++adsShown;
            if (adPaysOut) onReward();
        };
        m_own.put(&services);
        if (m_screens) m_screens->put(&services);
    }
    // The harness and its screens outlive the world.
    ~PackScreensWorld() {
        if (m_screens) m_screens->put<PackScreenServices>(nullptr);
    }
    PackScreensWorld(const PackScreensWorld&) = delete;
    PackScreensWorld& operator=(const PackScreensWorld&) = delete;

    // The parent of a screen object a test makes in C++: it finds `services` through it. An
    // engine of the world's own, made on first use.
    QObject* screenParent() {
        if (!m_engine) {
            m_engine = std::make_unique<QQmlEngine>();
            base::ScreenServices::attach(*m_engine, &m_own);
        }
        return m_engine.get();
    }

    std::int64_t coins() const { return wallet.coins(); }
    std::int64_t openedPacks() const { return state.openedPacks(); }
    const Pack& pack(const char* code) const { return *sharedCatalogue().packDao.getPack(code); }

    zorv::test::TempHome home;
    base::UserDefaults defaults;
    DefaultsCardServiceState state{defaults};
    base::Random random{7};
    // The balance and badge the pack screens change (a screen test hands it to its engine).
    storage::GameEnvironmentData wallet;
    GameEnvironmentCoins coinsWallet{wallet};
    std::unique_ptr<InventoryDao> inventory;
    std::unique_ptr<CardService> service;
    std::unique_ptr<MyPacksDao> myPacks;
    bool adReady = true;
    bool adPaysOut = true;
    int adsShown = 0;
    // What the screens find; a test may change the hooks.
    PackScreenServices services;

private:
    base::ScreenServices* m_screens = nullptr;
    base::ScreenServices m_own;
    std::unique_ptr<QQmlEngine> m_engine;
};

} // namespace zorv::packs::test
