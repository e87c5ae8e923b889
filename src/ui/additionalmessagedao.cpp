/*
 * Stores downloaded messages as table rows and reads back the newest. insert, lastMessage and
 * deleteAll each begin with open(), which hands the table and its column definitions to the
 * storage layer, so a new column has to be listed there too.
 */
#include "ui/additionalmessagedao.h"

#include "storage/connection.h"
#include "storage/databaseutils.h"

namespace zorv::ui {

storage::Connection AdditionalMessageDao::open() const {
    return storage::DatabaseUtils::openConnection(
        table(), {m_id.primaryKey(), m_messageImg.def(), m_messageLink.def()});
}

qint64 AdditionalMessageDao::insert(const AdditionalMessage& message) const {
    auto db = open();
    // The id is not among the columns set here, yet lastMessage orders by it.
    return table().insert(db, {m_messageLink.set(message.messageLink), m_messageImg.set(message.messageImg)});
}

std::optional<AdditionalMessage> AdditionalMessageDao::lastMessage() const {
    auto db = open();
    return db.first(table().select().orderBy(m_id.desc()), [&](const storage::Row& row) {
        return AdditionalMessage{row[m_messageImg], row[m_messageLink]};
    });
}

void AdditionalMessageDao::deleteAll() const {
    auto db = open();
    table().removeAll(db);
}

} // namespace zorv::ui
