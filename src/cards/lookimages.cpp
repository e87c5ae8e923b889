/*
 * Chooses the image source of a card background, asking the plugged-in function for downloaded
 * designs and falling back to the shipped picture.
 */
#include "cards/lookimages.h"

#include "cards/cardpresentation.h"

#include <atomic>

namespace zorv::cards {

namespace {

std::atomic<DownloadedLookSource> downloadedSource{nullptr};

QString sourceOf(const CardImage& image) {
    if (image.isDownloaded()) {
        // Loaded once, so the pointer tested is the pointer called even if another thread swaps
        // it.
        if (const DownloadedLookSource source = downloadedSource.load()) {
            const QString downloaded = source(image.data);
            if (!downloaded.isEmpty()) return downloaded;
        }
    }
    return QStringLiteral("image://art/") + image.name;
}

} // namespace

void setDownloadedLookSource(DownloadedLookSource source) {
    downloadedSource.store(source);
}

QString cardImageSource(CardType type) {
    return sourceOf(loadCardImage(type));
}

QString miniCardImageSource(CardType type) {
    return sourceOf(loadMiniCardImage(type));
}

} // namespace zorv::cards
