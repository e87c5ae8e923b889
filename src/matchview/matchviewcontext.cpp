/*
 * Supplies fallback services for match screens and the lookup that finds a screen's context.
 */
#include "matchview/matchviewcontext.h"

#include "base/random.h"
#include "base/screenservices.h"
#include "base/userdefaults.h"
#include "packs/mypacksdao.h"
#include "storage/stateservice.h"

namespace zorv::matchview {

const MatchViewContext& MatchViewContext::standAlone() {
    // Built once on first use and never deleted, so references to it stay valid until the program
    // ends. matchPlayed is left empty, so callers must test it before calling.
    static const MatchViewContext* context = [] {
        auto* c = new MatchViewContext();
        c->random = []() -> base::Random& {
            // Static, so successive calls continue one sequence instead of restarting it.
            static base::Random random;
            return random;
        };
        c->storeRewardPack = [](const QString& code) {
            packs::MyPacksDao([](const QString&) { return std::optional<std::int64_t>(); }).addPack(code);
        };
        c->realClubImages = [] { return true; };
        c->stadium = [] { return StadiumLook{}; };
        c->showInterstitialIfDue = [] { return false; };
        c->requestReview = [] {};
        c->openedPacks = [] { return storage::StateService().openedPacks(); };
        return c;
    }();
    return *context;
}

const MatchViewContext& MatchViewContext::of(const QObject* screenObject) {
    return base::serviceOf<MatchViewContext>(screenObject);
}

} // namespace zorv::matchview
