#include "online/onlinerecords.h"

#include <QUuid>

namespace zorv::online {
namespace {
template <typename T> bool readOptional(const Json& data, const char* key, std::optional<T>& out);

template <> bool readOptional(const Json& data, const char* key, std::optional<std::int64_t>& out) {
    const auto it = data.find(key);
    if (it == data.end() || it->is_null()) return true;
    if (!it->is_number_integer()) return false;
    out = it->get<std::int64_t>();
    return true;
}

template <> bool readOptional(const Json& data, const char* key, std::optional<QString>& out) {
    const auto it = data.find(key);
    if (it == data.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = QString::fromStdString(it->get<std::string>());
    return true;
}

QString textOr(const Json& data, const char* key) {
    const auto it = data.find(key);
    return it != data.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}
} // namespace

std::optional<MatchResponse> decodeMatchResponse(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    MatchResponse r;
    if (!readOptional(data, "matchId", r.matchId) || !readOptional(data, "num", r.num) ||
        !readOptional(data, "uid", r.uid))
        return std::nullopt;
    const auto reject = data.find("reject");
    r.reject = reject != data.end() && reject->is_boolean() && reject->get<bool>();
    return r;
}

std::optional<FriendlyDraftMatch> decodeFriendlyDraftMatch(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    FriendlyDraftMatch m;
    const bool ok = readOptional(data, "seed", m.seed) && readOptional(data, "nam1", m.nam1) &&
                    readOptional(data, "nam2", m.nam2) && readOptional(data, "badge1", m.badge1) &&
                    readOptional(data, "badge2", m.badge2) && readOptional(data, "kit1", m.kit1) &&
                    readOptional(data, "kitCd1", m.kitCd1) && readOptional(data, "kit2", m.kit2) &&
                    readOptional(data, "kitCd2", m.kitCd2) && readOptional(data, "ovr1", m.ovr1) &&
                    readOptional(data, "ovr2", m.ovr2) && readOptional(data, "infos1", m.infos1) &&
                    readOptional(data, "infos2", m.infos2) && readOptional(data, "parts1", m.parts1) &&
                    readOptional(data, "parts2", m.parts2) && readOptional(data, "parts21", m.parts21) &&
                    readOptional(data, "parts22", m.parts22) && readOptional(data, "colors1", m.colors1) &&
                    readOptional(data, "colors2", m.colors2) && readOptional(data, "sho1", m.sho1) &&
                    readOptional(data, "sho2", m.sho2);
    if (!ok) return std::nullopt;
    return m;
}

FriendlyInvitation invitationFromDocument(const QString& path, const Json& data, const QDateTime& now) {
    FriendlyInvitation inv;
    inv.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    inv.invitationDoc = path;
    inv.timestamp = now;
    if (!data.is_object()) return inv;
    inv.uid = textOr(data, "uid");
    inv.name = textOr(data, "name");
    inv.responseKey = textOr(data, "responseKey");
    if (const auto it = data.find("badgeId"); it != data.end() && it->is_number_integer())
        inv.badgeId = it->get<std::int64_t>();
    // The backend stamps milliseconds since the epoch.
    if (const auto it = data.find("timestamp"); it != data.end() && it->is_number_integer())
        inv.timestamp = QDateTime::fromMSecsSinceEpoch(it->get<std::int64_t>(), Qt::UTC);
    if (const auto it = data.find("withPro"); it != data.end() && it->is_boolean())
        inv.withPro = it->get<bool>();
    return inv;
}

bool isInviteCodeForm(const QString& code) {
    if (code.size() != 6) return false;
    for (const QChar c : code)
        if (c.unicode() > 0x7F || !c.isLetterOrNumber()) return false;
    return true;
}

} // namespace zorv::online

namespace zorv::online {
std::optional<QString> inviteCodeError(const QString& entered, const QString& ownCode) {
    if (entered.toUpper() == ownCode.toUpper()) return QStringLiteral("cant_invite_yourself");
    if (!isInviteCodeForm(entered)) return QStringLiteral("invite_code_validation_text");
    return std::nullopt;
}
} // namespace zorv::online
