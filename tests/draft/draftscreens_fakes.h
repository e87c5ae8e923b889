/*
 * Gives QML two QObjects whose properties and invokable methods the draft views bind to and call,
 * with public members that a test sets beforehand and reads afterwards. The session fake writes
 * its picks into the real squad model it is handed, so the pitch reacts as usual, while its score
 * and finish ignore that squad. The match fake holds plain state that a test moves along by hand.
 * Assigning a member from C++ notifies nobody, so changed() has to be emitted afterwards for
 * bindings to update.
 */
#pragma once

// Stand-ins for the draft session and the draft match model: the screens call them by name, so
// these record what the screens asked for and answer from small fixed data.

#include "cards/carddao.h"
#include "squad/managers.h"
#include "squad/qml/squadmodel.h"
#include "squad/squadbuilder.h"
#include "squad/squadcontext.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace zorv::draft::test {

class FakeDraftSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool started MEMBER started NOTIFY changed)
    Q_PROPERTY(bool finished MEMBER finishedFlag NOTIFY changed)

public:
    // Five options of every slot and five captains, taken from the catalogue in order.
    explicit FakeDraftSession(std::vector<qint64> cardIds)
        : ids(std::move(cardIds)) {}

    Q_INVOKABLE QStringList drawFormations() { return {"4-4-2", "4-3-3", "3-5-2", "4-2-3-1", "5-3-2"}; }
    // Changes the real squad's formation and records the name, but sets started without emitting
    // changed(), so a binding on started is not refreshed by this call.
    Q_INVOKABLE void chooseFormation(zorv::squad::SquadModel* squad, const QString& formation) {
        chosenFormations << formation;
        squad->changeFormation(formation);
        started = true;
    }
    Q_INVOKABLE void startDraft(const QString& formation, bool newDraft) {
        // Joins both arguments into one entry, so a new draft in 4-3-3 is recorded as "4-3-3/1"
        // and a test can compare a single string.
        startedWith << QStringLiteral("%1/%2").arg(formation).arg(newDraft);
        started = true;
    }
    // Captains are the same five ids as the options of slot 0.
    Q_INVOKABLE QVariantList captainIds() { return options(0); }
    // The option's index doubles as its slot: captain 2 belongs in slot 2.
    Q_INVOKABLE int captainPosition(int index) { return index; }
    Q_INVOKABLE QVariantList optionIds(int slot) { return options(slot); }
    Q_INVOKABLE QVariantList managers() {
        QVariantList out;
        for (const auto& m : squad::ManagersDao::allManagers()) {
            out << QVariantMap{{"id", static_cast<qint64>(m->id())},
                               {"name", m->name()},
                               {"nationId", static_cast<qint64>(m->nationId())},
                               {"leagueId", static_cast<qint64>(m->leagueId())},
                               {"cardType", "RARE_GOLD"}};
            // Checked after the append, so the list stops at five entries, or sooner if there are
            // fewer managers.
            if (out.size() == 5) break;
        }
        return out;
    }
    Q_INVOKABLE bool pick(zorv::squad::SquadModel* squad, int slot, qint64 cardId) {
        // Counts attempts, including those that return false because the card is unknown or the
        // squad refuses it. The id is not compared with the options offered for the slot.
        ++picks;
        const auto card = squad::SquadContext::of(squad).cardDao->cardLookup(cardId);
        return card && squad->squad()->setCard(slot, *card);
    }
    Q_INVOKABLE bool pickManager(zorv::squad::SquadModel* squad, qint64 managerId) {
        squad->squad()->setManager(squad::ManagersDao::findManager(managerId));
        return true;
    }
    Q_INVOKABLE int score(zorv::squad::SquadModel*) const { return scoreValue; }
    Q_INVOKABLE bool finish(zorv::squad::SquadModel*) {
        // Counts every call without looking at finishedFlag, so a view that finishes twice shows
        // up as 2.
        ++finishes;
        finishedFlag = true;
        Q_EMIT changed();
        return true;
    }

    QVariantList options(int slot) const {
        QVariantList out;
        // Each slot takes the next five ids and wraps at the end of the list. With 200 ids slot 3
        // gets indices 15 to 19; with 7 ids slot 1 gets 5, 6, 0, 1, 2. The list must not be empty,
        // since its size is the divisor.
        for (int i = 0; i < 5; ++i)
            out << ids[static_cast<std::size_t>((slot * 5 + i) % static_cast<int>(ids.size()))];
        return out;
    }

    std::vector<qint64> ids;
    bool started = false;
    bool finishedFlag = false;
    QStringList chosenFormations;
    QStringList startedWith;
    int picks = 0;
    int finishes = 0;
    int scoreValue = 0;

Q_SIGNALS:
    void changed();
};

// All properties share one changed() signal, so a test can assign several members and then emit
// once, and the view's bindings see them together.
class FakeMatchModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int draftState MEMBER draftState NOTIFY changed)
    Q_PROPERTY(bool canPlayBotMatch MEMBER canPlayBotMatch NOTIFY changed)
    Q_PROPERTY(bool canPlayOnlineMatch MEMBER canPlayOnlineMatch NOTIFY changed)
    Q_PROPERTY(int wins MEMBER wins NOTIFY changed)
    Q_PROPERTY(int matchesPlayed MEMBER matchesPlayed NOTIFY changed)
    Q_PROPERTY(QVariantList scoreSlots MEMBER scoreSlots NOTIFY changed)
    Q_PROPERTY(QVariantList prizeItems MEMBER prizeItems NOTIFY changed)
    Q_PROPERTY(bool connecting MEMBER connecting NOTIFY changed)
    Q_PROPERTY(QString connectingMessage MEMBER connectingMessage NOTIFY changed)
    Q_PROPERTY(bool showError MEMBER showError NOTIFY changed)
    Q_PROPERTY(bool hasError MEMBER hasError NOTIFY changed)
    Q_PROPERTY(QString titleError MEMBER titleError NOTIFY changed)
    Q_PROPERTY(QString error MEMBER error NOTIFY changed)
    Q_PROPERTY(bool shouldUpgradeApp MEMBER shouldUpgradeApp NOTIFY changed)
    Q_PROPERTY(bool shoudUpgradeModalActive MEMBER shoudUpgradeModalActive NOTIFY changed)
    Q_PROPERTY(bool matchStart MEMBER matchStart NOTIFY changed)
    Q_PROPERTY(QObject* matchSetup MEMBER matchSetup NOTIFY changed)
    Q_PROPERTY(bool showAdOnLeave MEMBER showAdOnLeave NOTIFY changed)

public:
    Q_INVOKABLE bool playBotMatch() {
        ++botMatches;
        return true;
    }
    Q_INVOKABLE void startOnlineMatch() {
        // The search never ends by itself: connecting stays true until cancelSearch() or a test
        // clears it.
        connecting = true;
        Q_EMIT changed();
    }
    Q_INVOKABLE void cancelSearch() {
        ++cancels;
        connecting = false;
        Q_EMIT changed();
    }
    Q_INVOKABLE void leave() {
        ++leaves;
        // Cancelling only while connecting lets a test tell a plain exit (leaves 1, cancels 0)
        // from one that stopped a search (both 1).
        if (connecting) cancelSearch();
    }
    Q_INVOKABLE bool collectPrizes() {
        ++collects;
        // Moves to 4 from whatever state it was in; the screen tests use 2 for a run with matches
        // left and 3 for an ended one whose reward can be collected.
        draftState = 4;
        Q_EMIT changed();
        return true;
    }

    int draftState = 2;
    bool canPlayBotMatch = true;
    bool canPlayOnlineMatch = true;
    int wins = 0;
    int matchesPlayed = 0;
    // One entry per place on the ladder, indexed by number of wins; an invalid QVariant means no
    // result there. Tests fill places 1 to 4 with goals1 and goals2, plus penalty1 and penalty2
    // after a shoot-out.
    QVariantList scoreSlots{QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
    QVariantList prizeItems;
    bool connecting = false;
    QString connectingMessage;
    bool showError = false;
    bool hasError = false;
    QString titleError;
    QString error;
    bool shouldUpgradeApp = false;
    bool shoudUpgradeModalActive = false;
    bool matchStart = false;
    QObject* matchSetup = nullptr;
    bool showAdOnLeave = false;
    int botMatches = 0;
    int cancels = 0;
    int leaves = 0;
    int collects = 0;

Q_SIGNALS:
    void changed();
};

} // namespace zorv::draft::test
