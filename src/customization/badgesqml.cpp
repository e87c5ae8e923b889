/*
 * Lets QML drive a BadgeEditor and emits badgeChanged after edits, so that bound properties are
 * read again. The editor works either on m_ownBadge or on a badge passed in by its owner. Picking
 * a colour takes two calls: armColor() stores the kind and slot, then chooseColor() writes there.
 */
#include "customization/badgesqml.h"

namespace zorv::customization {

using ui::BadgePartType;

namespace {

// Any value other than 1 means the pattern.
BadgePartType kindOf(int kind) {
    return kind == 1 ? BadgePartType::SHAPE : BadgePartType::PATTERN;
}

} // namespace

// The editor reads the badge in its constructor, so m_ownBadge must stay declared before m_editor.
CustomBadgeObservableObject::CustomBadgeObservableObject(QObject* parent)
    : QObject(parent)
    , m_ownBadge(ui::CustomBadgeHelper::makeDefaultBadge())
    , m_editor(std::make_unique<BadgeEditor>(m_ownBadge)) {}

// The owner's badge is edited in place and must outlive this object.
CustomBadgeObservableObject::CustomBadgeObservableObject(ui::CustomBadge& owned, int presetId,
                                                         QObject* parent)
    : QObject(parent)
    , m_editor(std::make_unique<BadgeEditor>(owned))
    , m_presetId(presetId) {}

void CustomBadgeObservableObject::setPresetId(int id) {
    const auto presets = ui::CustomBadgeHelper::presetBadges();
    // An unknown id or the current one is ignored, so choosing the same preset again does not
    // discard edits.
    if (id < 0 || std::size_t(id) >= presets.size() || id == m_presetId) return;
    m_presetId = id;
    m_ownBadge = presets[std::size_t(id)];
    // A new editor is needed because the colour slots are filled from the badge only on
    // construction.
    m_editor = std::make_unique<BadgeEditor>(m_ownBadge);
    Q_EMIT badgeChanged();
}

const ui::BadgePartOnMyBadge& CustomBadgeObservableObject::pattern() const {
    return *m_editor->badge().part(BadgePartType::PATTERN); // the editor keeps both parts
}

int CustomBadgeObservableObject::x() const {
    return pattern().x;
}

int CustomBadgeObservableObject::y() const {
    return pattern().y;
}

int CustomBadgeObservableObject::scale() const {
    return pattern().scale;
}

bool CustomBadgeObservableObject::flipped() const {
    return pattern().flipped;
}

QStringList CustomBadgeObservableObject::partNames(int kind) const {
    QStringList out;
    for (const ui::BadgePart* p : ui::CustomBadgeDao::shared().partsOfType(kindOf(kind)))
        out << p->name;
    return out;
}

int CustomBadgeObservableObject::colorsCount(int kind) const {
    return m_editor->colorsCount(kindOf(kind));
}

QVariantList CustomBadgeObservableObject::slotColors(int kind) const {
    QVariantList out;
    for (std::uint64_t c : m_editor->patternColors(kindOf(kind)))
        out << qint64(c);
    return out;
}

void CustomBadgeObservableObject::selectPart(int kind, const QString& name) {
    const ui::BadgePart* part = ui::CustomBadgeDao::shared().partByName(name);
    // A name that is unknown or belongs to the other kind changes nothing and emits nothing.
    if (!part || part->badgePartType != kindOf(kind)) return;
    m_editor->selectPart(kindOf(kind), *part, m_editor->patternColors(kindOf(kind)));
    Q_EMIT badgeChanged();
}

void CustomBadgeObservableObject::armColor(int kind, int slot) {
    m_kind = kind;
    m_slot = slot;
    m_showColorDialog = true;
    Q_EMIT showColorDailogChanged();
}

void CustomBadgeObservableObject::chooseColor(const QColor& color) {
    // The slot is -1 until armColor() has run. It stays armed afterwards, so further choices
    // recolour the same slot.
    if (m_slot < 0) return;
    m_editor->setColor(kindOf(m_kind), m_slot, color.rgba());
    Q_EMIT badgeChanged();
}

void CustomBadgeObservableObject::tick(bool right, bool left, bool up, bool down) {
    // When both axes cancel out nothing would move, so no signal is sent.
    if (right == left && up == down) return;
    m_editor->tick(right, left, up, down);
    Q_EMIT badgeChanged();
}

void CustomBadgeObservableObject::setScale(double sliderValue) {
    // Compares the rounded size: a slider going from 50.1 to 50.4 stays at 50 and causes no
    // redraw.
    if (BadgeEditor::sliderScale(sliderValue) == scale()) return;
    m_editor->setScale(sliderValue);
    Q_EMIT badgeChanged();
}

void CustomBadgeObservableObject::toggleFlip() {
    m_editor->setFlipped(!flipped());
    Q_EMIT badgeChanged();
}

} // namespace zorv::customization
