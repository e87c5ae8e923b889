/*
 * Feeds the clan chat: one list model follows the newest lines of the clan's log, an action object
 * sends, reacts, reports and deletes, and a second list model holds who reacted to a line.
 * Snapshots from the listener go into the kept documents, from which a sorted list is made and
 * merged into the rows on screen. The actions do not touch those rows; a sent message appears once
 * the listener brings it. They work on copies of a line, which may leave the list while its
 * overlay is open. Answers can arrive after a screen is gone, so the cloud callbacks hold a
 * QPointer and check it first.
 */
#include "chatscreens.h"

#include "base/dateutils.h"
#include "base/localization.h"
#include "clans/clancloudfundao.h"
#include "clanscreens.h"
#include "cloud/backendapphelpers.h"
#include "storage/stateservice.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <tuple>

namespace zorv::clans {

namespace {
Q_LOGGING_CATEGORY(lcChatScreen, "zorv.clans.chat", QtWarningMsg)

QString localized(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}

// The list's order: by date, then by id (as the lines are picked).
bool before(const ClanLog& a, const ClanLog& b) {
    return std::tie(a.date, a.id) < std::tie(b.date, b.id);
}

// Decides whether a row is announced as changed. A field shown on screen but not compared here
// would stay stale when it alone changes.
bool sameContent(const ClanLog& a, const ClanLog& b) {
    return a.id == b.id && a.actionNum == b.actionNum && a.lgn1 == b.lgn1 && a.lgn2 == b.lgn2 &&
           a.date == b.date && a.donated == b.donated && a.msg == b.msg && a.memberId == b.memberId &&
           a.clrLgn == b.clrLgn && a.reactions == b.reactions && a.daysL == b.daysL;
}
} // namespace

// ---------------------------------------------------------------- ChatViewModel

ChatViewModel::ChatViewModel(QObject* parent)
    : QAbstractListModel(parent) {
    // Relative times grow old without any new data, so they are told again each second. The timer
    // is started by startListening and stopped by stopListening.
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &ChatViewModel::retell);
}

// Only the Line role is announced, because the time text lives in that map. An empty list has no
// index 0 to name, hence the check; timesChanged goes out regardless, for those who show a copy of
// a line.
void ChatViewModel::retell() {
    if (!m_lines.empty()) Q_EMIT dataChanged(index(0), index(int(m_lines.size()) - 1), {Line});
    Q_EMIT timesChanged();
}

// Ends the subscription with the model, for a screen may be closed without stopListening.
ChatViewModel::~ChatViewModel() {
    m_registration.remove();
}

// Ignored while listening, since the running query belongs to the earlier clan: stop, set the id,
// then start again.
void ChatViewModel::setClanId(const QString& id) {
    if (m_clanId == id || listening()) return;
    m_clanId = id;
    Q_EMIT settingsChanged();
}

// Also ignored while listening. The filter is applied when a snapshot is turned into lines, so a
// change in between would leave the rows filtered the old way until the next one.
void ChatViewModel::setShowChatMessages(bool show) {
    if (m_showChatMessages == show || listening()) return;
    m_showChatMessages = show;
    Q_EMIT settingsChanged();
}

// Unlike the id, the clan object may be swapped while listening: it only decides how lines are
// presented. The old clan's watch is cut first, or its changes would go on refreshing these rows.
void ChatViewModel::setClan(Clan* clan) {
    if (m_clan == clan) return;
    disconnect(m_clanWatch);
    m_clan = clan;
    if (clan)
        m_clanWatch = connect(clan, &Clan::changed, this, [this] {
            // Who is who (own lines, roles, overalls) may have changed; the lines have not.
            if (!m_lines.empty()) Q_EMIT dataChanged(index(0), index(int(m_lines.size()) - 1));
        });
    Q_EMIT settingsChanged();
    // No roles are named, which tells views to reread all of them; both IsOwn and the Line map
    // depend on the clan.
    if (!m_lines.empty()) Q_EMIT dataChanged(index(0), index(int(m_lines.size()) - 1));
}

// The pointer leads into m_lines and is good only until the next setLines, so callers copy the
// line at once.
const ClanLog* ChatViewModel::lineById(const QString& id) const {
    for (const ClanLog& line : m_lines)
        if (line.id == id) return &line;
    return nullptr;
}

void ChatViewModel::startListening() {
    // One listener at a time: the one of an earlier start goes first.
    m_registration.remove();
    // Each start and stop takes a new number, and a callback serves only while its own is current.
    // If a start took 1 and a stop made it 2, a snapshot still on its way with 1 is dropped.
    const quint64 generation = ++m_generation;
    if (m_clanId.isEmpty()) {
        // Without a clan there is no log to follow.
        Q_EMIT listeningChanged();
        return;
    }
    QPointer<ChatViewModel> self(this);
    // Only the newest lines are fetched and followed: the window of the query moves as lines come.
    cloud::QueryOptions newest;
    // Newest first, so that the limit cuts off the oldest lines; in ascending order it would keep
    // the oldest and never reach new ones. The rows themselves run the other way, oldest first.
    newest.orderBy = QStringLiteral("date");
    newest.descending = true;
    newest.limit = kChatLineLimit;
    m_registration = cloud::FirestoreSecondSimulationAppHelper::shared().firestore().addQuerySnapshotListener(
        clanLogPath(m_clanId), newest, [self, generation](const cloud::DocumentSnapshot& snapshot) {
            if (!self || self->m_generation != generation) return;
            self->applySnapshot(snapshot);
        });
    m_clock.start();
    Q_EMIT listeningChanged();
}

// The number moves before the listener is removed, so a snapshot already queued finds itself
// outdated. The rows stay as they are.
void ChatViewModel::stopListening() {
    ++m_generation;
    m_registration.remove();
    m_clock.stop();
    Q_EMIT listeningChanged();
}

void ChatViewModel::applySnapshot(const cloud::DocumentSnapshot& snapshot) {
    if (!snapshot.error.isEmpty()) {
        // The list on screen stays as it was.
        qCInfo(lcChatScreen).noquote() << "No documents";
        return;
    }
    // The snapshot updates the kept documents, and the full list of lines is then made anew from
    // them; setLines works out what differs.
    m_documents.apply(snapshot);
    setLines(chatLines(m_documents, m_showChatMessages));
}

// Views keep their scroll position and delegates because rows are changed singly instead of by a
// reset. With rows A, B, C and new lines B, C, D, the walk removes A, passes B and C, and inserts
// D at row 2. Both lists must be sorted as `before` sorts, or lines would be removed and inserted
// needlessly.
void ChatViewModel::setLines(std::vector<ClanLog> lines) {
    // Both lists are in the same order, so one walk finds the rows that went, came or changed.
    std::size_t next = 0;
    int row = 0;
    while (row < int(m_lines.size()) || next < lines.size()) {
        // The date must match as well as the id: a line whose date changed belongs elsewhere, so
        // it is removed here and inserted at its new place.
        if (row < int(m_lines.size()) && next < lines.size() &&
            m_lines[std::size_t(row)].id == lines[next].id &&
            m_lines[std::size_t(row)].date == lines[next].date) {
            if (!sameContent(m_lines[std::size_t(row)], lines[next])) {
                m_lines[std::size_t(row)] = lines[next];
                Q_EMIT dataChanged(index(row), index(row));
            }
            ++row;
            ++next;
        } else if (row < int(m_lines.size()) &&
                   (next >= lines.size() || before(m_lines[std::size_t(row)], lines[next]))) {
            // The row sorts before every new line still to come, or none are left, so it is gone
            // from the log. `row` does not advance, as the next line has moved into its place.
            beginRemoveRows({}, row, row);
            m_lines.erase(m_lines.begin() + row);
            endRemoveRows();
        } else {
            // Either the rows are used up or the new line sorts before the current row. The begin
            // call must come before the vector changes and the end call after it, as the model's
            // contract with its views demands.
            beginInsertRows({}, row, row);
            m_lines.insert(m_lines.begin() + row, lines[next]);
            endInsertRows();
            ++row;
            ++next;
        }
    }
    qCInfo(lcChatScreen).noquote() << "onChange" << m_lines.size();
    Q_EMIT messagesChanged();
}

// Also used by ChatActions for its copy of a selected line, so both show the same text and time.
// Without a clan, or for a line without a member id, the role falls back to MEMBER and the overall
// to 45.
QVariantMap ChatViewModel::lineData(const ClanLog& line) const {
    QVariantMap m;
    m[QStringLiteral("id")] = line.id;
    m[QStringLiteral("isChat")] = line.isChatMessage();
    m[QStringLiteral("isOwn")] = m_clan && isOwnLine(*m_clan, line);
    m[QStringLiteral("text")] = line.logText();
    m[QStringLiteral("deleted")] = line.clrLgn.has_value();
    m[QStringLiteral("lgn1")] = line.lgn1;
    const QString author = line.memberId.value_or(QString());
    const ClanRole role = m_clan && !author.isEmpty() ? m_clan->roleOfMember(author) : ClanRole::MEMBER;
    m[QStringLiteral("roleName")] = ClanRoles::localizedName(role);
    m[QStringLiteral("ovr")] =
        qint64(m_clan && !author.isEmpty() ? m_clan->proPlayerOfMember(author).ovr : std::int64_t(45));
    // Worked out from the present time at each read, which is why retell only has to make the
    // views read again.
    m[QStringLiteral("timeText")] =
        base::DateUtils::relativeDateText(QDateTime::fromSecsSinceEpoch(line.dateValue(), Qt::UTC));
    m[QStringLiteral("hasReactions")] = line.reactions.has_value();
    const ReactionChips chips = line.reactions ? reactionChips(*line.reactions) : ReactionChips{};
    m[QStringLiteral("chips")] = chips.emoji;
    m[QStringLiteral("moreReactions")] = chips.more;
    return m;
}

// A flat list: a valid parent is a row, and rows have no children. Without this a view that walks
// trees would find the whole list under each row.
int ChatViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ChatViewModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const ClanLog& line = m_lines[std::size_t(index.row())];
    switch (role) {
    case LineId:
        return line.id;
    case IsChat:
        return line.isChatMessage();
    case IsOwn:
        return m_clan && isOwnLine(*m_clan, line);
    case Line:
        return lineData(line);
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatViewModel::roleNames() const {
    return {{LineId, "lineId"}, {IsChat, "isChat"}, {IsOwn, "isOwn"}, {Line, "line"}};
}

// ---------------------------------------------------------------- ChatActions

void ChatActions::setMainClanModel(MainClanObservableObject* m) {
    if (m_model == m) return;
    m_model = m;
    Q_EMIT changed();
}

// The former chat is disconnected first, so that its ticks no longer announce a selection here.
void ChatActions::setChat(ChatViewModel* c) {
    if (m_chat == c) return;
    if (m_chat) disconnect(m_chat, nullptr, this, nullptr);
    m_chat = c;
    // The lifted copy of a selected message says its time as the message in the list does.
    if (c)
        connect(c, &ChatViewModel::timesChanged, this, [this] {
            if (m_selected) Q_EMIT selectionChanged();
        });
    Q_EMIT changed();
}

void ChatActions::setNewMessageText(const QString& text) {
    if (m_newMessageText == text) return;
    m_newMessageText = text;
    Q_EMIT newMessageTextChanged();
}

// Built from the copy taken at selection, so it still answers after the line has left the list.
// The map is empty without a selection or a chat.
QVariantMap ChatActions::selectedLine() const {
    if (!m_selected || !m_chat) return {};
    return m_chat->lineData(*m_selected);
}

bool ChatActions::selectedOwn() const {
    return m_selected && m_model && m_model->clan() && isOwnLine(*m_model->clan(), *m_selected);
}

bool ChatActions::selectedMayDelete() const {
    return m_selected && m_model && m_model->clan() && mayDeleteLine(*m_model->clan(), *m_selected);
}

void ChatActions::setShowReactions(bool show) {
    if (m_showReactions == show) return;
    m_showReactions = show;
    Q_EMIT reactionsChanged();
}

void ChatActions::setShowToast(bool show) {
    if (m_showToast == show) return;
    m_showToast = show;
    Q_EMIT toastChanged();
}

QString ChatActions::clanId() const {
    return m_model && m_model->clan() ? m_model->clan()->clanId() : QString();
}

// The stored age is read at each call, so a change takes effect at once: 17 is refused, 18
// allowed.
bool ChatActions::chatAllowed() const {
    return storage::StateService().chatAge() > 17;
}

// The text changes at once, the toast shows kToastDelayMs later. A second error within that time
// replaces the text, and both share one toast.
void ChatActions::presentErrorToast(const QString& text) {
    m_toastText = text;
    Q_EMIT toastChanged();
    QPointer<ChatActions> self(this);
    ClanCloud::of(this).transport->after(kToastDelayMs, [self] {
        if (self) self->setShowToast(true);
    });
}

// The code counts only when the call did not fail. Callers run this before choosing a toast, so
// the clan model hears of the removal even when no text is shown.
void ChatActions::noticeRemoval(bool failed, std::int64_t code) {
    if (!failed && code == kNotInClanCode && m_model) m_model->removedFromClan();
}

void ChatActions::showError(const QString& text) {
    presentErrorToast(text);
}

// The text is copied and the field emptied before the call, so a second tap while the answer is
// pending sends nothing. If "hi" is refused it returns to the field, unless the player has typed
// something new meanwhile.
void ChatActions::sendMessage() {
    if (m_newMessageText.isEmpty() || !chatAllowed()) return;
    const QString text = m_newMessageText;
    setNewMessageText(QString());
    QPointer<ChatActions> self(this);
    clanCalls(this).sendMsgToClan(clanId(), text, [self, text](const ClanOutcome<NoRecord>& o) {
        if (!self) return;
        self->noticeRemoval(o.failed, o.code);
        const auto shown = actionResultText(MessageAction::SendOrReact, {o.failed, o.code});
        if (!shown) return; // the message arrives through the listener
        // What the player typed is not lost; a text typed since then is not overwritten.
        if (self->m_newMessageText.isEmpty()) self->setNewMessageText(text);
        self->presentErrorToast(*shown);
    });
}

// Only chat messages that are not deleted can be selected; a tap on another line, or on one that
// has just left the list, does nothing. The line is copied because a later snapshot may erase the
// original.
void ChatActions::selectMessage(const QString& lineId, double rowTop) {
    const ClanLog* line = m_chat ? m_chat->lineById(lineId) : nullptr;
    if (!line || line->clrLgn || !line->isChatMessage()) return;
    m_selected = *line;
    m_offsetY = rowTop;
    qCDebug(lcChatScreen) << m_offsetY;
    Q_EMIT selectionChanged();
}

void ChatActions::closeOverlay() {
    if (!m_selected) return;
    m_selected.reset();
    Q_EMIT selectionChanged();
}

void ChatActions::chooseReaction(const QString& emoji) {
    qCInfo(lcChatScreen).noquote() << "Selected Emoji: " + emoji;
    if (!m_selected) return;
    // Copied first, because closeOverlay clears m_selected.
    const QString msgId = m_selected->id;
    closeOverlay();
    if (!isSingleGrapheme(emoji)) {
        // Told apart from a network fault: nothing was sent.
        presentErrorToast(localized("reaction_one_emoji"));
        return;
    }
    QPointer<ChatActions> self(this);
    clanCalls(this).setReactionToClanMsg(clanId(), msgId, emoji, [self](const ClanOutcome<NoRecord>& o) {
        if (!self) return;
        self->noticeRemoval(o.failed, o.code);
        if (const auto shown = actionResultText(MessageAction::SendOrReact, {o.failed, o.code}))
            self->presentErrorToast(*shown);
    });
}

// Deleting and reporting share the same path: copy the line, close the overlay, call, then show a
// toast if the answer calls for one.
void ChatActions::messageAction(bool remove) {
    if (!m_selected) return;
    const ClanLog line = *m_selected;
    closeOverlay();
    // Asked again although the overlay has its own check, since the player's role may have changed
    // while it was open. A refused delete ends silently with the overlay closed; a report needs no
    // right.
    if (remove && !(m_model && m_model->clan() && mayDeleteLine(*m_model->clan(), line))) return;
    const MessageAction action = remove ? MessageAction::Delete : MessageAction::Report;
    QPointer<ChatActions> self(this);
    auto done = [self, action](const ClanOutcome<NoRecord>& o) {
        if (!self) return;
        self->noticeRemoval(o.failed, o.code);
        if (const auto shown = actionResultText(action, {o.failed, o.code})) self->presentErrorToast(*shown);
    };
    // `done` is moved in both branches, but only one of them runs. The row is not altered here; a
    // deletion shows when the log's next snapshot brings it.
    if (remove)
        clanCalls(this).clearClanMsg(clanId(), line.id, std::move(done));
    else
        clanCalls(this).reportClanMsg(clanId(), line.id, std::move(done));
}

void ChatActions::deleteMessage() {
    messageAction(true);
}

void ChatActions::reportMessage() {
    messageAction(false);
}

// Deleted and non-chat lines are accepted too, unlike in selectMessage. The signal is sent for the
// new line before the list is shown: setShowReactions stays silent when it is open already, and a
// switch from one line to another would go unnoticed.
void ChatActions::openReactions(const QString& lineId) {
    const ClanLog* line = m_chat ? m_chat->lineById(lineId) : nullptr;
    if (!line) return;
    m_reactionsLine = *line;
    Q_EMIT reactionsChanged();
    setShowReactions(true);
}

// The list closes without waiting for the answer. An empty optional in place of an emoji asks for
// the reaction to be taken away.
void ChatActions::removeMyReaction() {
    setShowReactions(false);
    if (!m_reactionsLine) return;
    QPointer<ChatActions> self(this);
    clanCalls(this).setReactionToClanMsg(
        clanId(), m_reactionsLine->id, std::nullopt, [self](const ClanOutcome<NoRecord>& o) {
            if (!self) return;
            if (const auto shown = actionResultText(MessageAction::RemoveReaction, {o.failed, o.code}))
                self->presentErrorToast(*shown);
        });
}

// ---------------------------------------------------------------- ReactionsViewModel

void ReactionsViewModel::loadReactions(MainClanObservableObject* mainClanModel, const QString& lineId) {
    m_loading = true;
    Q_EMIT loadingChanged();
    // The clan may be replaced or destroyed before the answer comes; the QPointer then turns null,
    // and the rows are built with default roles.
    QPointer<Clan> clan = mainClanModel ? mainClanModel->clan() : nullptr;
    QPointer<ReactionsViewModel> self(this);
    clanCalls(this).getReactionsToMsg(clan ? clan->clanId() : QString(), lineId,
                                      [self, clan](const ClanOutcome<ReactionsListData>& o) {
                                          if (self) self->handleReactionsResult(o, clan);
                                      });
}

void ReactionsViewModel::handleReactionsResult(const ClanOutcome<ReactionsListData>& outcome,
                                               const Clan* clan) {
    m_loading = false;
    // On an error the earlier rows stay. The end of loading is announced before the error, so a
    // screen that reacts to the error no longer counts as loading.
    if (const auto shown = actionResultText(MessageAction::LoadReactions, {outcome.failed, outcome.code})) {
        Q_EMIT loadingChanged();
        Q_EMIT errorShown(*shown);
        return;
    }
    // The rows are replaced as a whole, unlike the chat's lines. A success without a record leaves
    // an empty list.
    beginResetModel();
    m_rows.clear();
    // Empty without a clan, as no row can then be matched to the player through it.
    const QString mine = clan ? playerMemberId(*clan) : QString();
    if (outcome.record) {
        for (const ReactionOnListData& r : outcome.record->reactions) {
            Row row;
            row.id = r.id.toString();
            const auto memberId =
                r.memberId ? std::optional<QString>(QString::fromStdString(*r.memberId)) : std::nullopt;
            const auto lgn1 = r.lgn1 ? std::optional<QString>(QString::fromStdString(*r.lgn1)) : std::nullopt;
            row.name = reactionRowName(lgn1, memberId, mine);
            row.own = isOwnReactionRow(memberId, mine);
            const QString member = memberId.value_or(QString());
            row.roleName = ClanRoles::localizedName(clan && !member.isEmpty() ? clan->roleOfMember(member)
                                                                              : ClanRole::MEMBER);
            row.ovr = clan && !member.isEmpty() ? clan->proPlayerOfMember(member).ovr : 45;
            row.reaction = r.reaction ? QString::fromStdString(*r.reaction) : QString();
            m_rows.push_back(std::move(row));
        }
    }
    endResetModel();
    // Sent after the reset ends, so whoever waits for the loading to finish finds the new rows in
    // place.
    Q_EMIT loadingChanged();
}

// Takes any number, such as the -1 a view uses for no row, and answers false outside the list.
bool ReactionsViewModel::isOwnRow(int row) const {
    return row >= 0 && row < int(m_rows.size()) && m_rows[std::size_t(row)].own;
}

int ReactionsViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

// checkIndex turns away indexes that are invalid, foreign or past the end, so the access by row
// below stays within the rows.
QVariant ReactionsViewModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row& r = m_rows[std::size_t(index.row())];
    switch (role) {
    case RowId:
        return r.id;
    case Name:
        return r.name;
    case RoleName:
        return r.roleName;
    case Ovr:
        return r.ovr;
    case Reaction:
        return r.reaction;
    case IsOwn:
        return r.own;
    default:
        return {};
    }
}

QHash<int, QByteArray> ReactionsViewModel::roleNames() const {
    return {{RowId, "rowId"}, {Name, "name"},         {RoleName, "roleName"},
            {Ovr, "ovr"},     {Reaction, "reaction"}, {IsOwn, "isOwn"}};
}

} // namespace zorv::clans
