#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

class QObject;

namespace zorv::clans {

// The clan-name words and the two recruitment types. A clan's name is two indexes into the word
// table; they come from other players' records, so every lookup checks them.
class ClanHelper {
public:
    static constexpr std::size_t kWordCount = 866;
    static const std::array<const char*, kWordCount>& words();

    static bool validWordIndex(std::int64_t index) { return index >= 0 && index < std::int64_t(kWordCount); }
    // The word at `index`; the first word for an index outside the table.
    static QString word(std::int64_t index);
    // word[name1], one blank, word[name2].
    static QString fullName(std::int64_t name1, std::int64_t name2);
    static QString clanName(std::int64_t name1, std::int64_t name2) { return fullName(name1, name2); }

    // "clan_open", "clan_closed" localised, index 0 = open, 1 = closed.
    static const QStringList& typeNames();
    // The type text of a recruitment value; an unknown value reads as closed (the safer claim).
    static QString typeName(std::int64_t open);

    // The room in a clan: ten places plus the stadium level.
    static std::int64_t capacity(std::int64_t stadiumLevel) { return 10 + stadiumLevel; }
};

// The draws of a new clan's name and badge: the game's shared random source, which the clans' unit
// puts among the screens' services (base::ScreenServices); a screen without one, and a default one,
// draw from a source of this module's own.
using ClanDraw = std::function<std::int64_t(std::int64_t bound)>;
class ClanDraws {
public:
    explicit ClanDraws(ClanDraw below = {})
        : m_below(std::move(below)) {}
    // 0..bound-1; 0 for an empty bound, and for a draw outside it (it would index past a table).
    std::int64_t below(std::int64_t bound) const;

    // The draws a screen object finds through its engine, or the module's own.
    static const ClanDraws& of(const QObject* screenObject);

private:
    ClanDraw m_below;
};

} // namespace zorv::clans
