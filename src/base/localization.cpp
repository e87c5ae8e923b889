#include "base/localization.h"

#include "base/paths.h"
#include "base/shownname.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QtDebug>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace zorv::base {
namespace {

struct Tables {
    std::once_flag loaded;
    QHash<QString, QHash<QString, QString>> tables;
    std::once_flag termsSorted;
    std::vector<std::pair<QString, QString>> terms; // "LocalizableNames", longest term first
};

Tables*& tablesSlot() {
    static Tables* t = new Tables;
    return t;
}

void loadAll(Tables& t) {
    const QDir root(QDir(Paths::bundleDir()).filePath("localization"));
    for (const QString& table : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto& entries = t.tables[table];
        const QDir dir(root.filePath(table));
        for (const QString& name : dir.entryList({"*.json"}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) continue;
            QJsonParseError error{};
            const auto doc = QJsonDocument::fromJson(file.readAll(), &error);
            if (!doc.isObject()) {
                qWarning().noquote() << "Localisation file unreadable:" << file.fileName()
                                     << error.errorString();
                continue;
            }
            const QJsonObject obj = doc.object();
            for (auto it = obj.begin(); it != obj.end(); ++it)
                entries.insert(it.key(), it.value().toString());
        }
    }
}

const QHash<QString, QHash<QString, QString>>& tables() {
    Tables& t = *tablesSlot();
    std::call_once(t.loaded, [&] { loadAll(t); });
    return t.tables;
}

const std::vector<std::pair<QString, QString>>& overrideTerms() {
    tables();
    Tables& t = *tablesSlot();
    std::call_once(t.termsSorted, [&] {
        const auto names = t.tables.value(QStringLiteral("LocalizableNames"));
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            if (!it.key().isEmpty()) t.terms.emplace_back(it.key(), it.value());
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

QString Localization::formatPattern(QString pattern, const QVariantList& args) {
    // Replace from the highest index down so %1 does not eat the start of %10.
    for (qsizetype i = args.size(); i >= 1; --i) {
        const QVariant& a = args[i - 1];
        QString value;
        switch (a.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            value = QString::number(a.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            value = QString::number(a.toDouble());
            break;
        default:
            value = a.toString();
        }
        pattern.replace(QLatin1Char('%') + QString::number(i), value);
    }
    return pattern;
}

QString Localization::format(const QString& key, const QVariantList& args, const QString& table) {
    return formatPattern(text(key, table), args);
}

QStringList Localization::tableNames() {
    return tables().keys();
}

QStringList Localization::keys(const QString& table) {
    return tables().value(table).keys();
}

QString shownName(const QString& text) {
    const auto& terms = overrideTerms();
    if (terms.empty()) return text;
    QString out;
    qsizetype i = 0;
    bool changed = false;
    while (i < text.size()) {
        bool replaced = false;
        if (i == 0 || !isWordChar(text[i - 1])) {
            for (const auto& [term, name] : terms) {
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
