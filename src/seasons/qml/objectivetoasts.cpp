/*
 * Copies an objective toast's name, icon and text into the queue's own record, marks it present
 * and passes it on.
 */
#include "seasons/qml/objectivetoasts.h"

#include "ui/ontheflyobservable.h"
#include "ui/toastvalues.h"

namespace zorv::seasons {

void OnTheFlyObjectiveToasts::enqueueSeasonObjectiveToast(const ObjectiveToast& toast) {
    ui::ToastObjectiveInfo info;
    info.present = true;
    info.name = toast.name;
    info.icon = toast.icon;
    info.text = toast.text;
    m_queue.enqueueSeasonObjectiveToast(info);
}

} // namespace zorv::seasons
