#pragma once

#include "cardviews/cardfilters.h"
#include "club/cardactions.h"
#include "club/carddataset.h"
#include "club/multisell.h"
#include "packs/cardservice.h"
#include "packs/mypacksdao.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::packs {
class PackDao;
}
namespace zorv::storage {
class GameEnvironmentData;
}
namespace zorv::base {
class Random;
}

namespace zorv::club {

// What the club screens work on. The club unit hands the game's own services to its screens through
// the engine's screen services; tests hand over a club of their own. A screen that finds none shows
// an empty club.
struct ClubServices {
    packs::CardService* cardService = nullptr;
    const cards::CardDao* cardDao = nullptr;
    const cards::NationDao* nationDao = nullptr;
    const cards::LeagueDao* leagueDao = nullptr;
    const cards::ClubDao* clubDao = nullptr;
    const packs::MyPacksDao* myPacksDao = nullptr;
    // The pack catalogue, for the names and pictures of pack rewards.
    const packs::PackDao* packDao = nullptr;
    storage::GameEnvironmentData* environment = nullptr;
    // Challenge reward card ids (kept off the market); none until the challenges say.
    std::function<bool(std::int64_t cardId)> isChallengeReward;
    // Runs after a multi-sale (the coin achievements).
    std::function<void()> checkCoinAchievements;
    // Season objective cards, marked in the latest-cards list; none until the seasons say.
    std::vector<std::int64_t> seasonCardIds;
    // The player's pro card, for lists that offer it; none until the pro player has one.
    std::function<cards::CardPtr()> proCard;
    // The game's seeded source (the collections' nation flags); none keeps the catalogue's order.
    base::Random* random = nullptr;

    // The services a club screen object finds through its engine (base::ScreenServices), or the
    // empty club.
    static const ClubServices& of(const QObject* screenObject);
    bool ready() const { return cardService && cardDao; }
    // Credits and saves the balance.
    void addCoins(std::int64_t coins) const;
};

// Owned cards for a grid: each row's face is made when a delegate asks for it.
class OwnedCardListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the club screens")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { FaceRole = Qt::UserRole + 1, InventoryIdRole, CheckedRole };
    OwnedCardListModel(const CardDataSet* dataSet, const ObservableCardSet* checked,
                       QObject* parent = nullptr);

    int count() const;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void reset();
    void checksChanged();

Q_SIGNALS:
    void countChanged();

private:
    const CardDataSet* m_dataSet;
    const ObservableCardSet* m_checked;
};

// The My Cards screen's state: the filtered owned cards, the ticks, the detail's action rules,
// single and multiple quick-sales.
class MyCardsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(zorv::cardviews::CardFiltersInfo* filters READ filters WRITE setFilters NOTIFY filtersChanged)
    Q_PROPERTY(zorv::club::OwnedCardListModel* cards READ cards CONSTANT)
    Q_PROPERTY(bool multiSellModeEnabled MEMBER m_multiSellModeEnabled NOTIFY modeChanged)
    Q_PROPERTY(bool multiclickMode READ multiclickMode NOTIFY modeChanged)
    Q_PROPERTY(int checkedCount READ checkedCount NOTIFY checksChanged)
    // What the ticked cards fetch together: the sum of their quick-sell prices.
    Q_PROPERTY(qint64 checkedCoins READ checkedCoins NOTIFY checksChanged)
    Q_PROPERTY(bool quickOptionActive READ quickOptionActive NOTIFY filtersChanged)
    Q_PROPERTY(bool genderOptionShown READ genderOptionShown NOTIFY filtersChanged)
    Q_PROPERTY(QVariantMap inspected READ inspected NOTIFY inspectedChanged)
    Q_PROPERTY(int sold READ sold NOTIFY saleChanged)
    Q_PROPERTY(int saleTotal READ saleTotal NOTIFY saleChanged)
    Q_PROPERTY(bool selling READ selling NOTIFY saleChanged)
    // Null lists every owned copy; a list of inventory ids lists only those (a chooser's offer).
    Q_PROPERTY(
        QVariant onlyInventoryIds READ onlyInventoryIds WRITE setOnlyInventoryIds NOTIFY filtersChanged)
    // The player's pro card joins the list (as inventory id -1): a squad's slot may take it.
    Q_PROPERTY(bool withProCard READ withProCard WRITE setWithProCard NOTIFY filtersChanged)
public:
    // Shows an empty club until the engine that made it hands over its club (classBegin).
    explicit MyCardsModel(QObject* parent = nullptr);
    QVariant onlyInventoryIds() const { return m_onlyInventoryIds; }
    void setOnlyInventoryIds(const QVariant& ids);
    bool withProCard() const { return m_withProCard; }
    void setWithProCard(bool with);
    // Tests and callers with their own club.
    MyCardsModel(const ClubServices& services, QObject* parent = nullptr);
    ~MyCardsModel() override;

    void classBegin() override;
    void componentComplete() override {}

    cardviews::CardFiltersInfo* filters() const { return m_filters; }
    void setFilters(cardviews::CardFiltersInfo* filters);
    OwnedCardListModel* cards() const { return m_model.get(); }
    CardDataSet& dataSet() const { return *m_dataSet; }
    ObservableCardSet& checked() const { return *m_checked; }
    bool multiclickMode() const { return m_multiclickMode; }
    int checkedCount() const { return static_cast<int>(m_checked->values().size()); }
    qint64 checkedCoins() const;
    bool quickOptionActive() const;
    bool genderOptionShown() const { return !m_filters->hideGenderOption(); }
    QVariantMap inspected() const;
    int sold() const { return m_job ? m_job->sold() : 0; }
    int saleTotal() const { return m_job ? m_job->total() : 0; }
    bool selling() const { return m_job && m_job->running(); }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void clearSearch();
    // A tap: ticks or unticks in multi-select mode (answers ""), else makes the card the inspected
    // one (answers "inspect").
    Q_INVOKABLE QString tap(int row);
    Q_INVOKABLE void longPress(int row);
    Q_INVOKABLE void selectAllToggle();
    Q_INVOKABLE void closeMultiSelect();
    // The detail's action code: {kind: "dialog"|"refusal"|"favourite"|"", flag, text}.
    Q_INVOKABLE QVariantMap action(int code);
    // The inspected card's career figures for the statistics dialog: [{name, stat}].
    Q_INVOKABLE QVariantList inspectedStats() const;
    Q_INVOKABLE void quickSellInspected();
    // What the card being sold takes with it out of the club (an evolution under way): the
    // inspected card's, or with `ticked` the ticked cards'; empty when nothing.
    Q_INVOKABLE QString leavingWarning(bool ticked) const;
    Q_INVOKABLE void startMultiSell();
    Q_INVOKABLE void cancelSale();
    Q_INVOKABLE void cycleFavourites();
    Q_INVOKABLE void toggleDuplicates();
    Q_INVOKABLE void toggleZoom();
    Q_INVOKABLE void cycleGender();
    Q_INVOKABLE bool sortItemClears(bool sortChooserOpen);
    Q_INVOKABLE QVariantList choices(const QString& which) const;
    Q_INVOKABLE void choose(const QString& which, const QVariant& value);

    SellJob* job() const { return m_job.get(); }

Q_SIGNALS:
    void filtersChanged();
    void modeChanged();
    void checksChanged();
    void inspectedChanged();
    void saleChanged();
    void saleFinished(int sold, int total);

private:
    void build();
    ActionContext actionContext() const;
    // The ticked copies still in the club, in tick order.
    std::vector<packs::InventoryCardPtr> tickedCopies() const;

    ClubServices m_services;
    // Made by the engine: the club comes from the engine's screen services.
    bool m_findsServices = false;
    std::unique_ptr<ClubPresenter> m_presenter;
    std::unique_ptr<CardDataSet> m_dataSet;
    std::unique_ptr<ObservableCardSet> m_checked;
    std::unique_ptr<OwnedCardListModel> m_model;
    std::unique_ptr<cardviews::CardFiltersInfo> m_ownFilters;
    QPointer<cardviews::CardFiltersInfo> m_filters;
    QMetaObject::Connection m_filtersConnection;
    std::unique_ptr<SellJob> m_job;
    cards::InventoryCardPtr m_inspected;
    bool m_multiSellModeEnabled = false;
    bool m_multiclickMode = false;
    bool m_shouldCheckAllCards = true;
    QVariant m_onlyInventoryIds;
    bool m_withProCard = false;
};

// The multi-sell screen's eight categories and the sale of one of them.
class MultiSellModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY statsChanged)
    Q_PROPERTY(int sold READ sold NOTIFY saleChanged)
    Q_PROPERTY(int saleTotal READ saleTotal NOTIFY saleChanged)
    Q_PROPERTY(bool selling READ selling NOTIFY saleChanged)
public:
    explicit MultiSellModel(QObject* parent = nullptr);
    MultiSellModel(const ClubServices& services, QObject* parent = nullptr);
    ~MultiSellModel() override;

    void classBegin() override;
    void componentComplete() override {}

    // [{key, count, coins, bestFace}]
    QVariantList categories() const { return m_categories; }
    int sold() const { return m_job ? m_job->sold() : 0; }
    int saleTotal() const { return m_job ? m_job->total() : 0; }
    bool selling() const { return m_job && m_job->running(); }

    Q_INVOKABLE void refresh();
    // False for an empty category.
    Q_INVOKABLE bool sell(int index);
    Q_INVOKABLE void cancelSale();
    SellJob* job() const { return m_job.get(); }

Q_SIGNALS:
    void statsChanged();
    void saleChanged();
    void saleFinished(int sold, int total);

private:
    ClubServices m_services;
    bool m_findsServices = false;
    std::unique_ptr<SellJob> m_job;
    QVariantList m_categories;
};

// The collections screen: the overall progress and the group lists with their rewards.
class CollectionsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantMap progress READ progress NOTIFY changed)
    Q_PROPERTY(int refreshCounter READ refreshCounter NOTIFY changed)
public:
    explicit CollectionsModel(QObject* parent = nullptr);
    CollectionsModel(const ClubServices& services, QObject* parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

    QVariantMap progress() const;
    int refreshCounter() const { return m_counter; }

    // Groups of a collection ("leagues", "nations", "cardTypes", "positions", "overalls"):
    // [{key, have, all, image, value, name, percent, reward, claimed, canClaim}]
    Q_INVOKABLE QVariantList groups(const QString& collectionType) const;
    // Pays a complete card kind's reward once; false when nothing was paid.
    Q_INVOKABLE bool claim(const QString& cardType);
    Q_INVOKABLE void refresh();
    // Three different flags of the nations tile, drawn anew at each call.
    Q_INVOKABLE QStringList nationFlags() const;

Q_SIGNALS:
    void changed();

private:
    ClubServices m_services;
    bool m_findsServices = false;
    int m_counter = 0;
};

// The club statistics: eight figures fixed when the screen is built (the coins follow the balance).
class ClubStatsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
public:
    // No rows until the engine that made it hands over its club (classBegin).
    explicit ClubStatsModel(QObject* parent = nullptr);
    ClubStatsModel(const ClubServices& services, QObject* parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

    // [{img, value, text}] without the coin row, which the view binds to the live balance.
    QVariantList rows() const { return m_rows; }
    // Whole percent, truncated: 999 of 1000 is 99.
    static std::int64_t percent(std::int64_t have, std::int64_t all);

private:
    void count(const ClubServices& services);

    bool m_findsServices = false;
    QVariantList m_rows;
};

} // namespace zorv::club
