/*
 * Connects the kit screens to the editor and the kit table. The creator object forwards each
 * choice to its KitEditor, which saves it, and then emits kitChanged so that the bound properties
 * are read again. The list object holds a snapshot of the stored kits, which changes only on
 * reload.
 */
#include "customization/kitsqml.h"

#include "storage/gameenvironmentdata.h"

namespace zorv::customization {

using ui::KitPartType;

namespace {

// The order is shared: partNames uses the index as the tab, and chooseColor uses the first three
// entries as pattern layers 0 to 2.
constexpr KitPartType kTabTypes[] = {KitPartType::PATTERN, KitPartType::PATTERN2, KitPartType::PATTERN3,
                                     KitPartType::COLLAR, KitPartType::SPONSOR};

} // namespace

// The editor keeps a pointer to m_dao, so m_dao must stay declared before m_editor to be built
// first and destroyed last.
CustomKitObservableObject::CustomKitObservableObject(QObject* parent)
    : QObject(parent)
    , m_editor(std::make_unique<KitEditor>(0, m_dao)) {}

CustomKitObservableObject::CustomKitObservableObject(ui::CustomKit& owned, QObject* parent)
    : QObject(parent)
    , m_editor(std::make_unique<KitEditor>(owned)) {}

qint64 CustomKitObservableObject::kitId() const {
    return m_editor->kit().id;
}

void CustomKitObservableObject::setKitId(qint64 id) {
    // An in-memory editor is never replaced, as that would cut the link to the owner's kit.
    // Setting 0 on a kit not yet saved also ends here.
    if (m_editor->inMemoryOnly() || id == m_editor->kit().id) return;
    m_editor = std::make_unique<KitEditor>(id, m_dao);
    Q_EMIT kitChanged();
}

qint64 CustomKitObservableObject::data1() const {
    return m_editor->kit().packPartIndexes();
}

qint64 CustomKitObservableObject::data2() const {
    return m_editor->kit().packColors();
}

QVariantList CustomKitObservableObject::patternColors() const {
    // Widened to 64 bits because an opaque colour does not fit a signed 32-bit integer: 0xFF707070
    // is 4285558896.
    return {qint64(m_editor->patternColor(KitPartType::PATTERN)),
            qint64(m_editor->patternColor(KitPartType::PATTERN2)),
            qint64(m_editor->patternColor(KitPartType::PATTERN3))};
}

void CustomKitObservableObject::setShowColorDailog(bool value) {
    if (value == m_showColorDialog) return;
    m_showColorDialog = value;
    Q_EMIT showColorDailogChanged();
}

QStringList CustomKitObservableObject::partNames(int tab) const {
    QStringList out;
    if (tab < 0 || tab >= int(std::size(kTabTypes))) return out;
    for (const ui::KitPart* p : ui::CustomKitDao::shared().partsOfType(kTabTypes[tab]))
        out << p->name;
    return out;
}

void CustomKitObservableObject::choosePart(const QString& name) {
    const ui::KitPart* part = ui::CustomKitDao::shared().partByName(name);
    // An unknown name changes nothing and emits nothing.
    if (!part) return;
    switch (part->kitPartType) {
    case KitPartType::SPONSOR:
        m_editor->setSponsor(*part);
        break;
    case KitPartType::COLLAR:
        // The swatch colours go along, so changing the collar shape keeps the colours chosen
        // earlier.
        m_editor->setCollar(*part, m_editor->primaryCollarColor(), m_editor->secondaryCollarColor());
        break;
    case KitPartType::BACKGROUND:
        // The background part on the kit stays, and is painted again in the main colour.
        m_editor->setMainColor(m_editor->mainColor());
        break;
    default:
        m_editor->setPart(part->kitPartType, *part, m_editor->patternColor(part->kitPartType));
        break;
    }
    Q_EMIT kitChanged();
}

void CustomKitObservableObject::resetToDefault() {
    m_editor->resetToDefault();
    Q_EMIT kitChanged();
}

void CustomKitObservableObject::armColor(const QString& target) {
    m_target = target;
    setShowColorDailog(true);
}

void CustomKitObservableObject::chooseColor(const QColor& color) {
    // QColor gives 32 bits with alpha on top, so the upper half of the 64-bit value is zero.
    const std::uint64_t argb = color.rgba();
    if (m_target == QLatin1String("main"))
        m_editor->setMainColor(argb);
    else if (m_target == QLatin1String("collar1"))
        m_editor->setPrimaryCollarColor(argb);
    else if (m_target == QLatin1String("collar2"))
        m_editor->setSecondaryCollarColor(argb);
    else if (m_target.startsWith(QLatin1String("pattern"))) {
        // The digit follows the seven letters of "pattern": "pattern2" gives layer 2, which is
        // PATTERN3.
        const int layer = m_target.mid(7).toInt();
        if (layer < 0 || layer > 2) return;
        m_editor->choosePatternColor(kTabTypes[layer], argb);
    } else {
        return; // nothing armed yet
    }
    Q_EMIT kitChanged();
}

void CustomKitList::reload() {
    QVariantList kits;
    // getAll returns ids in ascending order, so prepending turns 1, 2, 3 into 3, 2, 1.
    for (const CustomKitRecord& r : MyKitsDao().getAll())
        kits.prepend(
            QVariantMap{{"id", qint64(r.id)}, {"data1", qint64(r.data1)}, {"data2", qint64(r.data2)}});
    m_kits = kits;
    Q_EMIT kitsChanged();
}

void CustomKitList::deleteKit(qint64 id) {
    // The chosen club kit id is left alone; if it named this kit, CustomKitHelper falls back to
    // the default kit.
    MyKitsDao().remove(id);
    reload();
}

bool CustomKitList::setAsClubKit(qint64 id) {
    const storage::GameEnvironmentData& env = storage::GameEnvironmentData::of(this);
    if (env.kitId() == id) return false;
    // The id is not checked against the table. Setting it changes the wallet, and the separate
    // save call follows at once.
    env.setKitId(id);
    env.saveKitId();
    return true;
}

} // namespace zorv::customization
