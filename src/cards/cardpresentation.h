#pragma once

#include "cards/cardtype.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorv::cards {

struct AdditionalCardType;

// The look of a card kind: banner name, text colours, background images and confetti. Looks are
// shared: the table hands out the same object to every reader, and a downloaded design restyles
// it in place.
class CardPresentation {
public:
    bool dynamic = false;
    QString name;
    QString nameColor;
    QString overallAndPositionColor;
    QString propertiesColor;
    QString sbPositionColor;
    QString cardImage;
    QString miniCardImage;
    std::optional<QString> textColorBanner;
    std::optional<QString> bannerColor;
    std::optional<QByteArray> miniCardImageData;
    std::optional<QByteArray> cardImageData;
    std::optional<QStringList> konfettiColors;

    // Banner text colour, or the overall-and-position colour when the look has none.
    QString bannerTextColorOrDefault() const { return textColorBanner.value_or(overallAndPositionColor); }
    // Banner colour, or yellow when the look has none.
    QString bannerColorOrDefault() const { return bannerColor.value_or(QStringLiteral("#ffff00")); }

    // Overwrites the look from a design. A design without its name, one of the four text colours
    // or its dynamic flag is incomplete and leaves the look unchanged (returns false).
    bool updateValues(const AdditionalCardType& design);
};

// The kind's look. The 42 kinds without a built-in look share one neutral fallback look (logged
// once per kind as "Presentation not found: <kind>") so such a card still shows.
CardPresentation& findPresentation(CardType type);
bool hasBuiltInPresentation(CardType type);
// The number of built-in looks (167).
int builtInPresentationCount();

// A card background: downloaded bytes when the look has them, else the name of the shipped image.
struct CardImage {
    QString name;
    QByteArray data;
    bool isDownloaded() const { return !data.isEmpty(); }
};
CardImage loadCardImage(CardType type);     // "greycard" while real content is off
CardImage loadMiniCardImage(CardType type); // "mini_greycard" while real content is off

// Confetti colours (hex texts) for a revealed card; one gold or grey colour by the overall when
// the look has none.
QStringList konfettiColors(std::int64_t overall, CardType type);

// Applies a downloaded design to the look of its kind. Designs for unknown kinds or for kinds
// without a built-in look are ignored (the shared fallback is never restyled).
bool applyCardDesign(const AdditionalCardType& design);

// Every shipped image name the looks use, sorted and without repeats (for the art checks).
QStringList allLookImageNames();

} // namespace zorv::cards
