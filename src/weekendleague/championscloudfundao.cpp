#include "weekendleague/championscloudfundao.h"
#include "weekendleague/championslog.h"

#include <QDebug>

namespace zorv::weekendleague {

void ChampionsCloudFunDao::addToQueue(
    const ChampQueuePlayer& player, const QString& requestId,
    std::function<void(std::optional<ChampAddToQueueResponse>)> done) const {
    Json payload = player.toPayload();
    payload["requestId"] = requestId.toStdString();
    m_cloud->call(QStringLiteral("addToQueueChampions"), payload,
                  [done = std::move(done)](const std::optional<Json>& answer) {
                      if (!answer) {
                          qCInfo(lc::weekendleague) << "callAddToQueue unsuccessful:";
                          return done(std::nullopt);
                      }
                      auto decoded = ChampAddToQueueResponse::decode(*answer);
                      if (!decoded) qCInfo(lc::weekendleague) << "callAddToQueue: the answer does not decode";
                      done(decoded);
                  });
}

void ChampionsCloudFunDao::cancelAddToQueue(std::int64_t rand, const QString& responseKey,
                                            std::function<void(bool)> done) const {
    auto cloud = m_cloud;
    cloud->signIn([cloud, rand, responseKey, done = std::move(done)](const std::optional<QString>& uid) {
        if (!uid) {
            qCInfo(lc::weekendleague) << "Cancel add to query failed: not signed in";
            if (done) done(false);
            return;
        }
        cloud->call(QStringLiteral("cancelAddToQueueChampions"),
                    Json{{"rand", rand}, {"responseKey", responseKey.toStdString()}},
                    [done](const std::optional<Json>& answer) {
                        if (!answer) {
                            qCInfo(lc::weekendleague) << "cancelAddToQueueChampions unsuccessful:"
                                                      << "Cancel add to query failed";
                            if (done) done(false);
                            return;
                        }
                        const auto res = answer->find("res");
                        const bool cancelled =
                            res != answer->end() && res->is_number_integer() && res->get<std::int64_t>() != 0;
                        qCInfo(lc::weekendleague)
                            << (cancelled ? "Cancel add to query ok" : "Cancel add to query false");
                        if (done) done(cancelled);
                    });
    });
}

void ChampionsCloudFunDao::addSquad(const ChampSquadInfo& info, const QString& requestId,
                                    std::function<void(std::optional<std::int64_t>)> done) const {
    auto cloud = m_cloud;
    Json payload = info.toPayload();
    payload["requestId"] = requestId.toStdString();
    cloud->signIn([cloud, payload, done = std::move(done)](const std::optional<QString>& uid) {
        if (!uid) return done(std::nullopt);
        cloud->call(QStringLiteral("addFutChampSquad"), payload, [done](const std::optional<Json>& answer) {
            if (!answer) {
                qCInfo(lc::weekendleague) << "addFutChampSquad unsuccessful:";
                return done(std::nullopt);
            }
            const auto res = answer->find("res");
            done(res != answer->end() && res->is_number_integer() ? res->get<std::int64_t>() : -1);
        });
    });
}

void ChampionsCloudFunDao::finishChampions(const QString& requestId,
                                           std::function<void(std::optional<ChampResponse>)> done) const {
    m_cloud->call(QStringLiteral("finishChampions"), Json{{"requestId", requestId.toStdString()}},
                  [done = std::move(done)](const std::optional<Json>& answer) {
                      if (!answer) {
                          qCInfo(lc::weekendleague) << "finishChampions unsuccessful: ";
                          return done(std::nullopt);
                      }
                      done(ChampResponse::decode(*answer));
                  });
}

void ChampionsCloudFunDao::getTop100(bool today,
                                     std::function<void(std::optional<Top100Response>)> done) const {
    auto cloud = m_cloud;
    cloud->signIn([cloud, today, done = std::move(done)](const std::optional<QString>& uid) {
        if (!uid) return done(std::nullopt);
        cloud->call(QStringLiteral("champGetTop100"), Json{{"today", today}},
                    [done](const std::optional<Json>& answer) {
                        if (!answer) {
                            qCInfo(lc::weekendleague) << "champGetTop100 unsuccessful:";
                            return done(std::nullopt);
                        }
                        done(Top100Response::decode(*answer));
                    });
    });
}

} // namespace zorv::weekendleague
