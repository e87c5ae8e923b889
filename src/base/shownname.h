#pragma once

#include <QString>

namespace zorv::base {

// The name a built-in catalogue text (a look, a shield, a pack, a season or evolution title) is
// shown under. The catalogues keep the texts, codes and keys they were written with; every term of
// the override table "LocalizableNames" found in the text as a whole term (case-sensitive, not
// inside a longer word) is replaced by the game's own name for it, longer terms first. A text
// without such a term comes back as it is.
QString shownName(const QString& text);

} // namespace zorv::base
