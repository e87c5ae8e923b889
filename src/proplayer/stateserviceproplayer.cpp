/*
 * Maps the avatar, inventory, points, experience and shop onto flat entries of a key-value store.
 * Objects keep nothing but an optional store pointer, so each read goes back to the store and
 * instances sharing one see each other's saves. Avatar and inventory travel as packed words from
 * serialize() and back through fromSerialized(), while a shop slot is kept as part type and index
 * and looked up again on reading. Values that belong together go into a single change() call.
 */
#include "proplayer/stateserviceproplayer.h"

#include "base/userdefaults.h"

namespace zorv::proplayer {

namespace {
// These strings are the storage format: renaming one orphans the value already saved under it.
const QString kColors = QStringLiteral("pro_cl");
const QString kParts1 = QStringLiteral("pro_pl1");
const QString kParts2 = QStringLiteral("pro_pl2");
const QString kInfos = QStringLiteral("pro_il");
const QString kPoints = QStringLiteral("pro_ppp");
const QString kXp = QStringLiteral("pro_ppxp");
const QString kInventory1 = QStringLiteral("pro_ipl1");
const QString kInventory2 = QStringLiteral("pro_ipl2");
const QString kFirstRefresh = QStringLiteral("pro_firstRefresh");

// Slots count from 1 in the keys but from 0 in ShopList: array entry 2 is stored under "pro_shop3"
// (index) and "pro_shop3t" (type).
QString shopKey(int i) {
    return QStringLiteral("pro_shop%1").arg(i);
}
QString shopTypeKey(int i) {
    return QStringLiteral("pro_shop%1t").arg(i);
}
} // namespace

base::UserDefaults& StateServiceProPlayer::defaults() const {
    return m_defaults ? *m_defaults : base::UserDefaults::standard();
}

ProPlayerSerialized StateServiceProPlayer::readProPlayerSerialized() const {
    const auto& d = defaults();
    return {d.integer(kColors), d.integer(kParts1), d.integer(kParts2), d.integer(kInfos)};
}

std::shared_ptr<ProPlayer> StateServiceProPlayer::readProPlayer() const {
    return ProPlayer::fromSerialized(readProPlayerSerialized(), nullptr);
}

void StateServiceProPlayer::saveProPlayer(const ProPlayer& player) const {
    const auto w = player.serialize();
    defaults().change({{kColors, base::UserDefaults::Value{qint64(w.colorsLong)}},
                       {kParts1, base::UserDefaults::Value{qint64(w.partsLong1)}},
                       {kParts2, base::UserDefaults::Value{qint64(w.partsLong2)}},
                       {kInfos, base::UserDefaults::Value{qint64(w.infosLong)}}});
}

// The infos word alone decides: zero means no player, whatever the other three words hold.
bool StateServiceProPlayer::isProPlayerMissing() const {
    return defaults().integer(kInfos) == 0;
}

std::int64_t StateServiceProPlayer::getPoints() const {
    return defaults().integer(kPoints);
}
void StateServiceProPlayer::setPoints(std::int64_t value) const {
    defaults().setInteger(kPoints, value);
}
std::int64_t StateServiceProPlayer::getXp() const {
    return defaults().integer(kXp);
}
void StateServiceProPlayer::setXp(std::int64_t value) const {
    defaults().setInteger(kXp, value);
}
// True until storeShop() first writes false; storeRecord() leaves the flag as it is.
bool StateServiceProPlayer::isFirstRefresh() const {
    return defaults().boolean(kFirstRefresh, true);
}

ProPlayerInventorySerialized StateServiceProPlayer::readInventorySerialized() const {
    return {defaults().integer(kInventory1), defaults().integer(kInventory2)};
}

ProPlayerInventory StateServiceProPlayer::readInventory() const {
    return ProPlayerInventory::fromSerialized(readInventorySerialized());
}

void StateServiceProPlayer::saveInventory(const ProPlayerInventory& inventory) const {
    const auto w = inventory.serialize();
    defaults().change({{kInventory1, base::UserDefaults::Value{qint64(w.partsLong1)}},
                       {kInventory2, base::UserDefaults::Value{qint64(w.partsLong2)}}});
}

void StateServiceProPlayer::storeShop(const ShopList& shop) const {
    QList<QPair<QString, std::optional<base::UserDefaults::Value>>> changes;
    // The flag goes into the same change as the slots, so it is cleared together with the first
    // stored shop.
    changes.append({kFirstRefresh, base::UserDefaults::Value{false}});
    for (int i = 1; i <= 6; ++i) {
        const auto& part = shop[static_cast<std::size_t>(i - 1)];
        const qint64 type = part ? rawValue(part->proPlayerPartType) : -1;
        const qint64 index = part ? part->index : -1;
        changes.append({shopTypeKey(i), base::UserDefaults::Value{type}});
        changes.append({shopKey(i), base::UserDefaults::Value{index}});
    }
    defaults().change(changes);
}

StateServiceProPlayer::ShopList StateServiceProPlayer::readShop() const {
    ShopList out{};
    const auto& d = defaults();
    for (int i = 1; i <= 6; ++i) {
        // The fallbacks differ from the -1 that marks an empty slot: a slot never written reads as
        // index 0 of raw type 1 and is looked up like a stored part.
        const auto index = d.integer(shopKey(i), 0);
        const auto type = partTypeFromRawValue(d.integer(shopTypeKey(i), 1));
        // A skipped slot keeps the null entry it got from the value-initialised array, so
        // positions never shift.
        if (index == -1 || !type) continue;
        out[static_cast<std::size_t>(i - 1)] = ProPlayerPartDao::shared().findPart(index, *type);
    }
    return out;
}

// Replaces all eight values, so callers must pass current ones even for parts that did not change;
// the shop entries stay untouched.
void StateServiceProPlayer::storeRecord(const ProPlayerSerialized& w, const ProPlayerInventorySerialized& inv,
                                        std::int64_t points, std::int64_t xp) const {
    using V = base::UserDefaults::Value;
    defaults().change({{kColors, V{qint64(w.colorsLong)}},
                       {kParts1, V{qint64(w.partsLong1)}},
                       {kParts2, V{qint64(w.partsLong2)}},
                       {kInfos, V{qint64(w.infosLong)}},
                       {kInventory1, V{qint64(inv.partsLong1)}},
                       {kInventory2, V{qint64(inv.partsLong2)}},
                       {kPoints, V{qint64(points)}},
                       {kXp, V{qint64(xp)}}});
}

} // namespace zorv::proplayer
