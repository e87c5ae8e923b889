/*
 * Checks how one match session passes on its events when they arrive in either order or more than
 * once. The session holds a result until a handler is there, starts the match a single time, and
 * owns the listeners and the response document. Plain counters in the callbacks stand in for
 * screen and backend, so a repeated delivery, removal or deletion shows as a wrong number.
 */
#include "draftmaster/draftmatchservice.h"

#include <gtest/gtest.h>

namespace zorv::draftmaster {
namespace {

FinishMatchInfo record(std::int64_t overall) {
    FinishMatchInfo info;
    info.myOverall = overall;
    info.opponentOverall = 70;
    return info;
}

TEST(DraftMatchService, TheResultReachesTheHandlerOnceInEitherOrder) {
    for (const bool recordFirst : {true, false}) {
        DraftMatchService session;
        std::vector<std::int64_t> delivered;
        const auto handler = [&](const FinishMatchInfo& info) { delivered.push_back(*info.myOverall); };
        if (recordFirst) {
            session.setFinishMatchInfo(record(80));
            EXPECT_TRUE(delivered.empty()) << "no handler yet: the record waits";
            session.setOpponentSquadCallBack(handler);
        } else {
            session.setOpponentSquadCallBack(handler);
            session.setFinishMatchInfo(record(80));
        }
        // A second record, and a handler registered after delivery, change nothing.
        session.setFinishMatchInfo(record(90));
        // Counts separately from the first handler, so a second delivery is noticed whichever
        // handler gets it.
        int late = 0;
        session.setOpponentSquadCallBack([&](const FinishMatchInfo&) { ++late; });
        EXPECT_EQ(delivered, std::vector<std::int64_t>{80}) << "record first: " << recordFirst;
        EXPECT_EQ(late, 0);
    }
}

TEST(DraftMatchService, TheStartIsHandedOverOnce) {
    auto callback = std::make_shared<StartGameCallBackImpl>();
    int starts = 0;
    QString formation;
    callback->onStartMatchFunc = [&](const DraftMasterPlayer&, const QString& f,
                                     const draft::OneDraftDrawer&) {
        ++starts;
        formation = f;
    };
    DraftMatchService session;
    session.setResponse(ResponseRef{"r1", {}}, callback);
    // The formation and seed here differ from those of the real opponent below, so a value kept
    // from this call would show up in the checks.
    session.setOpponent(std::nullopt, "4-4-2", 3);
    EXPECT_FALSE(session.formation()) << "no opponent: nothing is taken";
    session.setOpponent(DraftMasterPlayer{QString("u2"), QString("Bo"), 0, 1, 1500}, "4-3-3", 7);
    session.setOneDraftDrawer({});
    session.startMatch();
    session.startMatch();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(formation, "4-3-3");
    EXPECT_EQ(session.seed(), 7);
}

TEST(DraftMatchService, StoppingRemovesTheListenersAndDeletesTheResponseOnce) {
    int removed = 0, deleted = 0;
    {
        DraftMatchService session;
        // The second field is the action that deletes the response document; here it only counts
        // its calls.
        session.setResponse(ResponseRef{"r1", [&] { ++deleted; }}, nullptr);
        session.setResponseRegistration(ListenerHandle([&] { ++removed; }));
        session.setMatchListenerRegistration(ListenerHandle([&] { ++removed; }));
        EXPECT_TRUE(session.isWaitingForResponse());
        session.stopListeners();
        EXPECT_FALSE(session.isWaitingForResponse());
        EXPECT_FALSE(session.listening());
        session.stopListeners();
    }
    // Read after the session is gone, so the counts also prove that neither the second stop nor
    // the destructor repeats the work.
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(deleted, 1);

    // A session dropped without a stop does not leave its listeners behind.
    removed = 0;
    {
        // The temporary session ends with this statement, so its destruction alone must remove the
        // listener.
        DraftMatchService().setMatchListenerRegistration(ListenerHandle([&] { ++removed; }));
    }
    EXPECT_EQ(removed, 1);
}

} // namespace
} // namespace zorv::draftmaster
