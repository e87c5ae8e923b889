/*
 * Sends the camp's requests to the server and carries accepted results into the local tables,
 * cards and groups. Each request signs in first and calls its function only once that succeeded;
 * the answer is reduced to a result code, for the list also to decoded entries, and handed to the
 * completion. The merge, bind and claim functions do not call the server: they work on a list,
 * start or claim the caller already has. They meet in the progress table, where a row ties a group
 * to an inventory card; without that row a group is not shown as started.
 */
#include "evolutions/evolutioncamp.h"

#include "backend/payloadreader.h"
#include "base/logging.h"
#include "cloud/authenticationmanager.h"
#include "cloud/backendapphelpers.h"
#include "cloud/gamekithelper.h"
#include "evolutions/campfunctions.h"

#include <QDebug>

namespace zorv::evolutions {

using nlohmann::json;

namespace {
class CloudCampTransport final : public CampTransport {
public:
    bool playerIdentified() override { return cloud::GameKitHelper::isLocalPlayerIdentified(); }
    void signIn(SignedIn done) override {
        // Only the success flag is passed on; the optional text that comes with it is dropped.
        cloud::AuthenticationManager::sharedInstance().signInSimulation(
            [done = std::move(done)](bool success, const std::optional<QString>&) { done(success); });
    }
    void call(const QString& name, const json& payload, Answer done) override {
        cloud::FirestoreSecondSimulationAppHelper::shared().cloudFunctionExecutor().call(name, payload,
                                                                                         std::move(done));
    }
};

// The answer's "res"; nothing, logged under the function's name, when missing or sent wrong.
std::optional<std::int64_t> resultCode(const json& answer, const char* function) {
    backend::PayloadReader in(answer);
    // A "res" that is missing or of the wrong kind leaves the reader not ok, so the code is
    // returned only after that test.
    const auto res = in.integer("res");
    if (in.ok()) return res;
    qCInfo(lc::evolutions).noquote() << function << "answer refused:" << QString::fromStdString(in.fault());
    return std::nullopt;
}
} // namespace

std::shared_ptr<CampTransport> cloudCampTransport() {
    return std::make_shared<CloudCampTransport>();
}

void registerCampFunctions(backend::Backend& backend, const EvolutionsManager& manager) {
    evolutions::campserver::registerFunctions(backend, campLevelMinutes(manager));
}

void EvolutionCampFunDao::callForCode(const QString& name, json payload, const char* failureLine,
                                      CodeDone done) {
    // The callbacks hold their own reference to the transport and do not capture this object, so
    // it may be destroyed while a request is still running.
    auto transport = m_transport;
    // The failure line is kept as a bare pointer until the answer arrives, so callers must pass
    // text that lives that long, such as the string literals used below.
    transport->signIn(
        [transport, name, payload = std::move(payload), failureLine, done = std::move(done)](bool ok) {
            if (!ok) return done(std::nullopt);
            transport->call(name, payload, [failureLine, done](const std::optional<json>& answer) {
                if (!answer) {
                    qCInfo(lc::evolutions).noquote() << failureLine;
                    return done(std::nullopt);
                }
                // Any code counts as an answer here, including one other than 0; judging it is
                // left to the completion.
                done(resultCode(*answer, failureLine));
            });
        });
}

void EvolutionCampFunDao::startEvolution(std::int64_t groupId, CodeDone done) {
    callForCode(QStringLiteral("evoCampStart"), json{{"groupId", groupId}}, "evoCampStart unsuccessful",
                std::move(done));
}

void EvolutionCampFunDao::claimLevel(std::int64_t groupId, bool withSpeedUp, CodeDone done) {
    callForCode(QStringLiteral("evoCampClaimLevel"), json{{"groupId", groupId}, {"withSpeedUp", withSpeedUp}},
                "claimLevel unsuccessful", std::move(done));
}

void EvolutionCampFunDao::getCampList(ListDone done) {
    auto transport = m_transport;
    // The completion tells three outcomes apart by its two optionals: no code means no usable
    // answer, a code without a list means the server refused, and code 0 comes with the outer list
    // optional set.
    transport->signIn([transport, done = std::move(done)](bool ok) {
        if (!ok) return done(std::nullopt, std::nullopt);
        transport->call(QStringLiteral("evoCampGetList"), json::object(),
                        [done](const std::optional<json>& answer) {
                            if (!answer) {
                                qCInfo(lc::evolutions).noquote() << "evoCampGetList unsuccessful";
                                return done(std::nullopt, std::nullopt);
                            }
                            const auto code = resultCode(*answer, "evoCampGetList");
                            if (!code) return done(std::nullopt, std::nullopt);
                            // A refusal keeps its code: an answer with "res" 3 completes with 3
                            // and no list, and its "groups" is not looked at.
                            if (*code != 0) return done(code, std::nullopt);
                            const auto groups = answer->find("groups");
                            // Code 0 without "groups" is still a good answer. The typed empty
                            // optional sets the outer optional and leaves the inner one empty,
                            // which a plain nullopt would not do.
                            if (groups == answer->end() || groups->is_null())
                                return done(0, std::optional<std::vector<CampEvoOnListData>>{});
                            bool good = groups->is_array();
                            std::vector<CampEvoOnListData> list;
                            if (good)
                                for (const auto& entry : *groups) {
                                    // Each field is read only when present; one sent wrong fails the list.
                                    backend::PayloadReader in(entry);
                                    const CampEvoOnListData item{.seconds = in.maybeInteger("seconds"),
                                                                 .lvl = in.maybeInteger("lvl"),
                                                                 .groupId = in.maybeInteger("groupId")};
                                    // One bad entry refuses the whole list, so a caller does not
                                    // get part of it: with three entries and a text as "lvl" in
                                    // the second, nothing is delivered.
                                    good = entry.is_object() && in.ok();
                                    if (!good) break;
                                    list.push_back(item);
                                }
                            if (!good) {
                                // The reply is not logged whole: it is the server's, not ours to print.
                                qWarning().noquote() << "evoCampGetList error: the list did not decode";
                                return done(std::nullopt, std::nullopt);
                            }
                            done(0, std::optional<std::vector<CampEvoOnListData>>(std::move(list)));
                        });
    });
}

std::map<std::int64_t, CampEvoInfo> mergeCampList(const EvolutionsManager& manager,
                                                  const std::vector<CampEvoOnListData>& server,
                                                  EvolutionsProgressDao& progressDao,
                                                  EvolutionsSpeedUpDao& speedUps,
                                                  const OwnedCardLookup& ownedCard) {
    std::map<std::int64_t, CampEvoInfo> out;
    const auto marks = speedUps.loadAll();
    const auto progress = progressDao.loadAll();
    // Every camp group of the catalogue starts out as not started, so groups the server does not
    // list still appear.
    for (const auto& [id, group] : manager.items)
        if (group->trainingCamp) out[id] = CampEvoInfo{id, 0, 0, false, false};
    for (const auto& entry : server) {
        // An entry without a group id, without a local row or with a card no longer owned is
        // passed over; a catalogue group then keeps its not started state.
        if (!entry.groupId) continue;
        const auto* row = progress.find(*entry.groupId);
        if (!row || !ownedCard(row->inventoryCardId)) continue;
        CampEvoInfo info;
        info.groupId = *entry.groupId;
        // A level or time the server left out counts as 0.
        info.lvl = entry.lvl.value_or(0);
        info.seconds = entry.seconds.value_or(0);
        info.started = true;
        info.speedUp = std::find(marks.begin(), marks.end(), *entry.groupId) != marks.end();
        // This replaces the entry seeded from the catalogue; if the server lists a group twice,
        // the later entry stands.
        out[*entry.groupId] = info;
        progressDao.setLevelIfPresent(*entry.groupId, info.lvl);
    }
    return out;
}

bool bindCampStart(EvolutionGroup& group, packs::InventoryCard& card, EvolutionsProgressDao& progressDao) {
    // Tested before anything is touched: without an inventory id there is nothing a progress row
    // could point to.
    if (!card.inventoryId) return false;
    // A row left by a card that left the club must not block the new binding.
    progressDao.deleteForGroup(group.id);
    // The card and the group are changed only after the row is stored, so a failed insert does not
    // leave the card marked as evolved.
    if (!progressDao.insertProgress(group.id, *card.inventoryId)) return false;
    card.setEvolved(true);
    // The copy in memory mirrors the new row: bound to this card, with its counters at 0.
    group.evolutionProgress = EvolutionProgress{*card.inventoryId, 0, 0, 0, 0};
    ++group.refreshVersion;
    return true;
}

void applyCampClaim(const EvolutionsManager& manager, std::int64_t groupId,
                    EvolutionsProgressDao& progressDao, EvolutionsSpeedUpDao& speedUps,
                    const OwnedCardLookup& ownedCard) {
    // The level must go up before the rows are loaded below, as both the rebuilt card and the
    // group's progress are taken from that load.
    progressDao.advanceLevel(groupId);
    speedUps.deleteForGroup(groupId);
    const auto rows = progressDao.loadAll();
    const auto* row = rows.find(groupId);
    // Without a row there is no card to rebuild and no progress to show; the speed-up mark is
    // cleared by then in any case.
    if (!row) return;
    if (const auto card = ownedCard(row->inventoryCardId)) {
        // All rows are passed, not just this group's, because the card may have been through other
        // groups too.
        EvolutionUtils::rebuildCard(manager, *card, rows);
        card->setEvolved(true);
    }
    // The group is refreshed even if the card was not found, since its progress comes from the row
    // alone.
    if (const auto group = manager.group(groupId)) {
        group->evolutionProgress = *row;
        ++group->refreshVersion;
    }
}

} // namespace zorv::evolutions
