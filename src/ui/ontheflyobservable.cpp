/*
 * Fills the state the toast popups are bound to and raises their flags later through a scheduler.
 * Achievements and season objectives pass through two separate queues, which call back into this
 * object to set the current item and then raise the flag, so neither line waits for the other.
 * News and main menu messages skip the queues and use fixed delays. Content is set before its flag
 * goes up, and a setter given an equal value emits nothing.
 */
#include "ui/ontheflyobservable.h"

#include "base/enginesingleton.h"
#include "base/screenservices.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

namespace zorv::ui {

void QtScheduler::after(int milliseconds, std::function<void()> task) {
    // With a context object the task runs in that object's thread and is dropped once the object
    // is destroyed, so callbacks may capture a bare `this`.
    QTimer::singleShot(milliseconds, m_context, std::move(task));
}

void OnTheFlyObservable::checkForContent() const {
    // The check may answer after this object is gone; the guarded pointer then reads null and the
    // status is dropped.
    QPointer<const OnTheFlyObservable> self(this);
    auto done = [self](const QString& status) {
        if (self) Q_EMIT self->contentCheckFinished(status);
    };
    if (!m_contentCheck) {
        // Later, like a real answer, so the caller's own state is set first.
        m_scheduler.after(0, [done] { done(QStringLiteral("error")); });
        return;
    }
    m_contentCheck(done);
}

OnTheFlyObservable* OnTheFlyObservable::create(QQmlEngine* engine, QJSEngine*) {
    return base::engineSingleton<OnTheFlyObservable>(engine);
}

const OnTheFlyObservable& OnTheFlyObservable::of(const QObject* screenObject) {
    return base::serviceOf<OnTheFlyObservable>(screenObject);
}

const OnTheFlyObservable& OnTheFlyObservable::unwired(const QObject* screenObject) {
    return base::engineStandIn<OnTheFlyObservable>(
        screenObject, [](QObject* parent) { return new OnTheFlyObservable(nullptr, parent); });
}

// The initialisers run in the header's declaration order: the own scheduler must exist before the
// reference binds to it, and the reference before the queues take it. A scheduler passed in is not
// owned and has to outlive this object.
OnTheFlyObservable::OnTheFlyObservable(Scheduler* scheduler, QObject* parent)
    : QObject(parent)
    , m_ownScheduler(scheduler ? nullptr : std::make_unique<QtScheduler>(this))
    , m_scheduler(scheduler ? *scheduler : *m_ownScheduler)
    , m_achievements(
          m_scheduler, [this](const ToastAchievement& a) { setCurrentAchievement(a); },
          [this] { setShowAchievmentToast(true); })
    , m_objectives(
          m_scheduler, [this](const ToastObjectiveInfo& o) { setCurrentObjective(o); },
          [this] { setShowSeasonObjToast(true); }) {}

OnTheFlyObservable::~OnTheFlyObservable() = default;

void OnTheFlyObservable::enqueueAchievementToast(const ToastAchievement& achievement) const {
    m_achievements.enqueue(achievement);
}

// Skips the waiting items: the achievement becomes current at once and opens a new slot, which
// voids the timers of the one before. Those still waiting follow after it.
void OnTheFlyObservable::showAchievementToast(const ToastAchievement& achievement) const {
    m_achievements.show(achievement);
}

void OnTheFlyObservable::enqueueSeasonObjectiveToast(const ToastObjectiveInfo& info) const {
    m_objectives.enqueue(info);
}

void OnTheFlyObservable::showSeasonObjectiveToast(const ToastObjectiveInfo& info) const {
    m_objectives.show(info);
}

void OnTheFlyObservable::enqueueAchievement(const QString& nameKey, const QString& imageResId) const {
    enqueueAchievementToast({true, nameKey, imageResId});
}

void OnTheFlyObservable::enqueueSeasonObjective(const QString& name, const QString& icon,
                                                const QString& text) const {
    enqueueSeasonObjectiveToast({true, name, icon, text});
}

void OnTheFlyObservable::announceContent(const QList<ToastCard>& cards, const QList<ToastCard>& sbcs,
                                         const QList<ToastCard>& objectives, bool newEvolutions) const {
    using Setter = void (OnTheFlyObservable::*)(const ToastCard&) const;
    auto fill = [this](const QList<ToastCard>& list, Setter s1, Setter s2, Setter s3) {
        const Setter setters[] = {s1, s2, s3};
        for (qsizetype i = 0; i < list.size() && i < 3; ++i) {
            // A copy, because the caller's list is const and `present` has to be set whatever the
            // caller left in it.
            ToastCard card = list[i];
            card.present = true;
            (this->*setters[i])(card);
        }
    };
    if (!cards.isEmpty()) {
        fill(cards, &OnTheFlyObservable::setCard1, &OnTheFlyObservable::setCard2,
             &OnTheFlyObservable::setCard3);
        m_scheduler.after(kNewCardsAfterMs, [this] { setShowingTopToast(true); });
    }
    if (!sbcs.isEmpty()) {
        fill(sbcs, &OnTheFlyObservable::setSbcCard1, &OnTheFlyObservable::setSbcCard2,
             &OnTheFlyObservable::setSbcCard3);
        m_scheduler.after(kNewSbcsAfterMs, [this] { setShowingTopSBCToast(true); });
    }
    if (!objectives.isEmpty()) {
        fill(objectives, &OnTheFlyObservable::setObjCard1, &OnTheFlyObservable::setObjCard2,
             &OnTheFlyObservable::setObjCard3);
        m_scheduler.after(kNewObjectivesAfterMs, [this] { setShowingTopObjsToast(true); });
    }
    if (newEvolutions) m_scheduler.after(kNewEvolutionsAfterMs, [this] { setShowingEvoToast(true); });
}

void OnTheFlyObservable::showMainMenuMessage(const QString& text) const {
    // The text changes now, the flag 500 ms later, so a second message within that time replaces
    // the first one's text.
    setMainMenuToastText(text);
    m_scheduler.after(kMainMenuToastAfterMs, [this] { setShowMainMenuToast(true); });
}

} // namespace zorv::ui
