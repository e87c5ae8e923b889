#pragma once

#include "cards/card.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <unordered_map>

namespace zorv::cardviews {

// Player photos ship in the bundle's "photos" folder without their leading bytes, under bare names
// ("totw<card id>", "<player id>", "man<manager id>"). The loader puts the block back and decodes.
// No photos ship yet, so every card ends on its placeholder ("0" male, "0b" female).
class PhotoBundle {
public:
    virtual ~PhotoBundle() = default;
    // The file's path for a bare resource name, or nothing.
    virtual std::optional<QString> locate(const QString& name) const = 0;
    // Kept: the read-only bundle folder's "photos", the same for every engine; tests hand the
    // functions below a bundle of their own instead.
    static const PhotoBundle& shipped();
};

// The block cut from the front of every shipped photo: the PNG signature.
QByteArray photoLeadingBlock();
// Cuts the block from an encoded image, for the tool that prepares the photo files.
QByteArray stripLeadingBlock(const QByteArray& encoded);

// The decoded photo, or nothing while real pictures are off, for a missing resource or an
// undecodable file. A file that cannot be read prints "Error opening file: <reason>".
std::optional<QImage> loadBundledImage(const QString& name,
                                       const PhotoBundle& bundle = PhotoBundle::shipped());

// A downloaded card look's background (the bytes of a card design), decoded once for every face
// that shows it. The id under which the "cardphoto" image provider serves it ("look/<key>"), or an
// empty text when the bytes are no picture the game draws (not an image, or one too large): such a
// look keeps its shipped image, and the refusal is logged once per set of bytes.
QString downloadedLookImageId(const QByteArray& encoded);
// The decoded image of a key from such an id, or a null image.
QImage downloadedLookImage(const QString& key);

// Kinds with a special photo: all but the six basic ones, "LIB", "LIB_SUDA" and "LEGEND".
bool usesSpecialPhoto(cards::CardType type);

// What a card shows as its photo: a bundle photo (with the resource name it came from) or the
// placeholder image name of the art.
struct CardPhoto {
    std::optional<QImage> image;
    QString resourceName;    // set with image
    QString placeholderName; // "0" or "0b" without image
    bool isFallback() const { return !image.has_value(); }
};

// photoCardMap lets a special-kind card use another card's special photo.
using PhotoCardMap = std::unordered_map<std::int64_t, std::int64_t>;
CardPhoto cardPhoto(const cards::SBCard& card, const PhotoCardMap& photoCardMap,
                    const PhotoBundle& bundle = PhotoBundle::shipped());
// Only looks the special photo up; says whether the larger photo frame applies.
bool hasSpecialPhoto(const cards::SBCard& card, const PhotoCardMap& photoCardMap,
                     const PhotoBundle& bundle = PhotoBundle::shipped());
// "totw<k>", k from the map or the card id.
QString specialPhotoName(const cards::SBCard& card, const PhotoCardMap& photoCardMap);

} // namespace zorv::cardviews
