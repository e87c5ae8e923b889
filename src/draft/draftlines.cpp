/*
 * Turns lines of comma-separated ids into fixed draft offers and serves each offer as cards and
 * managers. Text is cut into lines, one line into 64-bit numbers, and those numbers are placed by
 * position into an offer. The drawer keeps only ids and resolves them against the catalogues on
 * each request, so an unknown id stops the application when it is asked for, not when the drawer
 * is built. The check at the end walks the same ids but collects the problems as text instead of
 * stopping.
 */
#include "draft/draftlines.h"

#include "base/fatal.h"
#include "base/logging.h"
#include "base/paths.h"
#include "cards/carddao.h"
#include "squad/managers.h"

#include <QDebug>
#include <QFile>

#include <limits>
#include <unordered_set>

namespace zorv::draft {

OneDraftDrawer OneDraftDrawer::fromList(const std::vector<std::int64_t>& list) {
    // Guards the unchecked indexing below, whose highest index is 10 + 5 * 22 + 4 = 124.
    if (list.size() < static_cast<size_t>(kFields))
        base::fatalStop("Zorv_Games_25/OneDraftDrawer: an offer of " + std::to_string(list.size()) + " ids");
    OneDraftDrawer out;
    for (size_t i = 0; i < 5; ++i) {
        out.managers[i] = list[i];
        out.captains[i] = list[5 + i];
    }
    for (size_t s = 0; s < 23; ++s)
        for (size_t k = 0; k < 5; ++k)
            out.cards[s][k] = list[10 + 5 * s + k];
    return out;
}

// Must append in the order fromList reads, so that a round trip gives an equal offer.
std::vector<std::int64_t> OneDraftDrawer::toList() const {
    std::vector<std::int64_t> out(managers.begin(), managers.end());
    out.insert(out.end(), captains.begin(), captains.end());
    for (const auto& slot : cards)
        out.insert(out.end(), slot.begin(), slot.end());
    return out;
}

QStringList DraftLines::splitLines(const QString& text) {
    QStringList lines;
    QString current;
    // Skipping empty pieces makes CR LF count as one break. It also means that line indexes count
    // only non-empty lines: "a", a blank line, "b" gives b index 1.
    auto flush = [&] {
        if (!current.isEmpty()) lines << current;
        current.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case 0x0085:
        case 0x2028:
        case 0x2029:
            flush();
            break;
        default:
            current += text[i];
        }
    }
    // The last line may end without a newline character.
    flush();
    return lines;
}

// A malformed field still takes its place as 0, so the ids after it keep their positions. An empty
// field takes none: "7,,9" gives two numbers and "7,x,9" gives three.
std::vector<std::int64_t> DraftLines::splitFields(const QString& line) {
    std::vector<std::int64_t> out;
    for (const QString& field : line.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // A sign, then digits only: no blanks, no letters, no other forms of number.
        qsizetype i = 0;
        bool negative = false;
        if (field[0] == QLatin1Char('+') || field[0] == QLatin1Char('-')) {
            negative = field[0] == QLatin1Char('-');
            i = 1;
        }
        // A sign with no digit after it fails here and reads as 0.
        bool ok = i < field.size();
        unsigned long long value = 0;
        // The negative range reaches one further than the positive one, so the magnitude is
        // collected unsigned against its own limit.
        const unsigned long long limit =
            negative ? static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max()) + 1
                     : static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
        for (; ok && i < field.size(); ++i) {
            const char16_t c = field[i].unicode();
            if (c < u'0' || c > u'9') {
                ok = false;
                break;
            }
            const unsigned digit = c - u'0';
            // Tests before multiplying, so value never overflows. With the positive limit
            // 9223372036854775807 and value 922337203685477580, digit 7 passes and digit 8 is
            // refused.
            if (value > (limit - digit) / 10) {
                ok = false;
                break;
            }
            value = value * 10 + digit;
        }
        // The lowest 64-bit number is handled apart because its magnitude does not fit the signed
        // type and could not be negated after the cast.
        if (!ok)
            out.push_back(0);
        else if (negative)
            out.push_back(value == limit ? std::numeric_limits<std::int64_t>::min()
                                         : -static_cast<std::int64_t>(value));
        else
            out.push_back(static_cast<std::int64_t>(value));
    }
    return out;
}

OneDraftDrawer DraftLines::parseDraftLine(const QStringList& lines, int index) {
    if (index < 0 || index >= lines.size())
        base::fatalStop("Zorv_Games_25/FirestoreDraftMasterDao: no drafts line " + std::to_string(index) +
                        " of " + std::to_string(lines.size()));
    qCDebug(lc::draft).noquote() << index << "Line" << lines[index].left(80);
    const auto fields = splitFields(lines[index]);
    // fromList checks the length too, but only here can the message name the line.
    if (fields.size() < static_cast<size_t>(OneDraftDrawer::kFields))
        base::fatalStop("Zorv_Games_25/FirestoreDraftMasterDao: drafts line " + std::to_string(index) +
                        " holds " + std::to_string(fields.size()) + " fields");
    return OneDraftDrawer::fromList(fields);
}

QStringList DraftLines::loadShippedLines() {
    const QString path = base::Paths::bundleResource(QStringLiteral("drafts"), QStringLiteral("json"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        base::fatalStop("Zorv_Games_25/FirestoreDraftMasterDao: cannot read the drafts file " +
                        path.toStdString());
    return splitLines(QString::fromUtf8(file.readAll()));
}

OneDraftDrawer DraftLines::loadDraftLine(int index) {
    return parseDraftLine(loadShippedLines(), index);
}

QString DraftLines::formationForLine(int index, const squad::FormationDao& formations) {
    const auto& list = formations.formationList();
    if (list.empty() || index < 0) return {};
    return list[static_cast<size_t>(index) % list.size()]->formationName();
}

// The card lookup is held by reference and must outlive the drawer.
DraftMasterDrawer::DraftMasterDrawer(OneDraftDrawer offer, const cards::CardLookupProvider& cardDao)
    : m_offer(std::move(offer))
    , m_cardDao(cardDao) {}

cards::CardPtr DraftMasterDrawer::card(std::int64_t id) const {
    auto card = m_cardDao.cardLookup(id);
    if (!card) base::fatalStop("Zorv_Games_25/DraftMasterDrawer: unknown card " + std::to_string(id));
    return card;
}

CardList DraftMasterDrawer::capitans() const {
    CardList out;
    for (auto id : m_offer.captains)
        out.push_back(card(id));
    return out;
}

CardList DraftMasterDrawer::pickOptions(int slot) const {
    // Checked while still signed, before the cast to an array index.
    if (slot < 0 || slot >= 23)
        base::fatalStop("Zorv_Games_25/DraftMasterDrawer: slot " + std::to_string(slot) +
                        " outside the offer");
    CardList out;
    for (auto id : m_offer.cards[static_cast<size_t>(slot)])
        out.push_back(card(id));
    return out;
}

std::vector<SBManagerPtr> DraftMasterDrawer::drawManagers() {
    std::vector<SBManagerPtr> out;
    for (auto id : m_offer.managers) {
        auto m = squad::ManagersDao::findManager(id);
        if (!m) base::fatalStop("Zorv_Games_25/DraftMasterDrawer: unknown manager " + std::to_string(id));
        out.push_back(std::move(m));
    }
    return out;
}

// One set of players spans captains and all slots, so a captain's player met again in a slot is
// reported under the slot's card. Repeated managers are not reported.
QStringList checkOffer(const OneDraftDrawer& offer, const cards::CardLookupProvider& cardDao) {
    QStringList problems;
    for (auto id : offer.managers)
        if (!squad::ManagersDao::findManager(id)) problems << QStringLiteral("unknown manager %1").arg(id);
    std::unordered_set<std::int64_t> players;
    auto checkCard = [&](std::int64_t id) {
        auto card = cardDao.cardLookup(id);
        if (!card) {
            problems << QStringLiteral("unknown card %1").arg(id);
            return;
        }
        if (!players.insert(card->playerId).second)
            problems << QStringLiteral("player of card %1 offered twice").arg(id);
    };
    for (auto id : offer.captains)
        checkCard(id);
    for (const auto& slot : offer.cards)
        for (auto id : slot)
            checkCard(id);
    return problems;
}

} // namespace zorv::draft
