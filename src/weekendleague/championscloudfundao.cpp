/*
 * Sends the league's calls to the backend and turns each JSON answer into a typed result. Each
 * method builds a payload and hands it to one helper, which signs in first and then calls the
 * named function. A failed sign-in and a failed call reach the method's callback alike, as an
 * empty answer. The callbacks do not capture the object itself, so an answer may arrive after it
 * is gone.
 */
#include "weekendleague/championscloudfundao.h"
#include "weekendleague/championslog.h"

#include "backend/payloadreader.h"

#include <QDebug>

namespace zorv::weekendleague {

namespace {
// Every function of the league asks who calls: the call goes out once this client has signed in
// (a client made for one call has not), and a failed sign-in answers nothing, as a failed call.
void signedCall(const std::shared_ptr<online::OnlineCloud>& cloud, const QString& name, Json payload,
                online::OnlineCloud::Answer done) {
    // The lambda holds its own reference to the client, since the caller's may be gone when the
    // sign-in answers. It is mutable so that `done` can be moved on into the call, which makes it
    // good for one answer only.
    cloud->signIn([cloud, name, payload = std::move(payload),
                   done = std::move(done)](const std::optional<QString>& uid) mutable {
        if (!uid) {
            qCInfo(lc::weekendleague).noquote() << name << "not sent: not signed in";
            // The same empty answer as a failed call, so callers need one branch for both; only
            // this log line tells them apart.
            return done(std::nullopt);
        }
        cloud->call(name, payload, std::move(done));
    });
}
} // namespace

void ChampionsCloudFunDao::addToQueue(
    const ChampQueuePlayer& player, const QString& requestId,
    std::function<void(std::optional<ChampAddToQueueResponse>)> done) const {
    Json payload = player.toPayload();
    // The id travels beside the player's own fields, at the top level of the payload. The caller
    // chooses it and must pass the same one again when repeating a request.
    payload["requestId"] = requestId.toStdString();
    signedCall(m_cloud, QStringLiteral("addToQueueChampions"), std::move(payload),
               [done = std::move(done)](const std::optional<Json>& answer) {
                   if (!answer) {
                       qCInfo(lc::weekendleague) << "callAddToQueue unsuccessful:";
                       return done(std::nullopt);
                   }
                   auto decoded = ChampAddToQueueResponse::decode(*answer);
                   // An answer that does not decode is logged but still completes the call, with
                   // an empty result like a failure. The caller is not left waiting.
                   if (!decoded) qCInfo(lc::weekendleague) << "callAddToQueue: the answer does not decode";
                   done(decoded);
               });
}

void ChampionsCloudFunDao::cancelAddToQueue(std::int64_t rand, const QString& responseKey,
                                            std::function<void(bool)> done) const {
    signedCall(m_cloud, QStringLiteral("cancelAddToQueueChampions"),
               Json{{"rand", rand}, {"responseKey", responseKey.toStdString()}},
               [done = std::move(done)](const std::optional<Json>& answer) {
                   if (!answer) {
                       qCInfo(lc::weekendleague) << "cancelAddToQueueChampions unsuccessful:"
                                                 << "Cancel add to query failed";
                       // The callback is optional here, as the header defaults it to an empty
                       // function, and calling an empty std::function throws. The other methods
                       // call theirs unchecked and need a real one.
                       if (done) done(false);
                       return;
                   }
                   const auto res =
                       backend::PayloadReader(*answer, {.wrongTypeIsAbsent = true}).maybeInteger("res");
                   // Only a non-zero integer counts as cancelled: "res" of 1 gives true, while 0,
                   // a missing "res" or one of the wrong type gives false. The caller gets the
                   // same false when the call failed.
                   const bool cancelled = res && *res != 0;
                   qCInfo(lc::weekendleague)
                       << (cancelled ? "Cancel add to query ok" : "Cancel add to query false");
                   if (done) done(cancelled);
               });
}

void ChampionsCloudFunDao::addSquad(const ChampSquadInfo& info, const QString& requestId,
                                    std::function<void(std::optional<std::int64_t>)> done) const {
    Json payload = info.toPayload();
    payload["requestId"] = requestId.toStdString();
    signedCall(m_cloud, QStringLiteral("addFutChampSquad"), std::move(payload),
               [done = std::move(done)](const std::optional<Json>& answer) {
                   if (!answer) {
                       qCInfo(lc::weekendleague) << "addFutChampSquad unsuccessful:";
                       return done(std::nullopt);
                   }
                   // Three outcomes: a "res" of 7 arrives as 7, an answer without a usable integer
                   // as -1, and a failed call as nothing. Check for the empty optional before
                   // comparing with -1.
                   done(backend::PayloadReader(*answer, {.wrongTypeIsAbsent = true}).integerOr("res", -1));
               });
}

void ChampionsCloudFunDao::finishChampions(const QString& requestId,
                                           std::function<void(std::optional<ChampResponse>)> done) const {
    signedCall(m_cloud, QStringLiteral("finishChampions"), Json{{"requestId", requestId.toStdString()}},
               [done = std::move(done)](const std::optional<Json>& answer) {
                   if (!answer) {
                       qCInfo(lc::weekendleague) << "finishChampions unsuccessful: ";
                       return done(std::nullopt);
                   }
                   // A decode that yields nothing looks to the caller just like a failed call, so
                   // an empty result does not prove that the server did not act.
                   done(ChampResponse::decode(*answer));
               });
}

void ChampionsCloudFunDao::getTop100(bool today,
                                     std::function<void(std::optional<Top100Response>)> done) const {
    // The flag is the whole payload; no request id goes with it, unlike the calls that queue, add
    // a squad or finish.
    signedCall(m_cloud, QStringLiteral("champGetTop100"), Json{{"today", today}},
               [done = std::move(done)](const std::optional<Json>& answer) {
                   if (!answer) {
                       qCInfo(lc::weekendleague) << "champGetTop100 unsuccessful:";
                       return done(std::nullopt);
                   }
                   done(Top100Response::decode(*answer));
               });
}

} // namespace zorv::weekendleague
