/*
 * Edits one kit through a pointer that leads either to the editor's own copy of a stored kit or to
 * a kit its owner lent. Besides the kit it keeps the swatch colours, which are read from the parts
 * at the start and outlive a part being absent. The setters change the kit and then call save,
 * which writes both packed words or does nothing for a lent kit.
 */
#include "customization/kiteditor.h"

#include "base/fatal.h"

namespace zorv::customization {

using ui::KitPartType;

KitEditor::KitEditor(std::int64_t id, const KitStore& store)
    : m_store(&store) {
    // With an id that has no row, this default kit with id 0 stays, so the first save inserts a
    // new row.
    m_ownKit = CustomKitHelper::makeDefaultKit();
    if (id == 0) return;
    if (auto row = store.get(id))
        m_ownKit = ui::CustomKit(id, ui::CustomKit::decodeParts(row->data1, row->data2));
    takeColours();
}

KitEditor::KitEditor(ui::CustomKit& owned)
    : m_kit(&owned)
    , m_inMemoryOnly(true) {
    takeColours();
}

// A part or colour the kit lacks leaves its swatch as it was: a collar with one colour sets the
// primary swatch and keeps the secondary.
void KitEditor::takeColours() {
    auto colour = [&](KitPartType type, std::size_t i, std::uint64_t& into) {
        if (const ui::KitPartOnMyKit* p = m_kit->part(type); p && i < p->colors.size()) into = p->colors[i];
    };
    colour(KitPartType::BACKGROUND, 0, m_mainColor);
    colour(KitPartType::COLLAR, 0, m_primaryCollar);
    colour(KitPartType::COLLAR, 1, m_secondaryCollar);
    for (auto& [type, value] : m_patternColors)
        colour(type, 0, value);
}

std::uint64_t KitEditor::patternColor(KitPartType type) const {
    const auto it = m_patternColors.find(type);
    return it == m_patternColors.end() ? kGrey : it->second;
}

// Colours already there are kept and the list never shrinks: a collar holding only red, asked for
// 2, becomes red and white.
ui::KitPartOnMyKit& KitEditor::partWithColours(KitPartType type, int count) {
    auto it = m_kit->kitPartsOnMyKit.find(type);
    if (it == m_kit->kitPartsOnMyKit.end()) {
        const ui::KitPart* first = ui::CustomKitDao::shared().partAt(type, 0);
        base::require(first != nullptr, "the kit catalogue has no part of a kind the editor colours");
        it = m_kit->kitPartsOnMyKit.emplace(type, ui::KitPartOnMyKit{{}, first->name}).first;
    }
    if (int(it->second.colors.size()) < count) it->second.colors.resize(std::size_t(count), kWhite);
    return it->second;
}

void KitEditor::setSponsor(const ui::KitPart& part) {
    m_kit->kitPartsOnMyKit[KitPartType::SPONSOR] = {{}, part.name};
    save();
}

// The swatch values are not touched here; choosePart passes them in, so kit and swatches agree.
void KitEditor::setCollar(const ui::KitPart& part, std::uint64_t first, std::uint64_t second) {
    m_kit->kitPartsOnMyKit[KitPartType::COLLAR] = {{first, second}, part.name};
    save();
}

void KitEditor::setPart(KitPartType type, const ui::KitPart& part, std::uint64_t color) {
    m_kit->kitPartsOnMyKit[type] = {{color}, part.name};
    save();
}

void KitEditor::resetToDefault() {
    // Only the parts are replaced. The kit keeps its id, so the save below updates its row instead
    // of adding another.
    m_kit->kitPartsOnMyKit = CustomKitHelper::makeDefaultKit().kitPartsOnMyKit;
    m_mainColor = m_primaryCollar = m_secondaryCollar = kWhite;
    for (auto& [type, value] : m_patternColors)
        value = kGrey;
    save();
}

void KitEditor::setMainColor(std::uint64_t color) {
    m_mainColor = color;
    partWithColours(KitPartType::BACKGROUND, 1).colors[0] = color;
    save();
}

void KitEditor::setPrimaryCollarColor(std::uint64_t color) {
    partWithColours(KitPartType::COLLAR, 2).colors[0] = color;
    m_primaryCollar = color;
    save();
}

void KitEditor::setSecondaryCollarColor(std::uint64_t color) {
    partWithColours(KitPartType::COLLAR, 2).colors[1] = color;
    m_secondaryCollar = color;
    save();
}

// The colour is remembered even when the kit has no such layer, and choosePart applies it once a
// pattern is put there.
void KitEditor::choosePatternColor(KitPartType type, std::uint64_t color) {
    m_patternColors[type] = color;
    if (auto it = m_kit->kitPartsOnMyKit.find(type); it != m_kit->kitPartsOnMyKit.end()) {
        if (it->second.colors.empty())
            it->second.colors.push_back(color);
        else
            it->second.colors[0] = color;
    }
    save();
}

void KitEditor::save() {
    if (m_inMemoryOnly || !m_store) return;
    const std::int64_t data1 = m_kit->packPartIndexes();
    const std::int64_t data2 = m_kit->packColors();
    // Keeping the new id turns the next save into an update; without it every change would add
    // another row.
    if (m_kit->id != 0)
        m_store->update(m_kit->id, data1, data2);
    else
        m_kit->id = m_store->insert(data1, data2);
}

} // namespace zorv::customization
