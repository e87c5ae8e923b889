#pragma once

#include "seasons/objectivedispatch.h"

namespace zorv::ui {
class OnTheFlyObservable;
}

namespace zorv::seasons {

// The objective toasts on the app-wide toast queue.
class OnTheFlyObjectiveToasts final : public ObjectiveToastSink {
public:
    explicit OnTheFlyObjectiveToasts(ui::OnTheFlyObservable& queue)
        : m_queue(queue) {}
    void enqueueSeasonObjectiveToast(const ObjectiveToast& toast) override;

private:
    ui::OnTheFlyObservable& m_queue;
};

} // namespace zorv::seasons
