#pragma once

#include "art/artcatalogue.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

#include <optional>

namespace zorv::art {

// What one face is made of. Every field comes from the player's id through a stable hash, with the
// nation weighting the skin, hair and eye palettes (the avatar's palettes) and the club (or the
// nation, on national cards) giving the shirt.
struct PortraitTraits {
    bool male = true;
    bool goalkeeper = false;
    QColor skin;
    QColor hair;
    QColor eyes;
    int faceShape = 0;  // oval, round, square, long, heart
    int hairStyle = 0;  // see portraitpainter.cpp
    int facialHair = 0; // none, stubble, moustache, goatee, full beard, chin strap
    int browStyle = 0;
    int noseStyle = 0;
    int mouthStyle = 0;
    double headWidth = 0.2; // half the head's width, in parts of the picture's side
    double eyeSpacing = 0.42;
    QColor shirt;
    QColor shirtTrim;
    int shirtPattern = 0; // plain, stripes, hoops, sash, halves, band
    int collar = 0;       // round, v-neck, polo

    // The traits two faces must not share to read as different people at a glance.
    quint64 signature() const;
};

// The look of a player: the bundle's first card, else what the card views remembered of a
// downloaded card, else nothing.
std::optional<ArtCatalogue::PlayerLook> playerLook(qint64 playerId);
// Card views tell the portraits about cards the bundle does not hold (downloaded content). The
// bundle's own look always wins, so a face never changes with the order cards are shown in.
void rememberPlayer(qint64 playerId, const ArtCatalogue::PlayerLook& look);

// The face of a player; players of one club never share a signature.
PortraitTraits portraitTraits(qint64 playerId);
// The raw draw for an id and a look, before club-mates are told apart (for the tool and tests).
PortraitTraits rollTraits(qint64 playerId, const ArtCatalogue::PlayerLook& look, int salt = 0);

// Paints the head and shoulders into r on a transparent ground, lit from the upper left.
void paintPortrait(QPainter& p, const QRectF& r, const PortraitTraits& traits);

} // namespace zorv::art
