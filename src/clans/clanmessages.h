#pragma once

#include <QString>
#include <QVariantList>

#include <cstdint>

namespace zorv::clans {

// The clan actions whose answers the dialogs turn into a toast.
enum class ClanAction { Create, Update, Join, FindById, Kick, Role, Upgrade, Donate };

// A toast as a key and its format arguments.
struct ClanToast {
    QString key;
    QVariantList args;
    QString text() const;
    bool operator==(const ClanToast& o) const { return key == o.key && args == o.args; }
};

// The toast of an answer that is not a success (code 0 is the caller's own text). `who` is the
// member's name where a text names one.
ClanToast toastForCode(ClanAction action, std::int64_t code, const QString& who = {});
inline ClanToast networkErrorToast() {
    return {QStringLiteral("network_error"), {}};
}

} // namespace zorv::clans
