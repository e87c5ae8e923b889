#include "matchview/matchviewcontext.h"

#include "base/random.h"
#include "base/userdefaults.h"
#include "packs/mypacksdao.h"
#include "storage/stateservice.h"

namespace zorv::matchview {

namespace {

MatchViewContext*& installed() {
    static MatchViewContext* context = nullptr;
    return context;
}

MatchViewContext& standalone() {
    static MatchViewContext* context = [] {
        auto* c = new MatchViewContext();
        c->random = []() -> base::Random& {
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

} // namespace

MatchViewContext& MatchViewContext::shared() {
    return installed() ? *installed() : standalone();
}

void MatchViewContext::install(MatchViewContext* context) {
    installed() = context;
}

} // namespace zorv::matchview
