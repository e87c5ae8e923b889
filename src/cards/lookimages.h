#pragma once

#include "cards/cardtype.h"

#include <QByteArray>
#include <QString>

namespace zorv::cards {

// How the screens draw a look's downloaded bytes: the image source that serves them, or an empty
// text for bytes that are no picture the screens draw. The card views plug it in with the image
// provider that decodes the bytes; until then a downloaded design shows its shipped picture.
using DownloadedLookSource = QString (*)(const QByteArray& encoded);
void setDownloadedLookSource(DownloadedLookSource source);

// The picture a screen shows for a kind's big-card and mini-card background, as an image source:
// the downloaded design where the look has one that can be drawn, else the shipped picture of the
// art ("image://art/<name>"; the grey one while real content is off). Every view that shows a
// kind's background asks here, so a design restyles all of them at once.
QString cardImageSource(CardType type);
QString miniCardImageSource(CardType type);

} // namespace zorv::cards
