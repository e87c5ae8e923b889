#include "seasons/views/seasonscreenstore.h"

#include "base/fatal.h"

namespace zorv::seasons {

namespace {
std::shared_ptr<SeasonScreenStore>& installedStore() {
    static std::shared_ptr<SeasonScreenStore> store;
    return store;
}
} // namespace

QVariantMap SeasonRewardShow::toMap() const {
    return {{QStringLiteral("kind"), kind},
            {QStringLiteral("title"), title},
            {QStringLiteral("image"), image},
            {QStringLiteral("cardId"), cardId},
            {QStringLiteral("amount"), amount}};
}

SeasonRewardShow SeasonRewardShow::xpReward(qint64 xp) {
    SeasonRewardShow r;
    r.kind = QStringLiteral("xp");
    r.title = QString::number(xp);
    r.amount = xp;
    return r;
}

void SeasonScreens::install(std::shared_ptr<SeasonScreenStore> store) { installedStore() = std::move(store); }

bool SeasonScreens::installed() { return installedStore() != nullptr; }

SeasonScreenStore& SeasonScreens::store() {
    if (!installedStore()) base::fatalStop("The season screens have no store installed");
    return *installedStore();
}

} // namespace zorv::seasons
