#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace zorv::cards {

// Every card kind with its look, in kind order: what a grid of card backgrounds needs (pack odds,
// collections, the review sheet of the card art). Kinds without a look of their own show the
// shared fallback look and have hasOwnLook false.
class CardLooksModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    enum Role {
        RawValueRole = Qt::UserRole + 1,
        NameRole,
        NameColorRole,
        OverallAndPositionColorRole,
        PropertiesColorRole,
        CardImageRole,
        MiniCardImageRole,
        BannerColorRole,
        BannerTextColorRole,
        DynamicRole,
        HasOwnLookRole,
        KonfettiColorsRole,
    };

    explicit CardLooksModel(QObject* parent = nullptr);

    int count() const { return rowCount(); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace zorv::cards
