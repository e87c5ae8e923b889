#pragma once

#include "draft/draftdrawer.h"
#include "draft/draftlines.h"

#include <functional>
#include <memory>

namespace zorv::cards {
class CardLookupProvider;
}

namespace zorv::draft {

class DraftChallenge;

// What the draft screens ask of a draft, whatever its source.
class DraftPresenter {
public:
    virtual ~DraftPresenter() = default;
    // The formation is chosen (new draft) or the screen opens on a draft in progress.
    virtual void startDraft(const QString& formation, bool newDraft) = 0;
    virtual QStringList drawFormations() = 0;
    virtual CardList captains() = 0;
    virtual CardList playerOptions(int slot) = 0;
    virtual int captainPosition(int captainIndex) = 0;
    // Differs from call to call for the offline draft: ask once per opening of the chooser.
    virtual std::vector<SBManagerPtr> managers() = 0;
    virtual void finishDraft() = 0;
    // Whether the options can be asked for (after startDraft for the offline draft).
    virtual bool hasDrawer() const = 0;
};

// The offline draft: a seeded drawer per start. A new draft takes a seed from the app's random
// source and stores it with the drawn options; a draft in progress is given back the options it
// stored (so a content update cannot change it), or, when none are stored, drawn again from the
// stored seed.
class DraftPresenterImpl : public DraftPresenter {
public:
    DraftPresenterImpl(DraftPoolPtr pool, const squad::FormationDao& formations, base::Random& appRandom,
                       base::UserDefaults* defaults = nullptr,
                       std::unique_ptr<base::Random> formationRandom = {});

    void startDraft(const QString& formation, bool newDraft) override;
    QStringList drawFormations() override { return m_formationDrawer.drawFormations(); }
    CardList captains() override;
    CardList playerOptions(int slot) override;
    int captainPosition(int captainIndex) override;
    std::vector<SBManagerPtr> managers() override;
    // Stage 2; the seed and the drawn options stay.
    void finishDraft() override;
    bool hasDrawer() const override { return m_drawer != nullptr; }

    DraftDrawer* drawer() const { return m_drawer.get(); }

private:
    DraftDrawer& requireDrawer() const;
    DraftPoolPtr m_pool;
    const squad::FormationDao& m_formations;
    base::Random& m_appRandom;
    base::UserDefaults* m_defaults;
    FormationDrawerImpl m_formationDrawer;
    std::unique_ptr<DraftDrawer> m_drawer;
};

// A fixed offer: the ranked draft's line or a draft challenge's pool. startDraft does nothing;
// finishDraft runs the finish action.
class DraftMasterPresenter : public DraftPresenter {
public:
    static std::unique_ptr<DraftMasterPresenter> initWithDrawer(std::unique_ptr<DraftDrawer> drawer,
                                                                const squad::FormationDao& formations);
    static std::unique_ptr<DraftMasterPresenter> initWithChallenge(const DraftChallenge& challenge,
                                                                   const cards::CardLookupProvider& cardDao,
                                                                   const squad::FormationDao& formations,
                                                                   std::function<void()> onFinish);

    void startDraft(const QString&, bool) override {}
    QStringList drawFormations() override { return m_formationDrawer.drawFormations(); }
    CardList captains() override { return m_drawer->capitans(); }
    CardList playerOptions(int slot) override { return m_drawer->pickOptions(slot); }
    int captainPosition(int captainIndex) override { return m_drawer->capitanIndex(captainIndex); }
    std::vector<SBManagerPtr> managers() override { return m_drawer->drawManagers(); }
    void finishDraft() override {
        if (m_onFinish) m_onFinish();
    }
    bool hasDrawer() const override { return true; }

private:
    DraftMasterPresenter(std::unique_ptr<DraftDrawer> drawer, const squad::FormationDao& formations,
                         std::function<void()> onFinish);
    std::unique_ptr<DraftDrawer> m_drawer;
    FormationDrawerImpl m_formationDrawer;
    std::function<void()> m_onFinish;
};

} // namespace zorv::draft
