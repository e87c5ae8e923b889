#pragma once

// User-perceived characters (graphemes) of chat texts, the same on the device and the server.

#include <QString>

#include <vector>

namespace zorv::clans {

// The end of every user-perceived character of `s`, in order.
std::vector<qsizetype> graphemeEnds(const QString& s);
int graphemeCount(const QString& text);
// The first `count` user-perceived characters of `text` (all of it when it has fewer).
QString firstGraphemes(const QString& text, int count);
bool isSingleGrapheme(const QString& text);

} // namespace zorv::clans
