/*
 * Folds names to a plain search form and reverses text by visible character. Both public functions
 * first test for pure ASCII, where one UTF-16 unit is one character and a simple loop is enough.
 * Other text goes through Qt's Unicode normalization, categories and grapheme boundaries. Nothing
 * is kept between calls.
 */
#include "cards/textclean.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace zorv::cards {

namespace {

bool isAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

// Letters that have no decomposition, so the accent fold cannot reach them; a player types the
// plain letter for them.
QString foldUndecomposable(char32_t cp) {
    switch (cp) {
    case U'ø':
    case U'Ø':
        return QStringLiteral("o");
    case U'ł':
    case U'Ł':
        return QStringLiteral("l");
    case U'đ':
    case U'Đ':
        return QStringLiteral("d");
    case U'ħ':
    case U'Ħ':
        return QStringLiteral("h");
    case U'ı':
        return QStringLiteral("i");
    default:
        return {};
    }
}

} // namespace

QString cleanSearchName(const QString& name) {
    if (isAscii(name)) {
        // Starts as all blanks, so a character that is neither letter nor digit needs no branch:
        // "O'Neil 7" becomes "o neil 7", the same length.
        QString out(name.size(), QChar(u' '));
        for (qsizetype i = 0; i < name.size(); ++i) {
            const char16_t c = name.at(i).unicode();
            if (c >= u'A' && c <= u'Z')
                out[i] = QChar(char16_t(c + 32));
            else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
                out[i] = QChar(c);
        }
        return out;
    }
    // Compatibility decomposition folds width and splits accents off their letters.
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    // Whole code points, so a symbol stored as a surrogate pair gives one blank, not two.
    const QList<uint> codePoints = decomposed.toUcs4();
    for (const uint cp : codePoints) {
        // Marks must be dropped before the letter test, or they would turn into blanks: "é"
        // decomposes to "e" plus U+0301 and has to end as "e", not "e ".
        const auto category = QChar::category(char32_t(cp));
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        if (const QString plain = foldUndecomposable(char32_t(cp)); !plain.isEmpty()) {
            out += plain;
        } else if (QChar::isLetterOrNumber(char32_t(cp))) {
            const QString folded =
                QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1).toCaseFolded();
            out += folded;
        } else {
            out += QChar(u' ');
        }
    }
    return out.toLower();
}

QString reverseGraphemes(const QString& text) {
    if (isAscii(text)) {
        QString out(text.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            out[i] = text.at(text.size() - 1 - i);
        return out;
    }
    // The finder starts at 0, so each boundary closes the piece begun at the previous one. The
    // pieces are views into text, joined last to first: "e", U+0301, "a" gives "a", "e", U+0301,
    // with the accent still behind its letter.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    QList<QStringView> pieces;
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        pieces.append(QStringView(text).mid(start, end - start));
        start = end;
    }
    QString out;
    out.reserve(text.size());
    for (auto it = pieces.crbegin(); it != pieces.crend(); ++it)
        out += *it;
    return out;
}

} // namespace zorv::cards
