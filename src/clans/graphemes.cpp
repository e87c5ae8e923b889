#include "clans/graphemes.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace zorv::clans {

namespace {
bool regionalIndicatorAt(const QString& s, qsizetype i) {
    if (i < 0 || i + 1 >= s.size() || !s[i].isHighSurrogate() || !s[i + 1].isLowSurrogate()) return false;
    const char32_t c = QChar::surrogateToUcs4(s[i], s[i + 1]);
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// The end of every user-perceived character of `s`, in order. The platform's finder pairs the
// regional indicators of flags wrongly after a sequence joined by zero-width joiners (it splits
// the flag), so inside a run of them the pairs are counted here: a flag is every second one from
// the start of the run.
} // namespace

std::vector<qsizetype> graphemeEnds(const QString& s) {
    std::vector<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary())
        if (!(regionalIndicatorAt(s, next - 2) && regionalIndicatorAt(s, next))) ends.push_back(next);
    for (qsizetype i = 0; i < s.size();) {
        if (!regionalIndicatorAt(s, i)) {
            ++i;
            continue;
        }
        int count = 0;
        for (; regionalIndicatorAt(s, i); i += 2)
            if (++count % 2 == 0 && regionalIndicatorAt(s, i + 2)) ends.push_back(i + 2);
    }
    std::sort(ends.begin(), ends.end());
    return ends;
}

int graphemeCount(const QString& text) {
    return static_cast<int>(graphemeEnds(text).size());
}

QString firstGraphemes(const QString& text, int count) {
    const auto ends = graphemeEnds(text);
    if (count <= 0) return {};
    if (static_cast<std::size_t>(count) >= ends.size()) return text;
    return text.left(ends[static_cast<std::size_t>(count) - 1]);
}

bool isSingleGrapheme(const QString& text) {
    return !text.isEmpty() && graphemeEnds(text) == std::vector<qsizetype>{text.size()};
}

} // namespace zorv::clans
