#pragma once

#include "online/onlinecloud.h"
#include "weekendleague/championsrecords.h"

#include <functional>
#include <memory>
#include <optional>

namespace zorv::weekendleague {

// The league's callable functions on the simulation backend app, each sent once the client has
// signed in (the server answers no anonymous caller). Every completion arrives on the UI thread; a
// failed sign-in or call, an answer that is not an object or one that does not decode delivers
// nothing (and is logged). No call is retried here.
class ChampionsCloudFunDao {
public:
    explicit ChampionsCloudFunDao(std::shared_ptr<online::OnlineCloud> cloud)
        : m_cloud(std::move(cloud)) {}

    // "addToQueueChampions"; `requestId` lets the server answer a repeated request as the first.
    void addToQueue(const ChampQueuePlayer& player, const QString& requestId,
                    std::function<void(std::optional<ChampAddToQueueResponse>)> done) const;
    // "cancelAddToQueueChampions"; true when the server took the entry out.
    void cancelAddToQueue(std::int64_t rand, const QString& responseKey,
                          std::function<void(bool cancelled)> done = {}) const;
    // "addFutChampSquad": the answer's "res" (-1 when it has none), or
    // nothing when the call failed.
    void addSquad(const ChampSquadInfo& info, const QString& requestId,
                  std::function<void(std::optional<std::int64_t> res)> done) const;
    // "finishChampions": the server's final totals.
    void finishChampions(const QString& requestId,
                         std::function<void(std::optional<ChampResponse>)> done) const;
    // "champGetTop100": today's or yesterday's table.
    void getTop100(bool today, std::function<void(std::optional<Top100Response>)> done) const;

    online::OnlineCloud& cloud() const { return *m_cloud; }

private:
    std::shared_ptr<online::OnlineCloud> m_cloud;
};

} // namespace zorv::weekendleague
