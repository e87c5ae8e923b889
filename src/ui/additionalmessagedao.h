#pragma once

#include "storage/table.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zorv::storage {
class Connection;
}

namespace zorv::ui {

// A message delivered with downloaded content: a picture and, optionally, a link for its button.
struct AdditionalMessage {
    QByteArray messageImg;
    std::optional<QString> messageLink;

    bool operator==(const AdditionalMessage&) const = default;
};

// Owns the table of downloaded messages. The content update keeps at most one (it deletes before it
// inserts); the main menu deletes it as its dialog shows it.
class AdditionalMessageDao {
public:
    qint64 insert(const AdditionalMessage& message) const;
    // The row with the highest id, or nothing for an empty table.
    std::optional<AdditionalMessage> lastMessage() const;
    void deleteAll() const;

private:
    static storage::Table table() { return storage::Table("AdditionalMessageTable"); }
    storage::Connection open() const;

    storage::Column<qint64> m_id{"id"};
    storage::Column<QByteArray> m_messageImg{"messageImg"};
    storage::Column<std::optional<QString>> m_messageLink{"messageLink"};
};

} // namespace zorv::ui
