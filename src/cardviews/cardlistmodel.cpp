/*
 * Serves a vector of shared cards to Qt views and swaps the whole list in one model reset, not row
 * by row. A read checks the index, then the card pointer, and builds a face from the row's card
 * with the CardSource found through the model itself; the model keeps no built faces.
 */
#include "cardviews/cardlistmodel.h"

#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"

namespace zorv::cardviews {

CardListModel::CardListModel(QObject* parent)
    : QAbstractListModel(parent) {}

void CardListModel::setCards(std::vector<cards::CardPtr> cards) {
    // Compared before the move, because m_cards then holds the new list. Swapping 20 cards for 20
    // others resets the rows but emits no countChanged.
    const bool countChanges = cards.size() != m_cards.size();
    beginResetModel();
    m_cards = std::move(cards);
    endResetModel();
    if (countChanges) Q_EMIT countChanged();
}

int CardListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant CardListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const cards::CardPtr& card = m_cards[static_cast<size_t>(index.row())];
    if (!card) return {};
    switch (role) {
    case CardIdRole:
        return static_cast<qint64>(card->id);
    case FaceRole:
        return cardFace(*card, CardSource::of(this));
    case OverallRole:
        return static_cast<qint64>(card->overall);
    case Qt::DisplayRole:
    case NameRole:
        return card->shownName();
    default:
        return {};
    }
}

QHash<int, QByteArray> CardListModel::roleNames() const {
    return {{CardIdRole, "cardId"}, {FaceRole, "face"}, {OverallRole, "overall"}, {NameRole, "name"}};
}

} // namespace zorv::cardviews
