#pragma once

#include "cards/carddao.h"
#include "cards/inventory.h"

#include <functional>
#include <optional>
#include <vector>

namespace zorv::cards {

// What the owned-cards presenter needs of the card service; the card service implements it.
// Lists come in ascending inventory id, so "the first copy" is the same copy in every run.
class OwnedCardsSource {
public:
    virtual ~OwnedCardsSource() = default;
    virtual void setFavorite(const InventoryCardPtr& copy, bool favorite) = 0;
    virtual void removeCard(const InventoryCardPtr& copy) = 0;
    virtual std::vector<InventoryCardPtr> listInventoryCards() const = 0;
    virtual std::vector<InventoryCardPtr>
    filterInventoryCards(const std::function<bool(const InventoryCard&)>& predicate) const = 0;
    virtual std::vector<CardPtr> listOwnedCatalogueCards() const = 0;
};

// The data and actions of the card list screen.
class MyCardsPresenter {
public:
    virtual ~MyCardsPresenter() = default;
    virtual void setFavorite(const InventoryCardPtr& copy, bool favorite) = 0;
    virtual void sellCard(const InventoryCardPtr& copy) = 0;
    virtual std::vector<CardPtr> catalogueCards() const = 0;
    virtual std::vector<InventoryCardPtr> loadCards() const = 0;
    virtual std::vector<CardPtr> choosableCards() const = 0;
    // Both true for the owned list, false for the concept list.
    virtual bool showsOwnedCards() const = 0;
    virtual bool offersCardActions() const = 0;
    virtual bool withProValue() const = 0;
};

// The player's own cards.
class MyCardsPresenterImpl : public MyCardsPresenter {
public:
    using AddCoins = std::function<void(std::int64_t)>;
    MyCardsPresenterImpl(OwnedCardsSource& service, const CardDao& catalogue, AddCoins addCoins,
                         std::function<bool(const InventoryCard&)> cardOkFun = {}, bool withProValue = false);

    void setFavorite(const InventoryCardPtr& copy, bool favorite) override;
    // Removes the copy, then credits the card's price.
    void sellCard(const InventoryCardPtr& copy) override;
    std::vector<CardPtr> catalogueCards() const override { return m_catalogue.cards(); }
    std::vector<InventoryCardPtr> loadCards() const override;
    std::vector<CardPtr> choosableCards() const override { return m_service.listOwnedCatalogueCards(); }
    bool showsOwnedCards() const override { return true; }
    bool offersCardActions() const override { return true; }
    bool withProValue() const override { return m_withProValue; }

private:
    OwnedCardsSource& m_service;
    const CardDao& m_catalogue;
    AddCoins m_addCoins;
    std::function<bool(const InventoryCard&)> m_cardOkFun;
    bool m_withProValue;
};

// Catalogue cards offered for a concept squad, up to an optional overall.
class ConceptCardsPresenter : public MyCardsPresenter {
public:
    ConceptCardsPresenter(const CardDao& catalogue, std::optional<std::int64_t> maxOverall = std::nullopt);

    // The concept list has no owned copies: both actions are ignored (and logged).
    void setFavorite(const InventoryCardPtr& copy, bool favorite) override;
    void sellCard(const InventoryCardPtr& copy) override;
    std::vector<CardPtr> catalogueCards() const override { return conceptList(); }
    std::vector<InventoryCardPtr> loadCards() const override { return {}; }
    std::vector<CardPtr> choosableCards() const override { return conceptList(); }
    bool showsOwnedCards() const override { return false; }
    bool offersCardActions() const override { return false; }
    bool withProValue() const override { return false; }

private:
    std::vector<CardPtr> conceptList() const;
    const CardDao& m_catalogue;
    std::optional<std::int64_t> m_maxOverall;
};

// A fixed list of catalogue cards: a picker backed by it offers exactly these (the cards a
// mini-game dealt, the catalogue without goalkeepers). It has no owned copies, no card actions
// and no pro-player card; asking it to change an owned copy is a programming error.
class SimpleCardsPresenter : public MyCardsPresenter {
public:
    explicit SimpleCardsPresenter(std::vector<CardPtr> cards);

    // Stop the application: the screens over this list offer neither action.
    void setFavorite(const InventoryCardPtr& copy, bool favorite) override;
    void sellCard(const InventoryCardPtr& copy) override;
    std::vector<CardPtr> catalogueCards() const override { return m_cards; }
    std::vector<InventoryCardPtr> loadCards() const override { return {}; }
    std::vector<CardPtr> choosableCards() const override { return m_cards; }
    bool showsOwnedCards() const override { return false; }
    bool offersCardActions() const override { return false; }
    bool withProValue() const override { return false; }

    // In the given order, repeats kept.
    const std::vector<CardPtr>& cards() const { return m_cards; }
    // One entry per card id.
    const std::vector<CardPtr>& cardsUnique() const { return m_cardsUnique; }

private:
    std::vector<CardPtr> m_cards;
    std::vector<CardPtr> m_cardsUnique;
};

} // namespace zorv::cards
