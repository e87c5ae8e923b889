#pragma once

// The clan leaderboards on the device: the running clan season page by page, and the previous
// day's best clans. Each screen makes its own model when it opens and drops it when it closes;
// nothing is stored or shared.

#include "base/observableobject.h"
#include "clans/clancloudfundao.h"
#include "clans/clanrecords.h"
#include "ui/custombadge.h"
#include "ui/customkit.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::clans {

// One clan row of a list or a leaderboard.
class ClanOnList {
public:
    // Nothing when the entry lacks a field the row needs, names words outside the word table or
    // carries a malformed badge or kit word.
    static std::optional<ClanOnList> initWithData(const ClanOnListData& data);

    QString clanId;
    QString name;
    std::shared_ptr<ui::CustomBadge> customBadge;
    std::shared_ptr<ui::CustomKit> customKit;
    std::int64_t membersCount = 0;
    std::optional<QString> leaderId;
    std::int64_t rating = 99;
    std::int64_t upgrade1Lvl = 0, upgrade2Lvl = 0, upgrade3Lvl = 0, upgrade4Lvl = 0;
    std::int64_t rank = 0;
    std::int64_t wins = 0;
    std::int64_t scored = 0;
    std::int64_t diff = 0;
};

// The entry of yesterday's table as a clan entry: the name, badge and results of the table, the
// place as the rank, plain defaults for everything the table does not carry.
ClanOnListData clanOnListDataOfTop100Entry(const Json& entry);

// The time left in the season: days above one day, hours above one hour, minutes above one minute,
// then "SOON".
QString clanSeasonRemainingText(std::int64_t remainingSeconds);

// The rows of a leaderboard for the list views, keyed by each row's own id.
class ClanLeaderboardRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rows belong to a leaderboard model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { ClanId = Qt::UserRole + 1, Name, Rank, Wins, Scored, Diff, Results, Badge1, Badge2, Badge3 };
    using QAbstractListModel::QAbstractListModel;

    int count() const { return int(m_rows.size()); }
    const std::vector<ClanOnList>& rows() const { return m_rows; }
    void setRows(std::vector<ClanOnList> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<ClanOnList> m_rows;
};

// What both leaderboard screens show while and after they load: the busy flag, the error of the
// last load and the listed clans.
class ClanLeaderboardListState : public zorv::base::ObservableObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY inProgressChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(zorv::clans::ClanLeaderboardRows* clanList READ clanRows CONSTANT)

public:
    bool inProgress() const { return m_inProgress; }
    const std::optional<QString>& error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    const std::vector<ClanOnList>& clanList() const { return m_rows.rows(); }
    ClanLeaderboardRows* clanRows() { return &m_rows; }

Q_SIGNALS:
    void inProgressChanged();
    void errorChanged();

protected:
    explicit ClanLeaderboardListState(QObject* parent = nullptr)
        : ObservableObject(parent) {}
    void setError(std::optional<QString> error);
    void setInProgress(bool value);

    bool m_inProgress = true;
    std::optional<QString> m_error;
    ClanLeaderboardRows m_rows;
};

// The season leaderboard: one page of clans, the season number and the time left.
// The base is named in full: Qt 6.4's type registrar finds a base only by its qualified name.
class ClanLeaderboardObservableObject : public zorv::clans::ClanLeaderboardListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasPage READ hasPage NOTIFY pageChanged)
    Q_PROPERTY(int page READ pageOrZero NOTIFY pageChanged)
    Q_PROPERTY(int seasonNum READ seasonNum NOTIFY seasonNumChanged)
    Q_PROPERTY(qint64 remaining READ remaining NOTIFY remainingChanged)
    Q_PROPERTY(QString remainingText READ remainingTimeText NOTIFY remainingChanged)
    // Which paging buttons the season screen shows.
    Q_PROPERTY(bool showsPreviousPage READ showsPreviousPage NOTIFY pagingChanged)
    Q_PROPERTY(bool showsFirstPage READ showsFirstPage NOTIFY pagingChanged)
    Q_PROPERTY(bool showsNextPage READ showsNextPage NOTIFY pagingChanged)

public:
    explicit ClanLeaderboardObservableObject(QObject* parent = nullptr);

    const std::optional<std::int64_t>& page() const { return m_page; }
    void setPage(std::optional<std::int64_t> page);
    bool hasPage() const { return m_page.has_value(); }
    int pageOrZero() const { return int(m_page.value_or(0)); }
    int seasonNum() const { return int(m_seasonNum); }
    qint64 remaining() const { return m_remaining; }

    bool showsPreviousPage() const { return m_page && *m_page > 0; }
    bool showsFirstPage() const { return m_page && *m_page > 1; }
    bool showsNextPage() const { return m_rows.count() > 9; }

    // Requests the page held in `page`; without one the server chooses.
    Q_INVOKABLE void loadPage();
    Q_INVOKABLE QString remainingTimeText() const { return clanSeasonRemainingText(m_remaining); }
    // The paging buttons: each is ignored while a request runs.
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void firstPage();
    Q_INVOKABLE void nextPage();

    void applyPageResult(std::int64_t code, bool failed, std::optional<std::int64_t> pageNum,
                         const std::optional<ClanListData>& page);

Q_SIGNALS:
    void pageChanged();
    void seasonNumChanged();
    void remainingChanged();
    void pagingChanged();

private:
    void goToPage(std::int64_t page);

    std::optional<std::int64_t> m_page;
    std::int64_t m_seasonNum = 0;
    std::int64_t m_remaining = 0;
};

// Yesterday's best clans, in one answer.
// The base is named in full: Qt 6.4's type registrar finds a base only by its qualified name.
class ClanLeaderboardYesterdayObservableObject : public zorv::clans::ClanLeaderboardListState {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ClanLeaderboardYesterdayObservableObject(QObject* parent = nullptr);

    Q_INVOKABLE void load();
    void applyTop100Result(std::int64_t code, bool failed, const std::optional<ClansTop100Response>& answer);
};

} // namespace zorv::clans
