#pragma once

#include "packs/packevents.h"

namespace zorv::ui {
class OnTheFlyObservable;
}

namespace zorv::app {

// The downloaded content's news toasts on the app-wide toast object: the first three cards of each
// kind in its fields, and its flags raised when the content service says.
class FlyContentToasts final : public packs::ContentToasts {
public:
    explicit FlyContentToasts(ui::OnTheFlyObservable& fly)
        : m_fly(fly) {}

    void setNewCards(const std::vector<cards::CardPtr>& cards) override;
    void setChallengeCards(const std::vector<cards::CardPtr>& cards) override;
    void setObjectiveCards(const std::vector<cards::CardPtr>& cards) override;
    void showTopToast() override;
    void showTopSBCToast() override;
    void showTopObjsToast() override;
    void showEvoToast() override;

private:
    ui::OnTheFlyObservable& m_fly;
};

} // namespace zorv::app
