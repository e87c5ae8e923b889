#pragma once

#include <QColor>
#include <QHash>
#include <QList>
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
    // Kept: immutable shipped data behind the engine's image provider, which gets a name only.
    static const ArtCatalogue& shared();
    ArtCatalogue(); // reads the bundle

    struct Club {
        QString code;
        QString shortName;
        int rarity = 5;
        qint64 leagueId = 0;
    };
    struct League {
        QString code;
        int flagId = 0;
        bool women = false;
        bool hidden = false; // the icons', heroes' and pro players' leagues: no club plays in them
    };
    // What a portrait needs of a player: the shirt's club (or the nation's colours when the club
    // is not a club of the catalogue, as on hero and icon cards), the nation, the position.
    struct PlayerLook {
        qint64 clubId = 0;
        qint64 nationId = 0;
        bool goalkeeper = false;
        bool male = true;
    };
    // What a pack's wrapper shows: the display name, the foil of its kind and, for nation packs,
    // the flag.
    struct PackArt {
        QString displayName;
        QString shieldCell; // the cell picture of its shield kind ("gold_pack_cell"), may be empty
        qint64 nationId = 0;
        int subType = 0;  // packs::PackSubType
        int packType = 0; // packs::PackType
    };

    QHash<qint64, QString> nationFlags; // nation id -> flag description (see flagpainter.h)
    QHash<QString, qint64> nationByKey; // nation name key -> id
    QHash<qint64, Club> clubs;
    QHash<qint64, League> leagues;
    QHash<QString, CardStyle> cardImages; // every card background name the looks use
    QList<qint64> clubIds;                // sorted: a club's rank picks its badge design
    QHash<qint64, PlayerLook> players;    // player id -> the first card of the player in the bundle
    QHash<qint64, QList<qint64>> squads;  // club id -> its players' ids, sorted
    QHash<QString, PackArt> packs;        // by wrapper name and by "pack_" + pack code
    // The nation of a name key, also under the short names pack pictures use ("holland").
    qint64 nationOfKey(const QString& key) const;
    // A club with a kit of its own; the heroes, icons and pro players wear their nation's.
    bool hasKit(qint64 clubId) const;

private:
    void readPlayers();
    void readPacks();
};

} // namespace zorv::art
