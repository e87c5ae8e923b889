#pragma once

#include "sbc/challenge.h"

#include <QString>

namespace zorv::sbc {

class SBCService;

// What a challenge cell shows under its name: the text and the hex colour of its status bar.
struct CellStatus {
    QString text;
    QString color;
    bool adBadge = false; // a finished challenge that an advert restarts
    bool operator==(const CellStatus&) const = default;
};
CellStatus cellStatus(const SBCService& service, const SquadBuilderChallange& challenge);

// Case, accents and width folded, every run of non-alphanumerics one blank per character,
// lower case: how the list compares names with the search text.
QString normalizedSearchText(const QString& text);
bool matchesSearch(const SquadBuilderChallange& challenge, const QString& searchText);

// What a tap on a cell of the list does.
enum class TapAction { None, ShowAdvert, OpenChildren, OpenPitch, ShowReward };
// Applies the tap's effect on the service (a group's claim) and says where to go. A done
// ad-restartable challenge asks for an advert first; `resetAfterAdvert` then restarts it.
TapAction tapChallenge(SBCService& service, const SquadBuilderChallange& challenge);
void resetAfterAdvert(SBCService& service, const SquadBuilderChallange& challenge);

} // namespace zorv::sbc
