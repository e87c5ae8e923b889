#pragma once

#include "cards/cardlistpresenters.h"
#include "cardviews/allcardsdataset.h"
#include "cardviews/cardfilters.h"
#include "packs/cardservice.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <set>
#include <unordered_set>
#include <vector>

namespace zorv::club {

// The inventory ids the player has ticked in multi-select mode.
class ObservableCardSet : public QObject {
    Q_OBJECT
public:
    explicit ObservableCardSet(std::set<std::int64_t> values = {}, QObject* parent = nullptr)
        : QObject(parent)
        , m_values(std::move(values)) {}

    const std::set<std::int64_t>& values() const { return m_values; }
    bool contains(std::int64_t id) const { return m_values.count(id) != 0; }
    void insert(std::int64_t id);
    void remove(std::int64_t id);
    void clear();

Q_SIGNALS:
    void changed();

private:
    std::set<std::int64_t> m_values;
};

// A copy that may be ticked for a multi-sell: not a favourite, not on the market, not evolved.
bool canBeTicked(const cards::InventoryCard& copy);

// The owned cards a screen shows: the presenter's candidates filtered by the screen's filter state
// and the exclusions, optionally reduced to spare copies, sorted, published in one change.
class CardDataSet : public QObject, public cardviews::Refreshable {
    Q_OBJECT
public:
    // The player's own pro card, when there is one.
    using ProCard = std::function<cards::CardPtr()>;

    CardDataSet(cards::MyCardsPresenter& presenter, std::unordered_set<std::int64_t> excludePlayerIds = {},
                std::unordered_set<std::int64_t> excludeInventoryIds = {}, ProCard proCard = {},
                QObject* parent = nullptr);

    const std::vector<cards::InventoryCardPtr>& data() const { return m_data; }
    cards::MyCardsPresenter& presenter() const { return m_presenter; }
    cardviews::CardFiltersInfo* filters() const { return m_filters; }
    void setFilters(cardviews::CardFiltersInfo* filters) { m_filters = filters; }

    void applyFilters(const cardviews::CardFiltersInfo& filters);
    void refresh(const cardviews::CardFiltersInfo& filters) override { applyFilters(filters); }
    bool acceptsCard(const cards::InventoryCard& copy, const cardviews::CardFiltersInfo& filters) const;
    // Drops the first listed copy of that row (all copies without a row are alike); no new pass.
    void removeFirst(std::optional<std::int64_t> inventoryId);
    // A chooser that offers only some copies (those that may start an evolution): nothing lists
    // every copy.
    void setOnlyInventoryIds(std::optional<std::unordered_set<std::int64_t>> ids) { m_only = std::move(ids); }

Q_SIGNALS:
    void dataChanged();

private:
    bool excluded(const cards::InventoryCard& copy) const;

    std::vector<cards::InventoryCardPtr> m_data;
    cards::MyCardsPresenter& m_presenter;
    std::unordered_set<std::int64_t> m_excludePlayerIds;
    std::unordered_set<std::int64_t> m_excludeInventoryIds;
    std::optional<std::unordered_set<std::int64_t>> m_only;
    ProCard m_proCard;
    cardviews::CardFiltersInfo* m_filters = nullptr;
};

// The player's club as the card list screen needs it: the owned copies in the club's order (rows
// whose catalogue card is unknown were never loaded, so they stay stored and are not listed),
// favourite changes and single quick-sales paid to the wallet.
class ClubPresenter : public cards::MyCardsPresenter {
public:
    using AddCoins = std::function<void(std::int64_t)>;
    ClubPresenter(packs::CardService& service, AddCoins addCoins, bool withProValue = false)
        : m_service(service)
        , m_addCoins(std::move(addCoins))
        , m_withProValue(withProValue) {}

    void setFavorite(const cards::InventoryCardPtr& copy, bool favorite) override;
    // Removes the copy from the club and its table, then credits the card's price.
    void sellCard(const cards::InventoryCardPtr& copy) override;
    std::vector<cards::CardPtr> catalogueCards() const override;
    std::vector<cards::InventoryCardPtr> loadCards() const override;
    std::vector<cards::CardPtr> choosableCards() const override {
        return m_service.listOwnedCatalogueCards();
    }
    bool showsOwnedCards() const override { return true; }
    bool offersCardActions() const override { return true; }
    bool withProValue() const override { return m_withProValue; }
    void setWithProValue(bool with) { m_withProValue = with; }

    packs::CardService& service() const { return m_service; }

private:
    packs::CardService& m_service;
    AddCoins m_addCoins;
    bool m_withProValue;
};

} // namespace zorv::club
