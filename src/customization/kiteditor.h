#pragma once

#include "customization/mykitsdao.h"
#include "ui/customkit.h"

#include <cstdint>
#include <map>

namespace zorv::customization {

// The rules behind the kit creator: every change is saved at once (a new kit gets its row at its
// first change), or, for a kit handed in by its owner (a clan's), changed in place and never
// written.
class KitEditor {
public:
    static constexpr std::uint64_t kWhite = 0xFFFFFFFF;
    static constexpr std::uint64_t kGrey = 0xFF707070;

    // A stored kit by row id (0: a new kit), read from and saved to `store`.
    KitEditor(std::int64_t id, const KitStore& store);
    // The owner's kit, edited in place; `store` is never used.
    explicit KitEditor(ui::CustomKit& owned);

    const ui::CustomKit& kit() const { return *m_kit; }
    bool inMemoryOnly() const { return m_inMemoryOnly; }
    std::uint64_t mainColor() const { return m_mainColor; }
    std::uint64_t primaryCollarColor() const { return m_primaryCollar; }
    std::uint64_t secondaryCollarColor() const { return m_secondaryCollar; }
    std::uint64_t patternColor(ui::KitPartType type) const;

    void setSponsor(const ui::KitPart& part);
    void setCollar(const ui::KitPart& part, std::uint64_t first, std::uint64_t second);
    void setPart(ui::KitPartType type, const ui::KitPart& part, std::uint64_t color);
    void resetToDefault();
    void setMainColor(std::uint64_t color);
    void setPrimaryCollarColor(std::uint64_t color);
    void setSecondaryCollarColor(std::uint64_t color);
    void choosePatternColor(ui::KitPartType type, std::uint64_t color);
    void save();

private:
    void takeColours();
    // The part of `type`, added as the kind's first catalogue part in white when missing, with at
    // least `count` colours (a damaged kit may carry fewer).
    ui::KitPartOnMyKit& partWithColours(ui::KitPartType type, int count);

    ui::CustomKit m_ownKit;
    ui::CustomKit* m_kit = &m_ownKit;
    const KitStore* m_store = nullptr;
    bool m_inMemoryOnly = false;
    std::uint64_t m_mainColor = kWhite;
    std::uint64_t m_primaryCollar = kWhite;
    std::uint64_t m_secondaryCollar = kWhite;
    std::map<ui::KitPartType, std::uint64_t> m_patternColors{{ui::KitPartType::PATTERN, kGrey},
                                                             {ui::KitPartType::PATTERN2, kGrey},
                                                             {ui::KitPartType::PATTERN3, kGrey}};
};

} // namespace zorv::customization
