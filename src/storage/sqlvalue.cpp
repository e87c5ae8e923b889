/*
 * Turns a SqlValue into SQL literal text, choosing the form by the type it holds.
 */
#include "storage/sqlvalue.h"

namespace zorv::storage {

QString sqlLiteral(const SqlValue& value) {
    return std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return QStringLiteral("NULL");
            } else if constexpr (std::is_same_v<T, qint64>) {
                return QString::number(v);
            } else if constexpr (std::is_same_v<T, double>) {
                // Seventeen significant digits are enough to read back the same double.
                return QString::number(v, 'g', 17);
            } else if constexpr (std::is_same_v<T, QString>) {
                QString escaped = v;
                // Doubling keeps a quote from ending the literal: it's becomes 'it''s'.
                escaped.replace(QLatin1Char('\''), QLatin1String("''"));
                return QLatin1Char('\'') + escaped + QLatin1Char('\'');
            } else {
                // Bytes 0A FF become X'0aff'.
                return QStringLiteral("X'") + QString::fromLatin1(v.toHex()) + QLatin1Char('\'');
            }
        },
        value);
}

} // namespace zorv::storage
