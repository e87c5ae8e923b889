#pragma once

#include "ui/toastqueue.h"
#include "ui/toastvalues.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace zorv::ui {

// Runs tasks with QTimer on the UI thread; tasks die with `context`.
class QtScheduler : public Scheduler {
public:
    explicit QtScheduler(QObject* context)
        : m_context(context) {}
    void after(int milliseconds, std::function<void()> task) override;

private:
    QObject* m_context;
};

#define ZORV_FLY_PROPERTY(Type, name, Setter)                                                                \
public:                                                                                                      \
    Type name() const {                                                                                      \
        return m_##name;                                                                                     \
    }                                                                                                        \
    void Setter(const Type& value) const {                                                                   \
        if (m_##name == value) return;                                                                       \
        m_##name = value;                                                                                    \
        Q_EMIT name##Changed();                                                                              \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    mutable Type m_##name{};

// The app-wide holder of what the toasts show and when. The root view lays one popup per kind over
// the whole app, bound to these flags; each popup clears its flag when it hides itself. The flags
// and queues are the holder's own state, which the screens change through the const look-up.
class OnTheFlyObservable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool requestSent READ requestSent WRITE setRequestSent NOTIFY requestSentChanged)
    Q_PROPERTY(
        bool showingTopToast READ showingTopToast WRITE setShowingTopToast NOTIFY showingTopToastChanged)
    Q_PROPERTY(bool showingTopSBCToast READ showingTopSBCToast WRITE setShowingTopSBCToast NOTIFY
                   showingTopSBCToastChanged)
    Q_PROPERTY(bool showingTopObjsToast READ showingTopObjsToast WRITE setShowingTopObjsToast NOTIFY
                   showingTopObjsToastChanged)
    Q_PROPERTY(
        bool showingEvoToast READ showingEvoToast WRITE setShowingEvoToast NOTIFY showingEvoToastChanged)
    Q_PROPERTY(zorv::ui::ToastCard card1 READ card1 WRITE setCard1 NOTIFY card1Changed)
    Q_PROPERTY(zorv::ui::ToastCard card2 READ card2 WRITE setCard2 NOTIFY card2Changed)
    Q_PROPERTY(zorv::ui::ToastCard card3 READ card3 WRITE setCard3 NOTIFY card3Changed)
    Q_PROPERTY(zorv::ui::ToastCard sbcCard1 READ sbcCard1 WRITE setSbcCard1 NOTIFY sbcCard1Changed)
    Q_PROPERTY(zorv::ui::ToastCard sbcCard2 READ sbcCard2 WRITE setSbcCard2 NOTIFY sbcCard2Changed)
    Q_PROPERTY(zorv::ui::ToastCard sbcCard3 READ sbcCard3 WRITE setSbcCard3 NOTIFY sbcCard3Changed)
    Q_PROPERTY(zorv::ui::ToastCard objCard1 READ objCard1 WRITE setObjCard1 NOTIFY objCard1Changed)
    Q_PROPERTY(zorv::ui::ToastCard objCard2 READ objCard2 WRITE setObjCard2 NOTIFY objCard2Changed)
    Q_PROPERTY(zorv::ui::ToastCard objCard3 READ objCard3 WRITE setObjCard3 NOTIFY objCard3Changed)
    Q_PROPERTY(zorv::ui::ToastAchievement currentAchievement READ currentAchievement WRITE
                   setCurrentAchievement NOTIFY currentAchievementChanged)
    Q_PROPERTY(bool showAchievmentToast READ showAchievmentToast WRITE setShowAchievmentToast NOTIFY
                   showAchievmentToastChanged)
    Q_PROPERTY(zorv::ui::ToastObjectiveInfo currentObjective READ currentObjective WRITE setCurrentObjective
                   NOTIFY currentObjectiveChanged)
    Q_PROPERTY(bool showSeasonObjToast READ showSeasonObjToast WRITE setShowSeasonObjToast NOTIFY
                   showSeasonObjToastChanged)
    Q_PROPERTY(bool showMainMenuToast READ showMainMenuToast WRITE setShowMainMenuToast NOTIFY
                   showMainMenuToastChanged)
    Q_PROPERTY(QString mainMenuToastText READ mainMenuToastText WRITE setMainMenuToastText NOTIFY
                   mainMenuToastTextChanged)

    ZORV_FLY_PROPERTY(bool, requestSent, setRequestSent)
    ZORV_FLY_PROPERTY(bool, showingTopToast, setShowingTopToast)
    ZORV_FLY_PROPERTY(bool, showingTopSBCToast, setShowingTopSBCToast)
    ZORV_FLY_PROPERTY(bool, showingTopObjsToast, setShowingTopObjsToast)
    ZORV_FLY_PROPERTY(bool, showingEvoToast, setShowingEvoToast)
    ZORV_FLY_PROPERTY(ToastCard, card1, setCard1)
    ZORV_FLY_PROPERTY(ToastCard, card2, setCard2)
    ZORV_FLY_PROPERTY(ToastCard, card3, setCard3)
    ZORV_FLY_PROPERTY(ToastCard, sbcCard1, setSbcCard1)
    ZORV_FLY_PROPERTY(ToastCard, sbcCard2, setSbcCard2)
    ZORV_FLY_PROPERTY(ToastCard, sbcCard3, setSbcCard3)
    ZORV_FLY_PROPERTY(ToastCard, objCard1, setObjCard1)
    ZORV_FLY_PROPERTY(ToastCard, objCard2, setObjCard2)
    ZORV_FLY_PROPERTY(ToastCard, objCard3, setObjCard3)
    ZORV_FLY_PROPERTY(ToastAchievement, currentAchievement, setCurrentAchievement)
    ZORV_FLY_PROPERTY(bool, showAchievmentToast, setShowAchievmentToast)
    ZORV_FLY_PROPERTY(ToastObjectiveInfo, currentObjective, setCurrentObjective)
    ZORV_FLY_PROPERTY(bool, showSeasonObjToast, setShowSeasonObjToast)
    ZORV_FLY_PROPERTY(bool, showMainMenuToast, setShowMainMenuToast)
    ZORV_FLY_PROPERTY(QString, mainMenuToastText, setMainMenuToastText)

public:
    // Delays of the content update's news toasts after the import, spaced so that with the popups'
    // 3 s life they never overlap.
    static constexpr int kNewCardsAfterMs = 1000;
    static constexpr int kNewSbcsAfterMs = 6500;
    static constexpr int kNewObjectivesAfterMs = 11000;
    static constexpr int kNewEvolutionsAfterMs = 15500;
    static constexpr int kMainMenuToastAfterMs = 500;

    // The queue `engine`'s screens show (see of), which QML writes to.
    static OnTheFlyObservable* create(QQmlEngine* engine, QJSEngine*);
    // The queue the screens of the engine that made `screenObject` (or its nearest parent) show:
    // its services' one (the game's, which its modes post to), else a quiet one of that engine's
    // own, or, outside every engine, the process's.
    static const OnTheFlyObservable& of(const QObject* screenObject);
    static const OnTheFlyObservable& unwired(const QObject* screenObject);

    // `scheduler` null: the UI thread's timers.
    // No default constructor: the QML engine would prefer one to create(), and the screens would
    // then show a queue nothing raises.
    explicit OnTheFlyObservable(Scheduler* scheduler, QObject* parent = nullptr);
    ~OnTheFlyObservable() override;

    void enqueueAchievementToast(const ToastAchievement& achievement) const;
    // While held, no achievement goes up: a walkout holds them until its card is revealed.
    Q_INVOKABLE void holdAchievements(bool held) const { m_achievements.setHeld(held); }
    bool achievementsHeld() const { return m_achievements.held(); }
    void showAchievementToast(const ToastAchievement& achievement) const;
    void enqueueSeasonObjectiveToast(const ToastObjectiveInfo& info) const;
    void showSeasonObjectiveToast(const ToastObjectiveInfo& info) const;
    Q_INVOKABLE void enqueueAchievement(const QString& nameKey, const QString& imageResId) const;
    Q_INVOKABLE void enqueueSeasonObjective(const QString& name, const QString& icon,
                                            const QString& text) const;

    // After a downloaded package was imported: each kind with entries gets its first three entries
    // (fewer leave the later places as they were) and its flag goes up at its own delay.
    void announceContent(const QList<ToastCard>& cards, const QList<ToastCard>& sbcs,
                         const QList<ToastCard>& objectives, bool newEvolutions) const;
    // A short message of the main tabs, shown 0.5 s later.
    Q_INVOKABLE void showMainMenuMessage(const QString& text) const;

    // The downloaded-content check the game hands its toasts; its completion gets "upgrade",
    // "upToDate", "error" or "cardsUpdating".
    using ContentCheck = std::function<void(std::function<void(const QString& status)> done)>;
    void setContentCheck(ContentCheck check) { m_contentCheck = std::move(check); }
    // Starts a check (the update dialog's button); contentCheckFinished follows, "error" when no
    // check is installed.
    Q_INVOKABLE void checkForContent() const;

    bool inProgress() const { return m_achievements.inProgress(); }
    bool seasonObjectivesInProgress() const { return m_objectives.inProgress(); }

Q_SIGNALS:
    void requestSentChanged() const;
    void showingTopToastChanged() const;
    void showingTopSBCToastChanged() const;
    void showingTopObjsToastChanged() const;
    void showingEvoToastChanged() const;
    void card1Changed() const;
    void card2Changed() const;
    void card3Changed() const;
    void sbcCard1Changed() const;
    void sbcCard2Changed() const;
    void sbcCard3Changed() const;
    void objCard1Changed() const;
    void objCard2Changed() const;
    void objCard3Changed() const;
    void currentAchievementChanged() const;
    void showAchievmentToastChanged() const;
    void currentObjectiveChanged() const;
    void showSeasonObjToastChanged() const;
    void showMainMenuToastChanged() const;
    void mainMenuToastTextChanged() const;
    void contentCheckFinished(const QString& status) const;

private:
    std::unique_ptr<Scheduler> m_ownScheduler;
    Scheduler& m_scheduler;
    ContentCheck m_contentCheck;
    mutable ToastQueue<ToastAchievement> m_achievements;
    mutable ToastQueue<ToastObjectiveInfo> m_objectives;
};

#undef ZORV_FLY_PROPERTY

} // namespace zorv::ui
