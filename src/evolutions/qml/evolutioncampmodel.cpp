#include "evolutions/qml/evolutioncampmodel.h"

#include "base/localization.h"
#include "evolutions/evolutionsruntime.h"
#include "platform/notificationcenter.h"

#include <QPointer>

namespace zorv::evolutions {

namespace {
OwnedCardLookup runtimeLookup() {
    return [](std::int64_t id) { return EvolutionsRuntime::ownedCard(id); };
}
} // namespace

EvolutionCampModel::EvolutionCampModel(QObject* parent)
    : QObject(parent) {
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &EvolutionCampModel::tick);
}

QVariantList EvolutionCampModel::groups() const {
    // Numbers go out as qint64, which the views read as plain numbers.
    QVariantList out;
    auto& manager = EvolutionsRuntime::manager();
    for (auto it = m_list.rbegin(); it != m_list.rend(); ++it) {
        const auto& info = it->second;
        const auto group = manager.group(info.groupId);
        if (!group) continue;
        const auto count = static_cast<std::int64_t>(group->levelCount());
        const auto levelSeconds =
            info.lvl < count ? group->levels()[static_cast<size_t>(info.lvl)].minutes.value_or(0) * 60 : 0;
        const auto credited = info.seconds + (info.speedUp ? levelSeconds / 2 : 0);
        std::int64_t totalSeconds = 0;
        for (const auto& level : group->levels())
            totalSeconds += level.minutes.value_or(0) * 60;
        out << QVariantMap{{"groupId", QVariant::fromValue(static_cast<qint64>(info.groupId))},
                           {"title", group->localizedName()},
                           {"lvl", QVariant::fromValue(static_cast<qint64>(info.lvl))},
                           {"levelCount", QVariant::fromValue(static_cast<qint64>(count))},
                           {"seconds", QVariant::fromValue(static_cast<qint64>(info.seconds))},
                           {"levelSeconds", QVariant::fromValue(static_cast<qint64>(levelSeconds))},
                           {"elapsed", QVariant::fromValue(static_cast<qint64>(credited))},
                           {"totalSeconds", QVariant::fromValue(static_cast<qint64>(totalSeconds))},
                           {"speedUp", info.speedUp},
                           {"started", info.started},
                           {"completed", info.started && info.lvl >= count},
                           {"claimable", info.started && info.lvl < count && credited >= levelSeconds}};
    }
    return out;
}

void EvolutionCampModel::fail(const QString& key, std::optional<std::int64_t> code) {
    m_inProgress = false;
    m_error =
        code ? base::Localization::format(key, {QVariant::fromValue(*code)}) : base::Localization::text(key);
    Q_EMIT changed();
}

bool EvolutionCampModel::beginRequest() {
    m_inProgress = true;
    Q_EMIT changed();
    if (!EvolutionsRuntime::campTransport()->playerIdentified()) {
        platform::NotificationCenter::shared().post(QStringLiteral("PresentAuthenticationViewController"),
                                                    {{QStringLiteral("object"), false}});
        fail(QStringLiteral("not_logged_game_center"));
        return false;
    }
    return true;
}

void EvolutionCampModel::loadCampList() {
    m_timer.stop();
    if (!beginRequest()) return;
    QPointer<EvolutionCampModel> self(this);
    EvolutionCampFunDao dao(EvolutionsRuntime::campTransport());
    qInfo().noquote() << "Retrieve evo progress list";
    dao.getCampList([self](std::optional<std::int64_t> code, auto list) {
        if (!self) return;
        if (!code) return self->fail(QStringLiteral("network_error"));
        if (*code != 0) return self->fail(QStringLiteral("clan_unknown_error"), code);
        EvolutionsProgressDao progress;
        EvolutionsSpeedUpDao speedUps;
        const auto entries = list && *list ? **list : std::vector<CampEvoOnListData>{};
        self->m_list =
            mergeCampList(EvolutionsRuntime::manager(), entries, progress, speedUps, runtimeLookup());
        self->m_error.clear();
        self->m_inProgress = false;
        self->m_timer.start();
        Q_EMIT self->changed();
    });
}

void EvolutionCampModel::start(qint64 groupId, qint64 inventoryId) {
    const auto group = EvolutionsRuntime::manager().group(groupId);
    const auto card = EvolutionsRuntime::ownedCard(inventoryId);
    if (!group || !group->trainingCamp || !card || !group->isEligible(*card)) return;
    if (!beginRequest()) return;
    QPointer<EvolutionCampModel> self(this);
    qInfo().noquote() << "Start evo";
    EvolutionCampFunDao(EvolutionsRuntime::campTransport())
        .startEvolution(groupId, [self, group, card](auto code) {
            if (!self) return;
            if (!code) return self->fail(QStringLiteral("network_error"));
            if (*code != 0) return self->fail(QStringLiteral("clan_unknown_error"), code);
            EvolutionsProgressDao progress;
            bindCampStart(*group, *card, progress);
            self->m_error.clear();
            self->loadCampList();
        });
}

void EvolutionCampModel::speedUp(qint64 groupId) {
    EvolutionsSpeedUpDao().saveSpeedUp(groupId);
    if (auto it = m_list.find(groupId); it != m_list.end()) it->second.speedUp = true;
    Q_EMIT changed();
}

bool EvolutionCampModel::adReady() const {
    const auto& ad = EvolutionsRuntime::rewarded();
    return ad.ready && ad.ready();
}

bool EvolutionCampModel::prepareSpeedUp() {
    if (adReady()) return true;
    qInfo().noquote() << "Ad not ready";
    if (const auto& retry = EvolutionsRuntime::rewarded().retryLoad) retry();
    return adReady();
}

bool EvolutionCampModel::watchAdToSpeedUp(qint64 groupId) {
    const auto it = m_list.find(groupId);
    if (it == m_list.end() || !it->second.started || it->second.speedUp) return false;
    const auto group = EvolutionsRuntime::manager().group(groupId);
    if (!group || it->second.lvl >= static_cast<std::int64_t>(group->levelCount())) return false;
    const auto& ad = EvolutionsRuntime::rewarded();
    if (!ad.show || !prepareSpeedUp()) return false;
    QPointer<EvolutionCampModel> self(this);
    ad.show([self, groupId] {
        // An earned reward is kept even when the screen closed while the advert ran.
        if (self)
            self->speedUp(groupId);
        else
            EvolutionsSpeedUpDao().saveSpeedUp(groupId);
    });
    return true;
}

void EvolutionCampModel::claim(qint64 groupId) {
    const auto it = m_list.find(groupId);
    if (it == m_list.end() || !it->second.started) return;
    const bool withSpeedUp = it->second.speedUp;
    if (!beginRequest()) return;
    QPointer<EvolutionCampModel> self(this);
    qInfo().noquote() << "Claim evo";
    EvolutionCampFunDao(EvolutionsRuntime::campTransport())
        .claimLevel(groupId, withSpeedUp, [self, groupId](auto code) {
            if (!self) return;
            if (!code) return self->fail(QStringLiteral("network_error"));
            if (*code != 0) return self->fail(QStringLiteral("clan_unknown_error"), code);
            EvolutionsProgressDao progress;
            EvolutionsSpeedUpDao speedUps;
            applyCampClaim(EvolutionsRuntime::manager(), groupId, progress, speedUps, runtimeLookup());
            self->m_error.clear();
            Q_EMIT self->levelClaimed(groupId);
            self->loadCampList();
        });
}

void EvolutionCampModel::tick() {
    bool any = false;
    for (auto& [id, info] : m_list)
        if (info.started) {
            ++info.seconds;
            any = true;
        }
    if (any) Q_EMIT changed();
}

} // namespace zorv::evolutions
