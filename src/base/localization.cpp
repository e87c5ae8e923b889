/*
 * Reads the JSON tables below the bundle's localization folder on first use and answers lookups
 * from memory, giving back the key when a table or key is absent. A lookup goes through tables(),
 * which loads at most once per Tables object; formatting then passes the found text through one
 * left-to-right scan that inserts the arguments. Replacing terms inside free text uses a sorted
 * list derived from one of those same tables. The functions share a single Tables object behind a
 * pointer, and reload() swaps that pointer.
 */
#include "base/localization.h"

#include "base/paths.h"
#include "base/shownname.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QtDebug>
#include <QtGlobal>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace zorv::base {
namespace {

// The once flags sit beside the data they guard because a once_flag cannot be reset: a fresh
// object is what makes both steps run again.
struct Tables {
    std::once_flag loaded;
    QHash<QString, QHash<QString, QString>> tables;
    std::once_flag termsSorted;
    std::vector<std::pair<QString, QString>> terms; // "LocalizableNames", longest term first
};

// Returned by reference so that reload() can replace the pointer itself. The object is never
// deleted, so references handed out by tables() and overrideTerms() outlive a reload.
Tables*& tablesSlot() {
    static Tables* t = new Tables;
    return t;
}

void loadAll(Tables& t) {
    const QDir root(QDir(Paths::bundleDir()).filePath("localization"));
    for (const QString& table : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Creates the table before any file is read, so a folder without a readable file still
        // counts as a table, with no keys.
        auto& entries = t.tables[table];
        const QDir dir(root.filePath(table));
        for (const QString& name : dir.entryList({"*.json"}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) continue;
            QJsonParseError error{};
            const auto doc = QJsonDocument::fromJson(file.readAll(), &error);
            // A top-level array also ends up here, although it parses as JSON.
            if (!doc.isObject()) {
                qWarning().noquote() << "Localisation file unreadable:" << file.fileName()
                                     << error.errorString();
                continue;
            }
            const QJsonObject obj = doc.object();
            // Files come in name order and insert() overwrites, so for a key in both a.json and
            // b.json the text from b.json wins.
            for (auto it = obj.begin(); it != obj.end(); ++it)
                entries.insert(it.key(), it.value().toString());
        }
    }
}

// Threads arriving during the load wait in call_once. Afterwards the hash is only read, so lookups
// take no lock.
const QHash<QString, QHash<QString, QString>>& tables() {
    Tables& t = *tablesSlot();
    std::call_once(t.loaded, [&] { loadAll(t); });
    return t.tables;
}

const std::vector<std::pair<QString, QString>>& overrideTerms() {
    // Loads the tables first, since the terms are built from them.
    tables();
    Tables& t = *tablesSlot();
    std::call_once(t.termsSorted, [&] {
        const auto names = t.tables.value(QStringLiteral("LocalizableNames"));
        // An empty term must stay out: in shownName() it would match without moving forward, and
        // term.back() needs a character.
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            if (!it.key().isEmpty()) t.terms.emplace_back(it.key(), it.value());
        // shownName() takes the first match, so a longer term has to come before a shorter one it
        // starts with. Ordering equal lengths by text makes the list independent of the hash's
        // iteration order.
        std::sort(t.terms.begin(), t.terms.end(), [](const auto& a, const auto& b) {
            return a.first.size() != b.first.size() ? a.first.size() > b.first.size() : a.first < b.first;
        });
    });
    return t.terms;
}

bool isWordChar(QChar c) {
    return c.isLetterOrNumber();
}

} // namespace

QString Localization::text(const QString& key, const QString& table) {
    const auto& all = tables();
    auto t = all.constFind(table);
    if (t == all.constEnd()) return key;
    auto it = t->constFind(key);
    return it == t->constEnd() ? key : *it;
}

bool Localization::has(const QString& key, const QString& table) {
    const auto& all = tables();
    auto t = all.constFind(table);
    return t != all.constEnd() && t->contains(key);
}

namespace {
// Text for the integer conversions. A double is rounded (2.6 gives "3") and a numeric string is
// normalised ("007" gives "7"). A string that does not parse, such as "1,234" with its group
// separator, passes through unchanged.
QString integerText(const QVariant& a) {
    switch (a.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(qRound64(a.toDouble()));
    case QMetaType::QString: {
        bool ok = false;
        const auto n = a.toString().toLongLong(&ok);
        return ok ? QString::number(n) : a.toString();
    }
    default:
        return QString::number(a.toLongLong());
    }
}

QString plainText(const QVariant& a) {
    switch (a.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(a.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(a.toDouble());
    default:
        return a.toString();
    }
}

// ASCII digits only, unlike QChar::isDigit(), which also accepts the digits of other scripts.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// One printf-style conversion at `at` (just past the '%'): flags, width, precision, length and a
// conversion of the kinds the tables use. Its length (0: none there) and the value's text.
qsizetype printfConversion(const QString& p, qsizetype at, const QVariant* arg, QString* value) {
    qsizetype i = at;
    // Flags and width are stepped over without effect: "%05d" with 42 gives "42".
    while (i < p.size() && QStringLiteral("-+0#").contains(p[i]))
        ++i;
    while (i < p.size() && isDigit(p[i]))
        ++i;
    // -1 means no precision was given, which later becomes 6 decimals. For "%.1f" the precision is
    // 1, the returned length 3, and 3.14 becomes "3.1".
    int precision = -1;
    if (i + 1 < p.size() && p[i] == QLatin1Char('.') && isDigit(p[i + 1])) {
        precision = 0;
        for (++i; i < p.size() && isDigit(p[i]); ++i)
            precision = precision * 10 + p[i].digitValue();
    }
    // Two-letter lengths come first; otherwise "lld" would lose one "l" and the second would be
    // refused as a conversion.
    for (const char* length : {"ll", "hh", "l", "h", "q", "z", "t", "j"}) {
        const QLatin1StringView l(length);
        if (QStringView(p).sliced(i).startsWith(l)) {
            i += l.size();
            break;
        }
    }
    if (i >= p.size()) return 0;
    const QChar kind = p[i];
    // A space is neither a flag nor a conversion, so the percent sign in "50% done" stays ordinary
    // text.
    if (!QStringLiteral("diufs@").contains(kind)) return 0;
    if (arg && value) {
        if (kind == QLatin1Char('f'))
            *value = QString::number(arg->toDouble(), 'f', precision < 0 ? 6 : precision);
        else if (kind == QLatin1Char('s') || kind == QLatin1Char('@'))
            *value = plainText(*arg);
        else
            *value = integerText(*arg);
    }
    return i + 1 - at;
}
} // namespace

// One rule for every table: "%N" (and "%N$d", "%N$@" …) take argument N; a printf-style
// conversion ("%lld", "%d", "%@", "%s", "%.1f") takes the next argument in order; "%%" is a
// percent sign. The pattern is read once from left to right, so an inserted value is never read
// as a placeholder itself. A placeholder without its argument stays as it is.
QString Localization::formatPattern(QString pattern, const QVariantList& args) {
    QString out;
    out.reserve(pattern.size());
    // Only the in-order conversions advance this. With the arguments 5 and 8, "%2 %d" gives "8 5".
    qsizetype next = 0;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c != QLatin1Char('%') || i + 1 >= pattern.size()) {
            out += c;
            ++i;
            continue;
        }
        if (pattern[i + 1] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            i += 2;
            continue;
        }
        // A leading 1 to 9 is always an argument number, while 0 is left to the printf branch as a
        // flag.
        if (isDigit(pattern[i + 1]) && pattern[i + 1] != QLatin1Char('0')) {
            qsizetype end = i + 1;
            qsizetype index = 0;
            while (end < pattern.size() && isDigit(pattern[end]))
                index = index * 10 + pattern[end++].digitValue();
            // "%10" with fewer than ten arguments is not "%1" followed by "0": it stays.
            if (index > args.size()) {
                out += QStringView(pattern).sliced(i, end - i);
                i = end;
                continue;
            }
            const QVariant& arg = args[index - 1];
            // Without a valid conversion after it, the "$" is literal: "%1$" with 5 gives "5$".
            if (end < pattern.size() && pattern[end] == QLatin1Char('$')) {
                QString value;
                if (const qsizetype n = printfConversion(pattern, end + 1, &arg, &value)) {
                    out += value;
                    i = end + 1 + n;
                    continue;
                }
            }
            out += plainText(arg);
            i = end;
            continue;
        }
        QString value;
        // Once the arguments run out, the percent sign is copied and the rest follows as plain
        // text: "%d of %d" with only 3 gives "3 of %d".
        const QVariant* arg = next < args.size() ? &args[next] : nullptr;
        if (const qsizetype n = printfConversion(pattern, i + 1, arg, &value); n > 0 && arg) {
            out += value;
            ++next;
            i += 1 + n;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

QString Localization::format(const QString& key, const QVariantList& args, const QString& table) {
    return formatPattern(text(key, table), args);
}

// Only exactly 1 selects the "_one" key; 0 and negative counts use the general text.
QString Localization::formatCount(const QString& key, qint64 count, const QString& table) {
    const QString one = key + QStringLiteral("_one");
    return format(count == 1 && has(one, table) ? one : key, {QVariant::fromValue(count)}, table);
}

QStringList Localization::tableNames() {
    return tables().keys();
}

QStringList Localization::keys(const QString& table) {
    return tables().value(table).keys();
}

// Replaces whole words only: with a term "Red" named "Blue", "Red Redwood" becomes "Blue Redwood".
// Inserted names go straight to the output and are not searched again.
QString shownName(const QString& text) {
    const auto& terms = overrideTerms();
    if (terms.empty()) return text;
    QString out;
    qsizetype i = 0;
    bool changed = false;
    while (i < text.size()) {
        bool replaced = false;
        // Looks at the source text, not the output, so a replacement does not alter where the next
        // word begins.
        if (i == 0 || !isWordChar(text[i - 1])) {
            for (const auto& [term, name] : terms) {
                // The length test must precede the sliced() call below, which requires a range
                // inside the text.
                const qsizetype end = i + term.size();
                if (end > text.size() ||
                    (end < text.size() && isWordChar(text[end]) && isWordChar(term.back())))
                    continue;
                if (QStringView(text).sliced(i, term.size()) != term) continue;
                out += name;
                i = end;
                replaced = changed = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return changed ? out : text;
}

void Localization::reload() {
    // The old tables may still be referenced by a caller on another thread; they are small, so
    // they are left behind rather than freed under it.
    tablesSlot() = new Tables;
}

} // namespace zorv::base
