#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

namespace zorv::art {

// The colours a card background is painted with, taken from the look that names the image.
struct CardStyle {
    QColor base;
    QColor accent;
    QColor text;
    QList<QColor> extras;
    bool mini = false;
};

// What the painters need to know about the shipped content: which ids exist and how their art
// looks. Read once from the bundle's nations, leagues and clubs files and the card looks.
class ArtCatalogue {
public:
    static const ArtCatalogue& shared();
    ArtCatalogue(); // reads the bundle

    struct Club {
        QString code;
        QString shortName;
        int rarity = 5;
    };
    struct League {
        QString code;
        int flagId = 0;
    };

    QHash<qint64, QString> nationFlags; // nation id -> flag description (see flagpainter.h)
    QHash<QString, qint64> nationByKey; // nation name key -> id
    QHash<qint64, Club> clubs;
    QHash<qint64, League> leagues;
    QHash<QString, CardStyle> cardImages; // every card background name the looks use
};

} // namespace zorv::art
