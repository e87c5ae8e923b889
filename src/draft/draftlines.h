#pragma once

#include "draft/draftdrawer.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace zorv::cards {
class CardLookupProvider;
}

namespace zorv::draft {

// One fixed offer: five managers, five captains and five cards for each of the 23 squad slots.
// A line of the drafts file and a draft challenge's pool hold it in the same 125-id layout:
// managers 0..4, captains 5..9, slot s at 10 + 5 s .. 14 + 5 s.
struct OneDraftDrawer {
    static constexpr int kFields = 125;
    std::array<std::int64_t, 5> managers{};
    std::array<std::int64_t, 5> captains{};
    std::array<std::array<std::int64_t, 5>, 23> cards{};

    // The list holds at least 125 entries (a shorter one stops the application); more are ignored.
    static OneDraftDrawer fromList(const std::vector<std::int64_t>& list);
    std::vector<std::int64_t> toList() const;
    bool operator==(const OneDraftDrawer&) const = default;
};

// The drafts file: plain text, one offer per line (resource "drafts", extension "json").
class DraftLines {
public:
    // Splits on every newline character (LF, VT, FF, CR, CR LF, U+0085, U+2028, U+2029); empty lines
    // are dropped.
    static QStringList splitLines(const QString& text);
    // Comma-separated fields, empty fields dropped; a field that is not a whole decimal number with
    // an optional sign, or does not fit 64 bits, reads as 0.
    static std::vector<std::int64_t> splitFields(const QString& line);
    // The offer of line `index`; an index outside the lines or a line of fewer than 125 fields stops
    // the application.
    static OneDraftDrawer parseDraftLine(const QStringList& lines, int index);
    // Reads the shipped file anew; a missing file stops the application.
    static OneDraftDrawer loadDraftLine(int index);
    static QStringList loadShippedLines();
    // The formation line L is drafted on: the catalogue's L mod (number of formations).
    static QString formationForLine(int index, const squad::FormationDao& formations);
};

// Hands out a fixed offer through the drawer interface. Every id must resolve: an unknown card or
// manager stops the application (broken shipped data).
class DraftMasterDrawer : public DraftDrawer {
public:
    DraftMasterDrawer(OneDraftDrawer offer, const cards::CardLookupProvider& cardDao);
    void drawDraft() override {}
    CardList capitans() const override;
    CardList pickOptions(int slot) const override;
    int capitanIndex(int) const override { return 0; }
    std::vector<SBManagerPtr> drawManagers() override;
    const OneDraftDrawer& offer() const { return m_offer; }

private:
    cards::CardPtr card(std::int64_t id) const;
    OneDraftDrawer m_offer;
    const cards::CardLookupProvider& m_cardDao;
};

// Problems of one offer against the catalogues (unknown ids, repeated players); empty when sound.
QStringList checkOffer(const OneDraftDrawer& offer, const cards::CardLookupProvider& cardDao);

} // namespace zorv::draft
