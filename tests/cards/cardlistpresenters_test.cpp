/*
 * Checks what the card list presenters offer to a screen: which cards they load, which can be
 * chosen, and whether owned cards and card actions are shown. MyCardsPresenterImpl works on an
 * OwnedCardsSource, replaced here by an in-memory fake, and reports the coins of a sale through a
 * callback. The concept and simple presenters list catalogue cards instead, so their loadCards
 * stays empty.
 */
#include "cards/cardlistpresenters.h"
#include "cardtestutil.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::cards {
namespace {

using test::makeCard;

// Keeps the copies in a public vector, so a test can fill it and look into it while a presenter is
// at work. Copies are shared, so a favourite set here is visible through the test's own pointer
// too.
class FakeOwnedCards : public OwnedCardsSource {
public:
    std::vector<InventoryCardPtr> copies;
    std::vector<std::string> calls;
    void setFavorite(const InventoryCardPtr& copy, bool favorite) override {
        copy->favorite = favorite;
        calls.push_back("favorite");
    }
    void removeCard(const InventoryCardPtr& copy) override {
        // Compares shared pointers, so exactly this copy goes and another copy of the same card
        // would stay.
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
        // Runs inside sellCard, which is the one moment when the order of removing and crediting
        // can be observed.
        EXPECT_TRUE(owned.copies.empty()); // removed before the coins arrive
        credited += coins;
    });
    EXPECT_EQ(presenter.loadCards().size(), 1u);
    presenter.sellCard(copy);
    EXPECT_EQ(credited, 1234);
    EXPECT_TRUE(presenter.showsOwnedCards() && presenter.offersCardActions());

    owned.copies = {copy};
    // The predicate is applied at each load, not once at construction: the list is empty until the
    // copy becomes a favourite, then holds one.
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
    // The maximum is inclusive, so 84 stays and 85 is dropped; without a maximum both are listed.
    const ConceptCardsPresenter capped(dao, 84);
    ASSERT_EQ(capped.choosableCards().size(), 1u);
    EXPECT_EQ(capped.choosableCards()[0]->id, 1);
    EXPECT_EQ(ConceptCardsPresenter(dao).catalogueCards().size(), 2u);
    EXPECT_TRUE(capped.loadCards().empty());
    EXPECT_FALSE(capped.showsOwnedCards() || capped.offersCardActions() || capped.withProValue());
}

TEST(CardListPresenters, SimpleListOffersExactlyItsCardsInOrder) {
    const auto a = makeCard(1, CardType::RARE_GOLD, 80);
    const auto b = makeCard(2, CardType::RARE_GOLD, 85, 2);
    // Card b is passed twice: both lists keep the repeat and its place, while cardsUnique reduces
    // the three entries to two.
    SimpleCardsPresenter presenter({b, a, b});
    std::vector<std::int64_t> ids;
    for (const auto& c : presenter.catalogueCards())
        ids.push_back(c->id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 1, 2}));
    EXPECT_EQ(presenter.choosableCards().size(), 3u);
    EXPECT_EQ(presenter.cardsUnique().size(), 2u);
    EXPECT_TRUE(presenter.loadCards().empty());
    EXPECT_FALSE(presenter.showsOwnedCards());
    EXPECT_FALSE(presenter.offersCardActions());
    EXPECT_FALSE(presenter.withProValue());

    SimpleCardsPresenter empty({});
    EXPECT_TRUE(empty.catalogueCards().empty());
    EXPECT_TRUE(empty.choosableCards().empty());
    // This presenter owns nothing, so selling or marking a favourite is a programming error that
    // must stop with a message.
    EXPECT_FATAL_STOP(empty.sellCard(nullptr), "no owned card");
    EXPECT_FATAL_STOP(empty.setFavorite(nullptr, true), "no owned card");
}

} // namespace
} // namespace zorv::cards
