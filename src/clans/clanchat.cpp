/*
 * Turns the deliveries of a watched clan log into the lines on screen, and holds the chat's small
 * rules on ownership, deletion and overlay position. Snapshots are applied in order of arrival to
 * a map of documents; chatLines then picks the newest of them, has them made into lines and
 * reverses these for display. The remaining functions keep no state beyond emoji lists built on
 * first use.
 */
#include "clans/clanchat.h"

#include "backend/payloadreader.h"
#include "clans/clanmodel.h"

#include <QLoggingCategory>

#include <algorithm>

namespace zorv::clans {

namespace {
Q_LOGGING_CATEGORY(lcChat, "zorv.clans.chat", QtWarningMsg)

// A line without a whole date, or no object at all, has no place in the order.
std::optional<std::int64_t> dateOf(const cloud::Json& data) {
    return backend::PayloadReader(data, {.wrongTypeIsAbsent = true}).maybeInteger("date");
}

QStringList fromUtf8(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}
} // namespace

QString clanLogPath(const QString& clanId) {
    return QStringLiteral("ClanLog/") + clanId + QStringLiteral("/Log");
}

void ChatLogDocuments::apply(const cloud::DocumentSnapshot& snapshot) {
    // An initial snapshot is the full list. Without the clearing, lines removed while the listener
    // was disconnected would stay on screen.
    if (snapshot.initial) m_documents.clear();
    for (const cloud::DocumentChange& change : snapshot.changes) {
        // The document id is the last path segment: "ClanLog/c1/Log/m7" gives "m7". A path ending
        // in a slash gives an empty id and is skipped.
        const QString id = change.path.section(QLatin1Char('/'), -1);
        if (id.isEmpty()) continue;
        // A change without data counts as a removal, which also keeps the branch below from
        // reading an empty optional.
        if (change.type == backend::ChangeType::Removed || !change.data)
            m_documents.erase(id);
        else
            m_documents[id] = *change.data;
    }
}

std::vector<ClanLogDocument> ChatLogDocuments::newest(int limit) const {
    struct Dated {
        std::int64_t date;
        const QString* id;
        const cloud::Json* data;
    };
    // Holds pointers into m_documents, so sorting moves no JSON and only the documents returned
    // are copied. The map must not change while these are in use.
    std::vector<Dated> dated;
    dated.reserve(m_documents.size());
    for (const auto& [id, data] : m_documents)
        if (const auto date = dateOf(data)) dated.push_back({*date, &id, &data});
    // Ids are unique map keys, so no two entries tie and the order is fully determined.
    const auto newer = [](const Dated& a, const Dated& b) {
        if (a.date != b.date) return a.date > b.date;
        return *a.id > *b.id;
    };
    // A negative limit becomes 0, and the count never exceeds what is there: a limit of 50 with 12
    // dated documents keeps 12. The partial sort needs this, as its middle must lie within the
    // range.
    const std::size_t kept = std::min<std::size_t>(dated.size(), std::size_t(std::max(limit, 0)));
    std::partial_sort(dated.begin(), dated.begin() + std::ptrdiff_t(kept), dated.end(), newer);
    std::vector<ClanLogDocument> out;
    out.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i)
        out.push_back({*dated[i].id, *dated[i].data});
    return out;
}

std::vector<ClanLog> chatLines(const ChatLogDocuments& documents, bool showChatMessages, int limit) {
    // The limit picks documents before they become lines. With dates 10, 40, 20, 30 and a limit of
    // 3, newest gives 40, 30, 20, and the reversal puts 20 at the top.
    auto lines = makeClanLogLines(documents.newest(limit), showChatMessages);
    std::reverse(lines.begin(), lines.end());
    return lines;
}

QString playerMemberId(const Clan& clan) {
    return clan.myMemberId().value_or(QString());
}

bool isOwnLine(const Clan& clan, const ClanLog& line) {
    const auto mine = clan.myMemberId();
    return mine && line.isFromMember(*mine);
}

bool mayDeleteLine(const Clan& clan, const ClanLog& line) {
    const ClanPlayer* me = clan.me();
    if (!me) return false;
    // The role is tested first, so leaders need no match with the line's author. The server's
    // clearClanMsg decides by the same roles and authorship; a change here alone would offer
    // deletions it refuses.
    if (me->clanRole == ClanRole::LEADER || me->clanRole == ClanRole::CO_LEADER) return true;
    return line.isFromMember(me->memberId);
}

double validOffset(double screenHeight, double overlayHeight, double y) {
    qCDebug(lcChat).noquote() << "validOffset" << '\n' << screenHeight << '\n' << overlayHeight << '\n' << y;
    const double lower = 5;
    const double upper = screenHeight - overlayHeight - 5;
    qCDebug(lcChat) << lower << upper;
    // The upper bound is applied last and wins when the two cross; std::clamp would be undefined
    // there. On a screen of 800, an overlay of 300 has an upper bound of 495, so y 600 gives 495
    // and y -20 gives 5. An overlay of 900 gives -105.
    const double result = std::min(upper, std::max(y, lower));
    qCDebug(lcChat) << result;
    return result;
}

const QStringList& quickReactions() {
    // The server counts reactions by their exact text, so the heart keeps its U+FE0F here as in
    // the catalogue; without it, it would count as a different reaction.
    static const QStringList list =
        fromUtf8({"\u2764\uFE0F", "\U0001F600", "\U0001F622", "\U0001F60D", "\U0001F60E", "\U0001F44D"});
    return list;
}

const QStringList& emojiCatalogue() {
    // Faces first, then hands, hearts and the game's own themes (football, trophies, cards).
    static const QStringList list = fromUtf8({
        "\U0001F600", "\U0001F603",   "\U0001F604", "\U0001F601", "\U0001F606", "\U0001F605", "\U0001F923",
        "\U0001F602", "\U0001F642",   "\U0001F609", "\U0001F60A", "\U0001F607", "\U0001F970", "\U0001F60D",
        "\U0001F929", "\U0001F618",   "\U0001F60B", "\U0001F61C", "\U0001F92A", "\U0001F911", "\U0001F917",
        "\U0001F914", "\U0001F910",   "\U0001F610", "\U0001F644", "\U0001F60F", "\U0001F62C", "\U0001F60C",
        "\U0001F614", "\U0001F634",   "\U0001F60E", "\U0001F913", "\U0001F615", "\U0001F61F", "\U0001F62E",
        "\U0001F633", "\U0001F97A",   "\U0001F622", "\U0001F62D", "\U0001F631", "\U0001F616", "\U0001F629",
        "\U0001F624", "\U0001F621",   "\U0001F92C", "\U0001F608", "\U0001F480", "\U0001F921", "\U0001F47B",
        "\U0001F916", "\U0001F44D",   "\U0001F44E", "\U0001F44F", "\U0001F64C", "\U0001F450", "\U0001F91D",
        "\U0001F64F", "\u270C\uFE0F", "\U0001F91E", "\U0001F918", "\U0001F44C", "\U0001F448", "\U0001F449",
        "\U0001F4AA", "\u2764\uFE0F", "\U0001F9E1", "\U0001F49B", "\U0001F49A", "\U0001F499", "\U0001F49C",
        "\U0001F5A4", "\U0001F494",   "\U0001F525", "\u2B50",     "\u2728",     "\U0001F4A5", "\U0001F4AF",
        "\u26BD",     "\U0001F945",   "\U0001F3C6", "\U0001F947", "\U0001F948", "\U0001F949", "\U0001F3C5",
        "\U0001F4B0", "\U0001F48E",   "\U0001F3B4", "\U0001F381", "\U0001F389", "\U0001F680", "\U0001F440",
        "\U0001F37B",
    });
    return list;
}

} // namespace zorv::clans
