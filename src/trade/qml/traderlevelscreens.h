#pragma once

#include "cards/card.h"
#include "trade/traderlevel.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

namespace zorv::cards {
class CardLookupProvider;
} // namespace zorv::cards
namespace zorv::online {
class OnlineCloud;
}

namespace zorv::trade {

// The trader level screen's state: loads the level from the server, claims the next one, and keeps
// the device's copy under "trade_level", the only level the rest of the game reads.
class TradeLevelObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY inProgressChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY tradeLevelResultChanged)
    Q_PROPERTY(int level READ level NOTIFY tradeLevelResultChanged)
    Q_PROPERTY(bool maxLevel READ maxLevel NOTIFY tradeLevelResultChanged)
    Q_PROPERTY(bool nextTaskTomorrow READ nextTaskTomorrow NOTIFY tradeLevelResultChanged)
    // What the task area shows: "max", "tomorrow", "task", "claim", or "" with nothing loaded.
    Q_PROPERTY(QString taskArea READ taskArea NOTIFY tradeLevelResultChanged)
    Q_PROPERTY(QString taskText READ taskText NOTIFY tradeLevelResultChanged)
    Q_PROPERTY(int maxMarketOverall READ maxMarketOverall NOTIFY tradeLevelResultChanged)
    Q_PROPERTY(int nextMarketOverall READ nextMarketOverall NOTIFY tradeLevelResultChanged)
    Q_PROPERTY(int maxTradeOverall READ maxTradeOverall NOTIFY tradeLevelResultChanged)
    Q_PROPERTY(int nextTradeOverall READ nextTradeOverall NOTIFY tradeLevelResultChanged)

public:
    explicit TradeLevelObservableObject(QObject* parent = nullptr);
    ~TradeLevelObservableObject() override;

    // Tests talk to a backend of their own; by default the trade context's cloud is used.
    void setCloud(std::shared_ptr<online::OnlineCloud> cloud) { m_cloud = std::move(cloud); }
    // Tests decide whether the local player counts as signed in.
    void setPlayerIdentified(std::function<bool()> identified) { m_identified = std::move(identified); }

    // A load the server does not answer in time shows the network error; after a network error
    // the level is asked for again every few seconds while the screen is open, so it loads once
    // the server is back.
    static constexpr int kAnswerTimeoutMs = 20000;
    static constexpr int kRetryMs = 3000;

    Q_INVOKABLE void loadTradeLevel();
    Q_INVOKABLE void claimTradeLevel();

    bool inProgress() const { return m_inProgress; }
    QString error() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    bool loaded() const { return m_tradeLevelResult.has_value(); }
    const std::optional<TradeLevelResult>& tradeLevelResult() const { return m_tradeLevelResult; }
    int level() const { return m_tradeLevelResult ? int(m_tradeLevelResult->level) : 1; }
    bool maxLevel() const { return m_tradeLevelResult && m_tradeLevelResult->maxLevel; }
    bool nextTaskTomorrow() const { return m_tradeLevelResult && m_tradeLevelResult->nextTaskTomorrow; }
    QString taskArea() const;
    QString taskText() const;
    int maxMarketOverall() const { return int(TradeLevelRules::maxMarketOverall(level())); }
    int nextMarketOverall() const { return int(TradeLevelRules::nextMarketOverall(level())); }
    int maxTradeOverall() const { return int(TradeLevelRules::maxTradeOverall(level())); }
    int nextTradeOverall() const { return int(TradeLevelRules::maxTradeOverall(level() + 1)); }

Q_SIGNALS:
    void inProgressChanged();
    void errorChanged();
    void tradeLevelResultChanged();

private:
    // The common start of both requests: a DAO, or nothing when the player is not signed in.
    std::optional<TradeLevelCloudFunDao> begin();
    void setInProgress(bool value);
    void setError(std::optional<QString> error);
    // One request for the level; `quiet` keeps what the screen shows until an answer comes.
    void requestTradeLevel(bool quiet);
    void loadFailed();

    bool m_inProgress = true;
    std::optional<QString> m_error;
    std::optional<TradeLevelResult> m_tradeLevelResult;
    std::shared_ptr<online::OnlineCloud> m_cloud;
    std::function<bool()> m_identified;
    // Counts the level requests: only the latest one's time-out counts.
    std::uint64_t m_request = 0;
    bool m_retryDue = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The levels table: each level from 1 to the highest with its market and trade maxima.
class TradeLevelTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList levels READ levels CONSTANT)

public:
    using QObject::QObject;
    static QVariantList levels();
    // The stored trader level as the menus show it (1 when none was stored yet).
    Q_INVOKABLE static int storedLevel();
};

// The player's trade wish list: up to 20 catalogue cards, no card twice, kept on the device under
// "trade_wish_list_conv" and sent to every trade partner.
class TradeWishListObservableObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)
    Q_PROPERTY(bool full READ full NOTIFY itemsChanged)
    Q_PROPERTY(int maxTradeOverall READ maxTradeOverall CONSTANT)
    Q_PROPERTY(int shownLevel READ shownLevel CONSTANT)
    // The chooser leaves out listed cards and cards above the trade maximum.
    Q_PROPERTY(QVariantList excludedCardIds READ excludedCardIds NOTIFY itemsChanged)

public:
    static constexpr std::size_t kMaxCards = 20;

    explicit TradeWishListObservableObject(QObject* parent = nullptr);
    // Tests use a catalogue of their own; by default the trade context's card catalogue.
    explicit TradeWishListObservableObject(const cards::CardLookupProvider* catalogue,
                                           std::vector<cards::CardPtr> allCards, QObject* parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

    Q_INVOKABLE void addCard(qint64 cardId);
    Q_INVOKABLE void removeCard(qint64 cardId);

    QVariantList items() const;
    int count() const { return int(m_items.size()); }
    bool full() const { return m_items.size() >= kMaxCards; }
    int maxTradeOverall() const;
    int shownLevel() const;
    QVariantList excludedCardIds() const;
    std::vector<std::int64_t> ids() const;

Q_SIGNALS:
    void itemsChanged();

private:
    void load();
    void store();

    const cards::CardLookupProvider* m_catalogue = nullptr;
    std::vector<cards::CardPtr> m_allCards;
    std::vector<cards::CardPtr> m_items;
};

} // namespace zorv::trade
