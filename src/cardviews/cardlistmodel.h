#pragma once

#include "cards/card.h"

#include <QAbstractListModel>

#include <vector>

namespace zorv::cardviews {

// A list of catalogue cards for delegate-based grids. Each row's face (cellrules.h) is built when a
// delegate asks for it, so only cards on screen cost anything.
class CardListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { CardIdRole = Qt::UserRole + 1, FaceRole, OverallRole, NameRole };

    explicit CardListModel(QObject* parent = nullptr);

    void setCards(std::vector<cards::CardPtr> cards);
    const std::vector<cards::CardPtr>& cards() const { return m_cards; }
    int count() const { return static_cast<int>(m_cards.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<cards::CardPtr> m_cards;
};

} // namespace zorv::cardviews
