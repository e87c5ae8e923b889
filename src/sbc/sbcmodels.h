#pragma once

#include "sbc/challenge.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace zorv::sbc {

class SBCService;

// The challenge screens' way to the one challenge service, which the application installs at
// start-up (tests install their own).
class SBCScreens {
public:
    static void install(SBCService* service);
    static SBCService* service();
};

// The four tiles of the challenge menu: one per menu group, with its done and total counts.
class SBCMenuModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    enum Role { SubTypeRole = Qt::UserRole + 1, TitleRole, ProgressRole, CardIdRole };
    explicit SBCMenuModel(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE void refresh();

private:
    struct Item {
        int count = 0, done = 0;
        std::int64_t cardId = 0;
    };
    std::array<Item, 4> m_items{};
};

// The challenges of one menu group, or the children of one group, filtered by name and state.
class SBCListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int subType READ subType WRITE setSubType NOTIFY subTypeChanged)
    Q_PROPERTY(QString parentCode READ parentCode WRITE setParentCode NOTIFY parentCodeChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool hideFinished READ hideFinished WRITE setHideFinished NOTIFY hideFinishedChanged)
public:
    enum Role {
        CodeRole = Qt::UserRole + 1,
        NameRole,
        StatusTextRole,
        StatusColorRole,
        AdBadgeRole,
        RewardRole
    };
    explicit SBCListModel(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int subType() const { return m_subType; }
    void setSubType(int v);
    QString parentCode() const { return m_parentCode; }
    void setParentCode(const QString& v);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& v);
    bool hideFinished() const { return m_hideFinished; }
    void setHideFinished(bool v);

    // "play", "children", "reward", "advert" or "" for a tap on the row.
    Q_INVOKABLE QString tap(int row);
    Q_INVOKABLE void restartAfterAdvert(int row);
    Q_INVOKABLE QString nameAt(int row) const;
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void subTypeChanged();
    void parentCodeChanged();
    void searchTextChanged();
    void hideFinishedChanged();

private:
    std::vector<ChallengePtr> source() const;
    int m_subType = -1;
    QString m_parentCode;
    QString m_searchText;
    bool m_hideFinished = false;
    std::vector<ChallengePtr> m_rows;
};

QString rewardText(const RewardItem& reward);

} // namespace zorv::sbc
