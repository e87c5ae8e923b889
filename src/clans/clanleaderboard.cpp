/*
 * Loads the season leaderboard and yesterday's best clans and turns the answers into rows for the
 * list views. A load clears the error, raises the busy flag, checks for a local player and calls
 * the cloud through ClanCloudFunDao; the completion hands the outcome to an apply method. That
 * method either sets an error and keeps the old rows, or replaces them all. Both kinds of answer
 * pass through the same row checks, so one bad entry costs only its own row. The busy flag drops
 * last, once the rows or the error are in place.
 */
#include "clans/clanleaderboard.h"

#include "backend/payloadreader.h"
#include "base/localization.h"
#include "clans/clanhelper.h"

#include <QPointer>
#include <QUuid>

namespace zorv::clans {

namespace {

QString localized(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}

QString formatted(const char* key, std::int64_t value) {
    // std::int64_t is long on some platforms, which QVariant cannot take without ambiguity, hence
    // the explicit qlonglong.
    return base::Localization::format(QString::fromLatin1(key), {QVariant::fromValue<qlonglong>(value)});
}

// The one text of a request that did not give a usable answer.
QString errorOf(std::int64_t code, bool failed) {
    // Tested first, because a failed outcome carries code 0 and would otherwise read as unknown
    // error 0.
    if (failed) return localized("network_error");
    if (code == 20) return localized("opeation_limit_exceeded");
    return formatted("clan_unknown_error", code);
}

// Rows are keyed by an id of their own: the same clan may come twice in one answer, and a row's id
// must never be taken for a real clan's.
QString freshRowId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Builds the rows of an answer, each with a fresh id; entries that cannot become a row are left
// out (and said so), the rest of the answer still shows.
std::vector<ClanOnList> rowsOf(std::vector<ClanOnListData> entries, ClanTransport& transport) {
    std::vector<ClanOnList> rows;
    rows.reserve(entries.size());
    for (auto& entry : entries) {
        // Replaces whatever id the entry came with, so an entry without one still passes the
        // clanId check in initWithData.
        entry.clanId = freshRowId().toStdString();
        if (auto row = ClanOnList::initWithData(entry))
            rows.push_back(std::move(*row));
        else
            transport.log(QStringLiteral("clan leaderboard: an unreadable entry was left out"));
    }
    return rows;
}

} // namespace

// ---------------------------------------------------------------- rows

std::optional<ClanOnList> ClanOnList::initWithData(const ClanOnListData& d) {
    // Only absence counts here: a value of 0 is present and passes. leaderId is not required and
    // may stay empty in the row.
    if (!d.clanId || !d.membersCount || !d.upgrade1Lvl || !d.upgrade2Lvl || !d.upgrade3Lvl ||
        !d.upgrade4Lvl || !d.rank || !d.wins || !d.scored || !d.diff)
        return std::nullopt;
    // ClanHelper::word would show the first word for a bad index, so without this check the row
    // would appear under a wrong name.
    if (!d.name1 || !d.name2 || !ClanHelper::validWordIndex(*d.name1) ||
        !ClanHelper::validWordIndex(*d.name2))
        return std::nullopt;
    std::int64_t words[5] = {};
    const std::optional<std::string>* texts[5] = {&d.badge1, &d.badge2, &d.badge3, &d.kit1, &d.kit2};
    // texts and words share their index: 0 to 2 are the badge words, 3 and 4 the kit words. An
    // absent text and one that does not parse both refuse the entry.
    for (int i = 0; i < 5; ++i) {
        const auto word = *texts[i] ? parsePackedWord(**texts[i]) : std::nullopt;
        if (!word) return std::nullopt;
        words[i] = *word;
    }
    // Every optional dereferenced below was checked above; a newly required field needs its own
    // check there. rating keeps its default, as nothing here sets it.
    ClanOnList row;
    row.clanId = QString::fromStdString(*d.clanId);
    row.name = ClanHelper::fullName(*d.name1, *d.name2);
    row.customBadge =
        std::make_shared<ui::CustomBadge>(0, ui::CustomBadge::decodeParts(words[0], words[1], words[2]));
    row.customKit = std::make_shared<ui::CustomKit>(0, ui::CustomKit::decodeParts(words[3], words[4]));
    row.membersCount = *d.membersCount;
    if (d.leaderId) row.leaderId = QString::fromStdString(*d.leaderId);
    row.upgrade1Lvl = *d.upgrade1Lvl;
    row.upgrade2Lvl = *d.upgrade2Lvl;
    row.upgrade3Lvl = *d.upgrade3Lvl;
    row.upgrade4Lvl = *d.upgrade4Lvl;
    row.rank = *d.rank;
    row.wins = *d.wins;
    row.scored = *d.scored;
    row.diff = *d.diff;
    return row;
}

ClanOnListData clanOnListDataOfTop100Entry(const Json& e) {
    ClanOnListData d;
    // An entry that is no object gives an empty record, which initWithData refuses, so rowsOf logs
    // it and leaves it out.
    if (!e.is_object()) return d;
    d.clanId = freshRowId().toStdString();
    // A field sent wrong reads as absent: the row is then left out as unreadable.
    backend::PayloadReader in(e, {.wrongTypeIsAbsent = true});
    d.badge1 = in.maybeText("badge1");
    d.badge2 = in.maybeText("badge2");
    d.badge3 = in.maybeText("badge3");
    d.name1 = in.maybeInteger("name1");
    d.name2 = in.maybeInteger("name2");
    d.wins = in.maybeInteger("wins");
    d.scored = in.maybeInteger("scored");
    d.diff = in.maybeInteger("diff");
    d.rank = in.maybeInteger("pos");
    // initWithData refuses a record that lacks any of these fields, so leaving them unset would
    // drop every row of yesterday's table.
    d.kit1 = "0";
    d.kit2 = "0";
    d.membersCount = 0;
    d.upgrade1Lvl = d.upgrade2Lvl = d.upgrade3Lvl = d.upgrade4Lvl = 0;
    return d;
}

// The comparisons are strict and the divisions round down. 90000 seconds is 1 day, but exactly
// 86400 is 24 hours and exactly 3600 is 60 minutes; 60 or less, negative values included, is SOON.
QString clanSeasonRemainingText(std::int64_t r) {
    if (r > 86400) return formatted("days_remaining", r / 86400);
    if (r > 3600) return formatted("hours_remaining", r / 3600);
    if (r > 60) return formatted("minutes_remaining", r / 60);
    return QStringLiteral("SOON");
}

void ClanLeaderboardRows::setRows(std::vector<ClanOnList> rows) {
    // Compared before the move, while the old rows are still there. The signal waits until the
    // reset has ended, so a listener that reads count() gets the new number; swapping 10 rows for
    // 10 others resets the model without it.
    const bool counted = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (counted) Q_EMIT countChanged();
}

int ClanLeaderboardRows::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ClanLeaderboardRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_rows.size())) return {};
    const ClanOnList& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case ClanId:
        return row.clanId;
    case Name:
        return row.name;
    case Rank:
        return QVariant::fromValue<qlonglong>(row.rank);
    case Wins:
        return QVariant::fromValue<qlonglong>(row.wins);
    case Scored:
        return QVariant::fromValue<qlonglong>(row.scored);
    case Diff:
        return QVariant::fromValue<qlonglong>(row.diff);
    case Results:
        // Goals scored and conceded: the difference is scored minus conceded.
        return QStringLiteral("(%1:%2)").arg(row.scored).arg(row.scored - row.diff);
    // The three badge words are packed again from the decoded badge. The pointer is used
    // unchecked, so each row handed to setRows must have a badge, as initWithData gives it.
    case Badge1:
        return QVariant::fromValue<qlonglong>(row.customBadge->packPartInfos());
    case Badge2:
        return QVariant::fromValue<qlonglong>(row.customBadge->packColors(ui::BadgePartType::PATTERN));
    case Badge3:
        return QVariant::fromValue<qlonglong>(row.customBadge->packColors(ui::BadgePartType::SHAPE));
    default:
        return {};
    }
}

// Views read a row's values by these names; each role listed here needs its case in data().
QHash<int, QByteArray> ClanLeaderboardRows::roleNames() const {
    return {{ClanId, "clanId"}, {Name, "name"},    {Rank, "rank"},       {Wins, "wins"},
            {Scored, "scored"}, {Diff, "diff"},    {Results, "results"}, {Badge1, "badge1"},
            {Badge2, "badge2"}, {Badge3, "badge3"}};
}

// ---------------------------------------------------------------- the season

void ClanLeaderboardListState::setError(std::optional<QString> error) {
    // An unchanged error is not announced. After a change objectWillChange comes last, so its
    // listeners already read the new value.
    if (m_error == error) return;
    m_error = std::move(error);
    Q_EMIT errorChanged();
    Q_EMIT objectWillChange();
}

void ClanLeaderboardListState::setInProgress(bool value) {
    // The flag starts out true, so the first load raises no signal here and a new model counts as
    // busy before it has asked for anything.
    if (m_inProgress == value) return;
    m_inProgress = value;
    Q_EMIT inProgressChanged();
    Q_EMIT objectWillChange();
}

ClanLeaderboardObservableObject::ClanLeaderboardObservableObject(QObject* parent)
    : ClanLeaderboardListState(parent) {
    // showsNextPage depends on the number of rows, which setPage knows nothing of, so a changed
    // count has to announce the paging buttons as well.
    connect(&m_rows, &ClanLeaderboardRows::countChanged, this,
            &ClanLeaderboardObservableObject::pagingChanged);
}

void ClanLeaderboardObservableObject::setPage(std::optional<std::int64_t> page) {
    if (m_page == page) return;
    m_page = page;
    Q_EMIT pageChanged();
    // Whether the previous and first buttons show follows from the page number.
    Q_EMIT pagingChanged();
    Q_EMIT objectWillChange();
}

void ClanLeaderboardObservableObject::loadPage() {
    setError(std::nullopt);
    setInProgress(true);
    auto transport = ClanCloud::of(this).transport;
    transport->log(QStringLiteral("getLeaderboardPage"));
    // Without a local player no request is sent. The sign-in is only asked for: this call ends
    // with the error set, and the page has to be requested again afterwards.
    if (!transport->playerIdentified()) {
        setError(localized("not_logged_game_center"));
        transport->presentAuthentication();
        setInProgress(false);
        return;
    }
    // The model may be destroyed while the request runs. The pointer is null then, and the late
    // answer is dropped.
    QPointer<ClanLeaderboardObservableObject> self(this);
    ClanCloudFunDao(transport).getClanLeaderboardPage(
        m_page, [self](const ClanOutcome<ClanListData>& o, std::optional<std::int64_t> pageNum) {
            if (self) self->applyPageResult(o.code, o.failed, pageNum, o.record);
        });
}

void ClanLeaderboardObservableObject::applyPageResult(std::int64_t code, bool failed,
                                                      std::optional<std::int64_t> pageNum,
                                                      const std::optional<ClanListData>& page) {
    // A success needs its list and its season figures; without them there is nothing to show.
    const bool usable = page && page->clans && page->seasonNum && page->remainingSeconds;
    if (failed || code != 0 || !usable) {
        // Code 0 gets here only when the call failed or the record is incomplete. Passing it as
        // failed gives the network error instead of unknown error 0.
        setError(errorOf(code, failed || code == 0));
        setInProgress(false);
        return;
    }
    auto rows = rowsOf(*page->clans, *ClanCloud::of(this).transport);
    // An answer for page -1 is held as page 0, so hasPage is true and neither the previous nor the
    // first button shows.
    if (pageNum && *pageNum == -1) pageNum = 0;
    // The page number of the answer replaces the requested one, which matters when no page was
    // asked for and the server chose.
    setPage(pageNum);
    m_rows.setRows(std::move(rows));
    if (m_seasonNum != *page->seasonNum) {
        m_seasonNum = *page->seasonNum;
        Q_EMIT seasonNumChanged();
    }
    if (m_remaining != *page->remainingSeconds) {
        m_remaining = *page->remainingSeconds;
        Q_EMIT remainingChanged();
    }
    // Sent even when page and season stayed the same, because setRows does not raise this signal
    // itself.
    Q_EMIT objectWillChange();
    setInProgress(false);
}

void ClanLeaderboardObservableObject::goToPage(std::int64_t page) {
    // The busy flag starts out true, so paging does nothing until a first loadPage has finished.
    if (m_inProgress) return;
    // The page is stored before the request and stays after a failure, so a plain loadPage then
    // asks for the same page again.
    setPage(page);
    loadPage();
}

void ClanLeaderboardObservableObject::previousPage() {
    // Only offered from page 1 on; a page before the first does not exist.
    if (m_page.value_or(0) > 0) goToPage(*m_page - 1);
}

void ClanLeaderboardObservableObject::firstPage() {
    goToPage(0);
}

void ClanLeaderboardObservableObject::nextPage() {
    // With no page held the current one counts as 0, so this asks for page 1. No upper limit is
    // checked here; showsNextPage only decides about the button.
    goToPage(m_page.value_or(0) + 1);
}

// ---------------------------------------------------------------- yesterday

ClanLeaderboardYesterdayObservableObject::ClanLeaderboardYesterdayObservableObject(QObject* parent)
    : ClanLeaderboardListState(parent) {}

void ClanLeaderboardYesterdayObservableObject::load() {
    setError(std::nullopt);
    setInProgress(true);
    auto transport = ClanCloud::of(this).transport;
    if (!transport->playerIdentified()) {
        setError(localized("not_logged_game_center"));
        transport->presentAuthentication();
        setInProgress(false);
        return;
    }
    QPointer<ClanLeaderboardYesterdayObservableObject> self(this);
    ClanCloudFunDao(transport).getDailyClansTop100([self](const ClanOutcome<ClansTop100Response>& o) {
        if (self) self->applyTop100Result(o.code, o.failed, o.record);
    });
}

void ClanLeaderboardYesterdayObservableObject::applyTop100Result(
    std::int64_t code, bool failed, const std::optional<ClansTop100Response>& answer) {
    // Points into the answer, so it is valid only during this call; the entries are converted
    // before it returns.
    const Json* top100 = nullptr;
    if (answer && answer->ranks.is_object()) {
        const auto it = answer->ranks.find("top100");
        if (it != answer->ranks.end() && it->is_array()) top100 = &*it;
    }
    // A missing top100 list is an error, but an empty one is a valid answer and clears the rows.
    if (failed || code != 0 || !top100) {
        setError(errorOf(code, failed || code == 0));
        setInProgress(false);
        return;
    }
    std::vector<ClanOnListData> entries;
    for (const auto& e : *top100)
        entries.push_back(clanOnListDataOfTop100Entry(e));
    // rowsOf gives each entry another fresh id, replacing the one set during conversion.
    m_rows.setRows(rowsOf(std::move(entries), *ClanCloud::of(this).transport));
    Q_EMIT objectWillChange();
    setInProgress(false);
}

} // namespace zorv::clans
