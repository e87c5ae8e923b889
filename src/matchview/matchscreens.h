#pragma once

#include "matchview/matchobservableobject.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zorv::cards {
class CardDao;
}
namespace zorv::squad {
class FormationDao;
class SquadBuilder;
class SquadContext;
} // namespace zorv::squad

namespace zorv::matchview {

class MatchViewContext;

// Builds matches for the screens that have no mode of their own yet: a friendly between two
// squads drawn from the catalogue, and a live cup tie that has to be decided.
class MatchFactory : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    // Made in C++ rather than by the engine: the context to use (null: the one the engine finds).
    void setContext(const MatchViewContext* context) { m_context = context; }
    const MatchViewContext& context() const;
    // A replayed friendly; the same seed gives the same squads and the same match.
    Q_INVOKABLE zorv::matchview::MatchSetup* friendlyTestMatch(int seed);
    // A live knock-out match (no draw) played with the default cup.
    Q_INVOKABLE zorv::matchview::MatchSetup* liveCupMatch(int seed);

    static std::shared_ptr<squad::SquadBuilder> catalogueSquad(const squad::FormationDao& formations,
                                                               const cards::CardDao& cardDao,
                                                               const QString& formation, int offset);
    // Two catalogue squads over `squads`' formations and catalogue; null without them.
    static std::shared_ptr<match::MatchSimulation> catalogueSimulation(int seed,
                                                                       const squad::SquadContext& squads);

private:
    const MatchViewContext* m_context = nullptr;
};

// The finish of a won match pays its pack: stored once when the match ends, then the dialog is
// shown; closing it only hides it.
class MatchRewardGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::matchview::MatchObservableObject* match READ match WRITE setMatch NOTIFY matchChanged)
    Q_PROPERTY(bool win MEMBER m_win NOTIFY matchChanged)
    Q_PROPERTY(QString packCode MEMBER m_packCode NOTIFY matchChanged)
    Q_PROPERTY(bool showReward READ showReward WRITE setShowReward NOTIFY showRewardChanged)
    Q_PROPERTY(bool stored READ stored NOTIFY showRewardChanged)
    // The pack as the reward dialog shows it: its picture above its name.
    Q_PROPERTY(QVariantMap rewardView READ rewardView NOTIFY matchChanged)
public:
    using QObject::QObject;
    // Made in C++ rather than by the engine: the context to use (null: the one the engine finds).
    void setContext(const MatchViewContext* context) { m_context = context; }
    MatchObservableObject* match() const { return m_match; }
    void setMatch(MatchObservableObject* match);
    bool showReward() const { return m_showReward; }
    void setShowReward(bool show);
    bool stored() const { return m_stored; }
    QVariantMap rewardView() const;
    // The finish of the match: stores the pack of a win (once) and raises the dialog.
    Q_INVOKABLE void matchEnded();
Q_SIGNALS:
    void matchChanged();
    void showRewardChanged();

private:
    const MatchViewContext* m_context = nullptr;
    QPointer<MatchObservableObject> m_match;
    bool m_win = false;
    QString m_packCode = QStringLiteral("club");
    bool m_showReward = false;
    bool m_stored = false;
};

// What the start screen does when it leaves: an advert when one is due, else perhaps the review
// prompt for a player who won and has opened more than a hundred packs.
class ShowMatchActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    // Made in C++ rather than by the engine: the context to use (null: the one the engine finds).
    void setContext(const MatchViewContext* context) { m_context = context; }
    // Offers the interstitial when the mode asked for one (`offerAd`), then, with no advert shown,
    // a won match may ask for a review. Returns whether the review prompt was asked for.
    Q_INVOKABLE bool screenDisappeared(bool won, bool offerAd = true);

private:
    const MatchViewContext* m_context = nullptr;
};

} // namespace zorv::matchview
