#pragma once

#include "cards/carddao.h"
#include "cards/inventory.h"

#include <vector>

namespace zorv::cards {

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

} // namespace zorv::cards
