#pragma once

#include "storage/databaseutils.h"
#include "storage/table.h"

#include <QSet>
#include <QString>

namespace zorv::sbc {

// Table "SBCProgress": the codes of completed challenges, one row each.
class SBCProgressDao {
public:
    // An already stored code is left as it is (returns its row id), so a repeated mark is harmless.
    qint64 insertCode(const QString& code);
    void deleteCode(const QString& code);
    QSet<QString> loadDoneCodes();

    // The same statements on a connection the caller holds, so they can join its transaction.
    qint64 insertCode(storage::Connection& db, const QString& code);
    void deleteCode(storage::Connection& db, const QString& code);
    storage::Connection open();

    storage::Table table() const { return storage::Table("SBCProgress"); }
    storage::Column<qint64> id{"id"};
    storage::Column<QString> code{"code"};
};

} // namespace zorv::sbc
