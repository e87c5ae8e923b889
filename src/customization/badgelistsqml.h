#pragma once

#include "cards/inventory.h"
#include "cards/reference.h"
#include "cardviews/cardfilters.h"
#include "club/clubcollectionsqml.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace zorv::customization {

// The two club-badge lists: the owned badges (`owned` true) or every club of the catalogue. The
// list is built once and again only when the filter, the duplicates tick or the club changes
// (after a sale), never at each redraw.
class ClubBadgeListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool owned MEMBER m_owned NOTIFY inputsChanged)
    Q_PROPERTY(zorv::cardviews::ClubFiltersInfo* filters READ filters CONSTANT)
    Q_PROPERTY(bool duplicatesChecked READ duplicatesChecked WRITE setDuplicatesChecked NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList faces READ faces NOTIFY listChanged)
    Q_PROPERTY(int count READ count NOTIFY listChanged)

public:
    explicit ClubBadgeListModel(QObject* parent = nullptr);

    cardviews::ClubFiltersInfo* filters() { return &m_filters; }
    bool duplicatesChecked() const { return m_duplicates; }
    void setDuplicatesChecked(bool value);
    QVariantList faces();
    int count();
    // How often the list was built (the invalidation is what tests watch).
    int builds() const { return m_builds; }

    // An owned badge, or a catalogue club as a badge nobody owns (row id 0), for the detail.
    Q_INVOKABLE zorv::club::ObservableInventoryItem* itemAt(int index);
    Q_INVOKABLE QString setAsClubBadge(zorv::club::ObservableInventoryItem* item);
    // "" when sold, else the refusal's text key.
    Q_INVOKABLE QString quickSell(zorv::club::ObservableInventoryItem* item);
    Q_INVOKABLE void invalidate();

Q_SIGNALS:
    void inputsChanged();
    void listChanged();

private:
    void ensureBuilt();

    cardviews::ClubFiltersInfo m_filters;
    bool m_owned = true;
    bool m_duplicates = false;
    bool m_built = false;
    int m_builds = 0;
    std::vector<cards::InventoryItemPtr> m_items;
    std::vector<std::shared_ptr<const cards::Club>> m_clubs;
};

} // namespace zorv::customization
