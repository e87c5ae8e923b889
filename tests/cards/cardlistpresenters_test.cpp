#include "cards/cardlistpresenters.h"
#include "cardtestutil.h"

#include <gtest/gtest.h>

namespace zorv::cards {
namespace {

using test::makeCard;

class FakeOwnedCards : public OwnedCardsSource {
public:
    std::vector<InventoryCardPtr> copies;
    std::vector<std::string> calls;
    void setFavorite(const InventoryCardPtr& copy, bool favorite) override {
        copy->favorite = favorite;
        calls.push_back("favorite");
    }
    void removeCard(const InventoryCardPtr& copy) override {
        std::erase(copies, copy);
        calls.push_back("remove");
    }
    std::vector<InventoryCardPtr> listInventoryCards() const override { return copies; }
    std::vector<InventoryCardPtr>
    filterInventoryCards(const std::function<bool(const InventoryCard&)>& predicate) const override {
        std::vector<InventoryCardPtr> out;
        for (const auto& c : copies)
            if (predicate(*c)) out.push_back(c);
        return out;
    }
    std::vector<CardPtr> listOwnedCatalogueCards() const override { return {}; }
};

TEST(CardListPresenters, SellingRemovesTheCopyThenCreditsThePrice) {
    const CardDao dao({makeCard(1, CardType::RARE_GOLD, 80)}, {}, {}, {});
    FakeOwnedCards owned;
    auto copy = std::make_shared<InventoryCard>();
    copy->card = dao.cardLookup(1);
    copy->card->price = 1234;
    owned.copies = {copy};
    std::int64_t credited = 0;
    MyCardsPresenterImpl presenter(owned, dao, [&](std::int64_t coins) {
        EXPECT_TRUE(owned.copies.empty()); // removed before the coins arrive
        credited += coins;
    });
    EXPECT_EQ(presenter.loadCards().size(), 1u);
    presenter.sellCard(copy);
    EXPECT_EQ(credited, 1234);
    EXPECT_TRUE(presenter.showsOwnedCards() && presenter.offersCardActions());

    owned.copies = {copy};
    MyCardsPresenterImpl filtered(
        owned, dao, {}, [](const InventoryCard& c) { return c.favorite; }, true);
    EXPECT_TRUE(filtered.loadCards().empty());
    filtered.setFavorite(copy, true);
    EXPECT_EQ(filtered.loadCards().size(), 1u);
    EXPECT_TRUE(filtered.withProValue());
}

TEST(CardListPresenters, ConceptListHonoursTheMaximumOverall) {
    const CardDao dao({makeCard(1, CardType::RARE_GOLD, 84), makeCard(2, CardType::RARE_GOLD, 85)}, {}, {},
                      {});
    const ConceptCardsPresenter capped(dao, 84);
    ASSERT_EQ(capped.choosableCards().size(), 1u);
    EXPECT_EQ(capped.choosableCards()[0]->id, 1);
    EXPECT_EQ(ConceptCardsPresenter(dao).catalogueCards().size(), 2u);
    EXPECT_TRUE(capped.loadCards().empty());
    EXPECT_FALSE(capped.showsOwnedCards() || capped.offersCardActions() || capped.withProValue());
}

} // namespace
} // namespace zorv::cards
