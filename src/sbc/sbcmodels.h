#pragma once

#include "cardviews/cardfilters.h"
#include "sbc/challenge.h"
#include "squad/qml/squadmodel.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QQmlParserStatus>

#include <functional>
#include <memory>
#include <optional>

namespace zorv::sbc {

class SBCService;

// The game's rewarded advert, for restarting a challenge that restarts after an advert. The
// challenge unit hands it to the screens beside the challenge service.
struct SBCAdverts {
    std::function<bool()> ready;
    std::function<void(std::function<void()> onReward)> show;

    // The adverts a screen object finds through its engine; unwired, none (never ready).
    static const SBCAdverts& of(const QObject* screenObject);
};

// The game's challenge service as its screens find it; a screen nobody wired has none.
struct Challenges {
    SBCService* service = nullptr;
    static const Challenges& of(const QObject* screenObject);
};

// The challenge models below find the challenge service (and the adverts) through the engine that
// made them, or one of their parents; without one they show nothing and do nothing.

// The four tiles of the challenge menu: one per menu group, with its done and total counts.
class SBCMenuModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    enum Role { SubTypeRole = Qt::UserRole + 1, TitleRole, ProgressRole, CardIdRole };
    explicit SBCMenuModel(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE void refresh();

    // The engine that finds the service is known from here on, not in the constructor.
    void classBegin() override { refresh(); }
    void componentComplete() override {}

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
        RewardRole,
        RewardViewRole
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
    // Shows the app's advert and restarts the row's challenge once its reward was earned, even if
    // the list has closed by then; false when no advert is ready.
    Q_INVOKABLE bool watchAdvertToRestart(int row);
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
// The reward as the shared reward views draw it (the pack's picture, the card, the coins).
QVariantMap rewardView(const RewardItem& reward);

} // namespace zorv::sbc

namespace zorv::sbc {

// The state of the pitch screen of one challenge: the requirement lines of its squad, the filter
// preset (applied once, when the screen opens, so the player's own filter choice stands), the
// finish command and the reward it showed.
class SBCFieldModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(zorv::squad::SquadModel* squad READ squadModel WRITE setSquadModel NOTIFY changed)
    Q_PROPERTY(QVariantList requirementItems READ requirementItems NOTIFY changed)
    Q_PROPERTY(bool allRequirementsFulfilled READ allRequirementsFulfilled NOTIFY changed)
    Q_PROPERTY(bool canFinish READ canFinish NOTIFY changed)
    Q_PROPERTY(QString reward READ reward NOTIFY changed)
    Q_PROPERTY(QString rewardKind READ rewardKind NOTIFY changed)
    Q_PROPERTY(QVariantMap rewardView READ rewardViewMap NOTIFY changed)
    Q_PROPERTY(QVariantMap rewardCard READ rewardCard NOTIFY changed)
    Q_PROPERTY(QVariantMap rewardPack READ rewardPack NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
public:
    explicit SBCFieldModel(QObject* parent = nullptr);
    QString code() const { return m_code; }
    void setCode(const QString& code);
    // The squad on the pitch; without one an empty squad stands in.
    void setSquad(std::shared_ptr<squad::SquadBuilder> squad);
    squad::SquadModel* squadModel() const { return m_squadModel; }
    void setSquadModel(squad::SquadModel* model);
    QVariantList requirementItems() const;
    bool allRequirementsFulfilled() const;
    // A challenge without code or reward (none comes from the catalogue) offers no finish.
    bool canFinish() const { return m_challenge && m_challenge->code && m_challenge->rewardItem; }
    QString reward() const;
    // "card" (a walkout), "pack" or "coins"; "" without a reward.
    QString rewardKind() const;
    QVariantMap rewardViewMap() const;
    // The reward card as the walkout reads it; empty for other rewards or an unknown card.
    QVariantMap rewardCard() const;
    QVariantMap rewardPack() const;
    bool finished() const { return m_finished; }
    const CardFilterPreset& filterPreset() const { return m_filter; }
    const std::shared_ptr<squad::SquadBuilder>& squad() const { return m_squad; }
    // Pays the reward and consumes the starters; false when the squad does not meet every rule.
    // The reward shows afterwards even when the service had nothing to pay (a done challenge).
    Q_INVOKABLE bool finishChallenge();
    // What the starters take with them out of the club when the challenge consumes them (an
    // evolution under way), for the confirmation; empty when nothing.
    Q_INVOKABLE QString leavingWarning() const;
    // Narrows the card list's filter state to what the challenge's requirements ask for (nation,
    // league, club, kind, gender) and hands the same state back, so a binding can set it again
    // whenever the squad changes; the player's other choices stay.
    Q_INVOKABLE zorv::cardviews::CardFiltersInfo*
    presetFilters(zorv::cardviews::CardFiltersInfo* filters) const;

Q_SIGNALS:
    void changed();
    // The challenge (and so its filter preset) changed: once per visit of the screen.
    void challengeChanged();

private:
    void watchSquad();
    QString m_code;
    ChallengePtr m_challenge;
    std::shared_ptr<squad::SquadBuilder> m_squad;
    squad::SquadModel* m_squadModel = nullptr;
    QMetaObject::Connection m_squadConnection;
    CardFilterPreset m_filter;
    bool m_finished = false;
};

} // namespace zorv::sbc
