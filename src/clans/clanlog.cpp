/*
 * Turns stored log documents into the lines the chat shows, in two stages: decode checks the type
 * of each field, then initWithData checks that the required ones are there. makeClanLogLines runs
 * both on each document and leaves out what fails either. For display, logTextFormat picks a key
 * and arguments by kind, and logText has the localized pattern filled in by formatOnce. The
 * functions after these are separate helpers for action results and reactions; they keep no state,
 * but their texts depend on the current localization.
 */
#include "clans/clanlog.h"

#include "backend/payloadreader.h"
#include "base/localization.h"
#include "base/optionaltext.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace zorv::clans {

namespace {
// The threshold is warning, so the qCInfo lines below are silent until the info level of this
// category is enabled.
Q_LOGGING_CATEGORY(lcLog, "zorv.clans.log", QtWarningMsg)

using nlohmann::json;

// A line's reactions: each emoji's count; a count of the wrong type fails the line.
std::optional<std::map<QString, std::int64_t>> readReactions(backend::PayloadReader& in) {
    const json* sent = in.maybeObject("reactions");
    // No reactions field stays distinct from an empty object, which gives an empty map.
    if (!sent) return std::nullopt;
    // The nested object gets its own reader, so its faults have to be handed on to the outer one,
    // whose ok() decides whether the line decodes.
    backend::PayloadReader counts(*sent);
    std::map<QString, std::int64_t> reactions;
    for (const auto& [emoji, count] : sent->items())
        reactions[QString::fromStdString(emoji)] = counts.integer(emoji.c_str());
    if (!counts.ok()) in.refuse("reactions", "holds a count that is not a whole number");
    return reactions;
}

QString text(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}
} // namespace

std::optional<ClanLogData> ClanLogData::decode(const QString& documentId, const json& data) {
    if (!data.is_object()) return std::nullopt;
    ClanLogData d;
    // An empty document id leaves id unset, and initWithData then turns the line away.
    if (!documentId.isEmpty()) d.id = documentId;
    backend::PayloadReader in(data);
    // The bounds keep the cast to int lossless. With a 32-bit int, 4294967396 would otherwise wrap
    // to 100 and pass for a chat message.
    if (const auto action = in.maybeInteger(
            "actionNum", {.min = std::numeric_limits<int>::min(), .max = std::numeric_limits<int>::max()}))
        d.actionNum = static_cast<int>(*action);
    d.donated = in.maybeInteger("donated");
    d.lgn1 = base::optionalText(in.maybeText("lgn1"));
    d.lgn2 = base::optionalText(in.maybeText("lgn2"));
    d.date = in.maybeInteger("date");
    d.msg = base::optionalText(in.maybeText("msg"));
    d.memberId = base::optionalText(in.maybeText("memberId"));
    d.clrLgn = base::optionalText(in.maybeText("clrLgn"));
    d.reactions = readReactions(in);
    d.daysL = in.maybeInteger("daysL");
    // One test after the last read covers every field, the reaction counts included, so partly
    // filled data is dropped here and does not reach the caller.
    if (!in.ok()) {
        qCInfo(lcLog).noquote() << "a log line did not decode:" << QString::fromStdString(in.fault());
        return std::nullopt;
    }
    return d;
}

std::optional<ClanLog> ClanLog::initWithData(const ClanLogData& data) {
    // Presence is tested, not the value: actionNum 0 (kLogCreated) and date 0 are accepted.
    if (!data.id || !data.actionNum || !data.lgn1 || !data.date) return std::nullopt;
    ClanLog line;
    line.id = *data.id;
    line.actionNum = *data.actionNum;
    line.lgn1 = *data.lgn1;
    line.lgn2 = data.lgn2;
    line.date = *data.date;
    line.donated = data.donated;
    line.msg = data.msg;
    line.memberId = data.memberId;
    line.clrLgn = data.clrLgn;
    line.reactions = data.reactions;
    line.daysL = data.daysL;
    return line;
}

bool ClanLog::isFromMember(const QString& member) const {
    return memberId && !memberId->isEmpty() && *memberId == member;
}

std::optional<LogTextFormat> logTextFormat(const ClanLog& line) {
    // Tested before the kind, so a line with clrLgn shows the deletion text even if its msg is
    // still there. isChatMessage does not look at clrLgn, so such a line is still filtered as
    // chat.
    if (line.clrLgn) return LogTextFormat{QStringLiteral("msg_deleted_by"), {*line.clrLgn}};
    const QVariant lgn1 = line.lgn1;
    const QVariant lgn2 = line.lgn2.value_or(QString());
    // qint64 makes the variant a LongLong, one of the types formatOnce writes in the locale's way.
    const QVariant donated = qint64(line.donated.value_or(0));
    // A missing day count reads as 1, whereas a missing donation reads as 0.
    const QVariant days = qint64(line.daysL.value_or(1));
    switch (line.actionNum) {
    case kLogCreated:
        return LogTextFormat{QStringLiteral("log_created_clan"), {lgn1}};
    case kLogJoined:
        return LogTextFormat{QStringLiteral("log_joined_clan"), {lgn1}};
    case kLogKicked:
        return LogTextFormat{QStringLiteral("log_kicked"), {lgn1, lgn2}};
    case kLogLeft:
        return LogTextFormat{QStringLiteral("log_left"), {lgn1}};
    case kLogDonated:
        // Exactly 1 takes the singular key; 0, a missing amount and 2 take the other. Both keys
        // get the same arguments, as formatOnce ignores those the pattern does not name.
        return LogTextFormat{line.donated.value_or(0) == 1 ? QStringLiteral("log_donated_clan_one")
                                                           : QStringLiteral("log_donated_clan"),
                             {lgn1, donated}};
    case kLogChangedLook:
        return LogTextFormat{QStringLiteral("log_changed_look"), {lgn1}};
    case kLogRoleMember:
        return LogTextFormat{QStringLiteral("log_role_change_member"), {lgn1, lgn2}};
    case kLogRoleRecruiter:
        return LogTextFormat{QStringLiteral("log_role_change_recruiter"), {lgn1, lgn2}};
    case kLogRoleCoLeader:
        return LogTextFormat{QStringLiteral("log_role_change_coleader"), {lgn1, lgn2}};
    case kLogRoleLeader:
        return LogTextFormat{QStringLiteral("log_role_change_leader"), {lgn1, lgn2}};
    case kLogUpgradeStadium:
        return LogTextFormat{QStringLiteral("log_upg_stadium"), {lgn1}};
    case kLogUpgradeCoach:
        return LogTextFormat{QStringLiteral("log_upg_coach"), {lgn1}};
    case kLogUpgradeFans:
        return LogTextFormat{QStringLiteral("log_upg_fans"), {lgn1}};
    case kLogUpgradePacks:
        return LogTextFormat{QStringLiteral("log_upg_packs"), {lgn1}};
    case kLogSeasonReward:
        // Here %1 is lgn2, not lgn1, and it is empty when the line has no lgn2.
        return LogTextFormat{QStringLiteral("log_season_reward"), {lgn2, donated}};
    case kLogLeaderChangeDays:
        return LogTextFormat{QStringLiteral("log_leader_change_days"), {days}};
    case kLogLeaderChanged:
        return LogTextFormat{QStringLiteral("log_leader_changed"), {lgn1}};
    // kLogMessage ends here too, which lets logText go on to the message's own text.
    default:
        return std::nullopt;
    }
}

QString ClanLog::logText() const {
    if (const auto format = logTextFormat(*this))
        return formatOnce(base::Localization::text(format->key), format->args);
    // The player's text skips formatOnce, so a typed "%1" shows as typed. An unknown kind gives an
    // empty string.
    if (actionNum == kLogMessage) return msg.value_or(QString());
    return {};
}

// For example, "%1 gave %2" with "a%2" and 1500 gives "a%2 gave 1,500" in an English locale:
// inserted text goes to the output and is not scanned again.
QString formatOnce(const QString& pattern, const QVariantList& args) {
    QString out;
    out.reserve(pattern.size());
    const QLocale locale;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // The length test keeps a trailing "%" from reading past the end. A single digit is read,
        // so "%12" is argument 1 followed by "2", and "%0" stays as written.
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1].isDigit() && pattern[i + 1] != u'0') {
            const qsizetype index = pattern[i + 1].digitValue() - 1;
            // A placeholder with no argument to match stays in the text: "%3" with two arguments
            // is copied as "%3".
            if (index < args.size()) {
                const QVariant& a = args[index];
                switch (a.typeId()) {
                case QMetaType::Int:
                case QMetaType::LongLong:
                case QMetaType::UInt:
                case QMetaType::ULongLong:
                    out += locale.toString(a.toLongLong());
                    break;
                default:
                    out += a.toString();
                }
                // Steps over the digit; the loop's own increment steps over the "%".
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::vector<ClanLog> makeClanLogLines(const std::vector<ClanLogDocument>& documents, bool showChatMessages) {
    std::vector<ClanLog> lines;
    lines.reserve(documents.size());
    for (const ClanLogDocument& doc : documents) {
        const auto data = ClanLogData::decode(doc.id, doc.data);
        // A document that fails decode has already logged its fault, so it logs twice; one lacking
        // a required field logs just the line below.
        const auto line = data ? ClanLog::initWithData(*data) : std::nullopt;
        if (!line) {
            qCInfo(lcLog).noquote() << "problem with message - message ignored";
            continue;
        }
        // A kLogMessage line without msg is no chat message by isChatMessage, so it is kept and
        // its logText is empty unless clrLgn is set.
        if (!showChatMessages && line->isChatMessage()) continue;
        lines.push_back(*line);
    }
    return lines;
}

// ---- message actions

std::optional<QString> actionResultText(MessageAction action, ActionOutcome outcome) {
    // Has to come before the code: a failed outcome may still carry the default code 0, which
    // would read as success.
    if (outcome.failed) return text("network_error");
    switch (outcome.code) {
    case 0:
        switch (action) {
        case MessageAction::RemoveReaction:
            return text("reaction_removed");
        case MessageAction::Delete:
            return text("msg_deleted");
        case MessageAction::Report:
            return text("msg_reported");
        case MessageAction::SendOrReact:
        case MessageAction::LoadReactions:
            return std::nullopt;
        }
        return std::nullopt;
    case kNotInClanCode:
        // The server no longer counts the player among the clan's members (removed, or the clan
        // is gone): that is what the player is told, not an unknown fault.
        return text("clan_you_were_removed");
    case 20:
        return text("operation_limit_exceeded");
    case 21:
        return text("you_have_been_muted");
    default:
        // The code goes in as an integer, so it follows the locale too: 1234 reads "1,234" in
        // English.
        return formatOnce(text("clan_unknown_error"), {qint64(outcome.code)});
    }
}

std::vector<std::pair<QString, std::int64_t>> topReactions(const std::map<QString, std::int64_t>& reactions) {
    std::vector<std::pair<QString, std::int64_t>> pairs(reactions.begin(), reactions.end());
    // Equal counts need a fixed rule: U+1F389 with 5, U+1F44D with 2 and U+2764 with 2 come out as
    // U+1F389, U+2764, U+1F44D.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second) return a.second > b.second;
        // QString orders UTF-16 units, which puts U+E000..U+FFFF after the emoji planes.
        return a.first.toUcs4() < b.first.toUcs4();
    });
    return pairs;
}

ReactionChips reactionChips(const std::map<QString, std::int64_t>& reactions) {
    ReactionChips chips;
    const auto sorted = topReactions(reactions);
    for (std::size_t i = 0; i < sorted.size() && i < 3; ++i)
        chips.emoji << sorted[i].first;
    // The size is compared before subtracting because it is unsigned: two emoji would wrap to a
    // huge number. Five emoji give three chips and more = 2.
    chips.more = static_cast<int>(sorted.size() > 3 ? sorted.size() - 3 : 0);
    return chips;
}

bool isOwnReactionRow(const std::optional<QString>& rowMemberId, const QString& playerMemberId) {
    return rowMemberId && !rowMemberId->isEmpty() && *rowMemberId == playerMemberId;
}

QString reactionRowName(const std::optional<QString>& lgn1, const std::optional<QString>& rowMemberId,
                        const QString& playerMemberId) {
    QString name = lgn1.value_or(QString());
    // The hint is joined on with nothing between, so any space has to be in the localized text.
    // Without lgn1 the row shows the hint alone.
    if (isOwnReactionRow(rowMemberId, playerMemberId)) name += text("click_to_remove_reaction");
    return name;
}

} // namespace zorv::clans
