/*
 * Gives the draft screens their options from one of two sources behind a common interface. The
 * offline presenter builds a drawer when a draft starts and keeps its seed and options in
 * StateServiceDraft, so that reopening the screen shows the same offer. The fixed-offer presenter
 * receives its drawer at construction and only passes calls on. In the offline case startDraft has
 * to run before captains, options or managers are asked for.
 */
#include "draft/draftpresenter.h"

#include "base/fatal.h"
#include "base/random.h"
#include "cards/carddao.h"
#include "draft/draftchallenges.h"
#include "draft/draftstate.h"

#include <QDebug>

namespace zorv::draft {

// The formations and the random source are held by reference and must outlive the presenter. Null
// defaults are allowed: the state store then falls back to the standard ones.
DraftPresenterImpl::DraftPresenterImpl(DraftPoolPtr pool, const squad::FormationDao& formations,
                                       base::Random& appRandom, base::UserDefaults* defaults,
                                       std::unique_ptr<base::Random> formationRandom)
    : m_pool(std::move(pool))
    , m_formations(formations)
    , m_appRandom(appRandom)
    , m_defaults(defaults)
    , m_formationDrawer(formations, std::move(formationRandom)) {}

void DraftPresenterImpl::startDraft(const QString& formationName, bool newDraft) {
    StateServiceDraft store(m_defaults);
    const auto formation = m_formations.formation(formationName);
    // A draft left before its formation was chosen has no seed of its own (a reset store reads -1):
    // it is drawn as a new draft, never as the draft every such store would share.
    if (!newDraft && !store.storedDraft() && store.getSeed() < 0) newDraft = true;
    // The seed is stored as well as the drawn options, because it is the fallback from which the
    // same draft is drawn when the options can't be restored.
    if (newDraft) {
        const std::int64_t seed = m_appRandom.nextInt(1000000);
        store.setSeed(seed);
        auto drawer = std::make_unique<DraftDrawerImpl>(seed, m_pool, formation);
        drawer->drawDraft();
        store.setStoredDraft(drawer->stored());
        m_drawer = std::move(drawer);
        return;
    }
    // A draft in progress gets back what it was offered; only a draft stored before the options
    // were kept, or whose cards left the catalogue, is drawn again from its seed.
    if (const auto stored = store.storedDraft(); stored && stored->formation == formationName) {
        if (auto restored = DraftDrawerImpl::restore(*stored, m_pool, formation)) {
            m_drawer = std::move(restored);
            return;
        }
        qWarning() << "draft: stored options no longer resolve, drawing again from the seed";
    }
    auto drawer = std::make_unique<DraftDrawerImpl>(store.getSeed(), m_pool, formation);
    drawer->drawDraft();
    // The redrawn options replace the stored ones, so the next opening restores them instead of
    // drawing again.
    store.setStoredDraft(drawer->stored());
    m_drawer = std::move(drawer);
}

// Every offline query goes through here, so asking before startDraft stops the game with a message
// instead of dereferencing a null drawer.
DraftDrawer& DraftPresenterImpl::requireDrawer() const {
    if (!m_drawer) base::fatalStop("Zorv_Games_25/DraftPresenterImpl: the draft was not started");
    return *m_drawer;
}

CardList DraftPresenterImpl::captains() {
    return requireDrawer().capitans();
}
CardList DraftPresenterImpl::playerOptions(int slot) {
    return requireDrawer().pickOptions(slot);
}
int DraftPresenterImpl::captainPosition(int captainIndex) {
    return requireDrawer().capitanIndex(captainIndex);
}
std::vector<SBManagerPtr> DraftPresenterImpl::managers() {
    return requireDrawer().drawManagers();
}
void DraftPresenterImpl::finishDraft() {
    // DraftRun accepts matches only in this state, so this step is what opens the run.
    StateServiceDraft(m_defaults).setState(kDrafted);
}

DraftMasterPresenter::DraftMasterPresenter(std::unique_ptr<DraftDrawer> drawer,
                                           const squad::FormationDao& formations,
                                           std::function<void()> onFinish)
    : m_drawer(std::move(drawer))
    , m_formationDrawer(formations)
    , m_onFinish(std::move(onFinish)) {
    base::require(m_drawer != nullptr, "a fixed-offer presenter needs its drawer");
}

std::unique_ptr<DraftMasterPresenter>
DraftMasterPresenter::initWithDrawer(std::unique_ptr<DraftDrawer> drawer,
                                     const squad::FormationDao& formations) {
    // The constructor is private, which std::make_unique cannot reach, hence the plain new. The
    // drawer is taken as it is; drawDraft is not called on it here.
    return std::unique_ptr<DraftMasterPresenter>(new DraftMasterPresenter(std::move(drawer), formations, {}));
}

std::unique_ptr<DraftMasterPresenter> DraftMasterPresenter::initWithChallenge(
    const DraftChallenge& challenge, const cards::CardLookupProvider& cardDao,
    const squad::FormationDao& formations, std::function<void()> onFinish) {
    auto drawer = std::make_unique<DraftMasterDrawer>(OneDraftDrawer::fromList(challenge.players), cardDao);
    // The draw has to happen here, since startDraft does nothing in this presenter and the screens
    // would otherwise ask an undrawn drawer.
    drawer->drawDraft();
    return std::unique_ptr<DraftMasterPresenter>(
        new DraftMasterPresenter(std::move(drawer), formations, std::move(onFinish)));
}

} // namespace zorv::draft
