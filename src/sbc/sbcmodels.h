#pragma once

#include "sbc/challenge.h"

#include <QAbstractListModel>
#include <QQmlEngine>

#include <memory>

namespace zorv::squad {
class SquadBuilder;
}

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

namespace zorv::sbc {

// The state of the pitch screen of one challenge: the requirement lines of its squad, the filter
// preset (applied once, when the screen opens, so the player's own filter choice stands) and the
// finish command.
class SBCFieldModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(QVariantList requirementItems READ requirementItems NOTIFY changed)
    Q_PROPERTY(bool allRequirementsFulfilled READ allRequirementsFulfilled NOTIFY changed)
    Q_PROPERTY(QString reward READ reward NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
public:
    explicit SBCFieldModel(QObject* parent = nullptr);
    QString code() const { return m_code; }
    void setCode(const QString& code);
    // The squad on the pitch; without one an empty squad stands in.
    void setSquad(std::shared_ptr<squad::SquadBuilder> squad);
    QVariantList requirementItems() const;
    bool allRequirementsFulfilled() const;
    QString reward() const;
    bool finished() const { return m_finished; }
    const CardFilterPreset& filterPreset() const { return m_filter; }
    // Pays the reward and consumes the starters; false when the squad does not meet every rule.
    Q_INVOKABLE bool finishChallenge();

Q_SIGNALS:
    void changed();

private:
    const SquadBuilderChallange* challenge() const;
    QString m_code;
    ChallengePtr m_challenge;
    std::shared_ptr<squad::SquadBuilder> m_squad;
    CardFilterPreset m_filter;
    bool m_finished = false;
};

} // namespace zorv::sbc
