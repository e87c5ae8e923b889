/*
 * Supplies the card list screen from three kinds of source behind one interface. The owned list
 * passes reads and changes on to the card service and runs a sale as one ledger unit. The concept
 * list filters the catalogue on each call and answers card actions with a warning. The fixed list
 * is prepared once in its constructor and stops the application when asked for a card action.
 */
#include "cards/cardlistpresenters.h"

#include "base/fatal.h"
#include "base/logging.h"
#include "storage/ledger.h"

#include <unordered_set>

#include <QDebug>

namespace zorv::cards {

// The service and the catalogue are kept as references and must outlive the presenter. An empty
// cardOkFun means no filter, and an empty addCoins means a sale credits nothing.
MyCardsPresenterImpl::MyCardsPresenterImpl(OwnedCardsSource& service, const CardDao& catalogue,
                                           AddCoins addCoins,
                                           std::function<bool(const InventoryCard&)> cardOkFun,
                                           bool withProValue)
    : m_service(service)
    , m_catalogue(catalogue)
    , m_addCoins(std::move(addCoins))
    , m_cardOkFun(std::move(cardOkFun))
    , m_withProValue(withProValue) {}

void MyCardsPresenterImpl::setFavorite(const InventoryCardPtr& copy, bool favorite) {
    m_service.setFavorite(copy, favorite);
}

void MyCardsPresenterImpl::sellCard(const InventoryCardPtr& copy) {
    if (!copy || !copy->card) return;
    const std::int64_t price = copy->card->price;
    // One unit of work; a card sold already (another screen, a second tap) pays nothing.
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        // Thrown before removeCard, so a favourite is neither removed nor paid for.
        if (copy->favorite)
            throw storage::LedgerError(storage::LedgerError::Kind::Kept, "A favourite card is not sold",
                                       QStringLiteral("cant_sell_card_favorite"));
        // Removal comes first: if it throws, the credit below is not reached.
        m_service.removeCard(copy);
        if (m_addCoins) m_addCoins(price);
    });
    // A refusal ends in the log; the caller gets no result to check.
    if (refused) qCInfo(lc::cards).noquote() << "Sale refused:" << refused->what();
}

std::vector<InventoryCardPtr> MyCardsPresenterImpl::loadCards() const {
    if (m_cardOkFun) return m_service.filterInventoryCards(m_cardOkFun);
    return m_service.listInventoryCards();
}

ConceptCardsPresenter::ConceptCardsPresenter(const CardDao& catalogue, std::optional<std::int64_t> maxOverall)
    : m_catalogue(catalogue)
    , m_maxOverall(maxOverall) {}

void ConceptCardsPresenter::setFavorite(const InventoryCardPtr&, bool) {
    qWarning() << "ConceptCardsPresenter: setFavorite has no owned card to change";
}

void ConceptCardsPresenter::sellCard(const InventoryCardPtr&) {
    qWarning() << "ConceptCardsPresenter: sellCard has no owned card to sell";
}

// The limit is inclusive: with 80, a card of overall 80 stays and one of 81 is left out. Catalogue
// order is kept.
std::vector<CardPtr> ConceptCardsPresenter::conceptList() const {
    if (!m_maxOverall) return m_catalogue.cards();
    std::vector<CardPtr> result;
    for (const CardPtr& card : m_catalogue.cards())
        if (card->overall <= *m_maxOverall) result.push_back(card);
    return result;
}

SimpleCardsPresenter::SimpleCardsPresenter(std::vector<CardPtr> cards)
    : m_cards(std::move(cards)) {
    std::unordered_set<std::int64_t> seen;
    // Reads m_cards, since the parameter has been moved from. insert reports true just for the
    // first card of an id, so ids 5, 7, 5 give 5, 7. Null entries are left out here but remain in
    // m_cards.
    for (const CardPtr& card : m_cards)
        if (card && seen.insert(card->id).second) m_cardsUnique.push_back(card);
}

void SimpleCardsPresenter::setFavorite(const InventoryCardPtr&, bool) {
    base::fatalStop("SimpleCardsPresenter: a fixed card list has no owned card to mark");
}

void SimpleCardsPresenter::sellCard(const InventoryCardPtr&) {
    base::fatalStop("SimpleCardsPresenter: a fixed card list has no owned card to sell");
}

} // namespace zorv::cards
