#pragma once

#include "packs/additionalcontentstore.h"
#include "packs/additionalpackservice.h"
#include "packs/packevents.h"

#include <QString>

#include <functional>
#include <memory>

namespace zorv::cards {
class CardDao;
class NationDao;
class LeagueDao;
class ClubDao;
class PriceDao;
} // namespace zorv::cards
namespace zorv::evolutions {
class EvolutionsManager;
}
namespace zorv::packs {
class PackDao;
}
namespace zorv::sbc {
class SBCService;
}

namespace zorv::app {

// Downloaded content for the running game: the content service over the app's catalogues, the
// challenge service and the evolution catalogue, with its cloud call, its image downloads through
// the backend's content files, and its toasts on the app-wide toast object.
class ContentUpdate {
public:
    struct Services {
        cards::CardDao& cardDao;
        cards::CardReferences references;
        packs::PackDao& packDao;
        sbc::SBCService& sbcService;
        evolutions::EvolutionsManager& evolutions;
    };

    // `objectives` may be null until the season objectives exist: a package with objective groups
    // is then refused whole.
    ContentUpdate(Services services, packs::ContentObjectivesSink* objectives = nullptr);
    ~ContentUpdate();

    // Start-up: the stored packages again, without toasts.
    void applyStoredContent() { m_service->applyStoredContent(); }
    // One run; `done` gets "upgrade", "upToDate", "error" or "cardsUpdating".
    void check(std::function<void(const QString& status)> done);

    packs::AdditionalPackService& service() { return *m_service; }
    // Where the news toasts of an import go (the app-wide toast object); null: nowhere.
    void setToasts(packs::ContentToasts* toasts);

    // The hidden test mode of the content update: the test code claimed on this device, or
    // ZORV_CONTENT_TEST set. Read at each run.
    static bool isTestMode();
    // The cloud function asked for content now: the test function in test mode.
    static QString functionName();
    static QString statusName(packs::CheckForUpdateStatus status);

private:
    class ChallengesSink;
    class Toasts;

    std::unique_ptr<packs::SqliteContentStore> m_store;
    std::unique_ptr<ChallengesSink> m_challenges;
    std::unique_ptr<packs::ContentEvolutionsSink> m_evolutions;
    std::unique_ptr<Toasts> m_toasts;
    std::unique_ptr<packs::AdditionalPackService> m_service;
};

} // namespace zorv::app
