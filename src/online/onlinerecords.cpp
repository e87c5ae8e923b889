#include "online/onlinerecords.h"

#include "backend/payloadreader.h"

#include <QUuid>

namespace zorv::online {
namespace {
// One optional field into its record's member, by the member's type.
void readInto(backend::PayloadReader& in, const char* key, std::optional<std::int64_t>& out) {
    out = in.maybeInteger(key);
}
void readInto(backend::PayloadReader& in, const char* key, std::optional<QString>& out) {
    if (const auto text = in.maybeText(key)) out = QString::fromStdString(*text);
}
} // namespace

std::optional<MatchResponse> decodeMatchResponse(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    MatchResponse r;
    backend::PayloadReader in(data);
    readInto(in, "matchId", r.matchId);
    readInto(in, "num", r.num);
    readInto(in, "uid", r.uid);
    if (!in.ok()) return std::nullopt;
    r.reject = backend::PayloadReader(data, {.wrongTypeIsAbsent = true}).flagOr("reject", false);
    return r;
}

std::optional<FriendlyDraftMatch> decodeFriendlyDraftMatch(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    FriendlyDraftMatch m;
    // Every field is optional; one sent wrong refuses the match.
    backend::PayloadReader in(data);
    readInto(in, "seed", m.seed);
    readInto(in, "nam1", m.nam1);
    readInto(in, "nam2", m.nam2);
    readInto(in, "badge1", m.badge1);
    readInto(in, "badge2", m.badge2);
    readInto(in, "kit1", m.kit1);
    readInto(in, "kitCd1", m.kitCd1);
    readInto(in, "kit2", m.kit2);
    readInto(in, "kitCd2", m.kitCd2);
    readInto(in, "ovr1", m.ovr1);
    readInto(in, "ovr2", m.ovr2);
    readInto(in, "infos1", m.infos1);
    readInto(in, "infos2", m.infos2);
    readInto(in, "parts1", m.parts1);
    readInto(in, "parts2", m.parts2);
    readInto(in, "parts21", m.parts21);
    readInto(in, "parts22", m.parts22);
    readInto(in, "colors1", m.colors1);
    readInto(in, "colors2", m.colors2);
    readInto(in, "sho1", m.sho1);
    readInto(in, "sho2", m.sho2);
    if (!in.ok()) return std::nullopt;
    return m;
}

FriendlyInvitation invitationFromDocument(const QString& path, const Json& data, const QDateTime& now) {
    FriendlyInvitation inv;
    inv.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    inv.invitationDoc = path;
    inv.timestamp = now;
    if (!data.is_object()) return inv;
    // An invitation is shown with what it holds: a field sent wrong reads as absent.
    backend::PayloadReader in(data, {.wrongTypeIsAbsent = true});
    inv.uid = QString::fromStdString(in.textOr("uid", {}));
    inv.name = QString::fromStdString(in.textOr("name", {}));
    inv.responseKey = QString::fromStdString(in.textOr("responseKey", {}));
    if (const auto badge = in.maybeInteger("badgeId")) inv.badgeId = *badge;
    // The backend stamps milliseconds since the epoch.
    if (const auto stamp = in.maybeInteger("timestamp"))
        inv.timestamp = QDateTime::fromMSecsSinceEpoch(*stamp, Qt::UTC);
    inv.withPro = in.flagOr("withPro", inv.withPro);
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
