/*
 * Keeps the codes of finished challenges in a table and reads them back as a set. The overloads
 * without a connection open one and forward to those that take it.
 */
#include "sbc/sbcprogressdao.h"

#include "base/fatal.h"
#include "storage/databaseutils.h"

#include <exception>

namespace zorv::sbc {

namespace {
// Callers pass __LINE__ themselves, so the label points at the operation that ran; taken inside
// this helper, the number would be the same for all of them.
template <typename F> decltype(auto) guarded(int line, F&& body) {
    return storage::guardedOperation("SBCProgressDao:" + std::to_string(line), std::forward<F>(body));
}
} // namespace

storage::Connection SBCProgressDao::open() {
    return storage::DatabaseUtils::openConnection(table(), {id.primaryKey(), code.unique()});
}

qint64 SBCProgressDao::insertCode(storage::Connection& db, const QString& value) {
    return guarded(__LINE__, [&] {
        const auto existing =
            db.scalar(QStringLiteral("SELECT \"id\" FROM \"SBCProgress\" WHERE \"code\" = ?"), {value});
        // A stored code leaves here with its row id, before an insert that the unique column would
        // refuse.
        if (existing && std::holds_alternative<qint64>(*existing)) return std::get<qint64>(*existing);
        return table().insert(db, {code.set(value)});
    });
}

void SBCProgressDao::deleteCode(storage::Connection& db, const QString& value) {
    guarded(__LINE__, [&] { table().remove(db, code == value); });
}

qint64 SBCProgressDao::insertCode(const QString& value) {
    auto db = open();
    return insertCode(db, value);
}

void SBCProgressDao::deleteCode(const QString& value) {
    auto db = open();
    deleteCode(db, value);
}

QSet<QString> SBCProgressDao::loadDoneCodes() {
    auto db = open();
    return guarded(__LINE__, [&] {
        QSet<QString> codes;
        for (const QString& c : db.map(table().select(), [&](const storage::Row& row) { return row[code]; }))
            codes.insert(c);
        return codes;
    });
}

} // namespace zorv::sbc
