#pragma once

#include <QByteArrayView>
#include <QString>

namespace zorv::cards {

// The search form of a name: case, accents and character width folded away (no locale), every
// character that is not a letter or digit turned into one blank (so "kel--varo" gives "kel  varo"),
// lower case. Letters without a decomposition fold through a small table ("ø" to "o", "ł" to "l").
QString cleanSearchName(const QString& name);

// The text with its user-perceived characters in reverse order (accented letters stay whole).
QString reverseGraphemes(const QString& text);

} // namespace zorv::cards
