#include "cardviews/cardphoto.h"

#include "base/logging.h"
#include "base/paths.h"
#include "cards/contentswitch.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <cstdio>

namespace zorv::cardviews {

namespace {

class FolderBundle : public PhotoBundle {
public:
    std::optional<QString> locate(const QString& name) const override {
        // Bare names only: a name that could climb out of the folder is never a photo.
        if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
            return std::nullopt;
        const QString path = QDir(base::Paths::bundleDir()).filePath(QStringLiteral("photos/") + name);
        if (!QFileInfo(path).isFile()) return std::nullopt;
        return path;
    }
};

// A card background is drawn a few hundred points wide: a design larger than this is refused
// before its pixels are decoded, so a hostile download cannot take the memory.
constexpr int kLargestLookSide = 2048;
// Two backgrounds for each of the 167 looks, and room for the designs of a later update.
constexpr qsizetype kKeptLookImages = 400;

struct DownloadedLooks {
    QMutex mutex; // faces are made on the main thread, images may be served off it
    // The bytes seen so far (held, so that a look's shared bytes are recognised by their
    // address) and their key, empty for bytes that were refused.
    QList<std::pair<QByteArray, QString>> seen;
    QHash<QString, QImage> images;
    QSet<QString> refused;
};
DownloadedLooks& downloadedLooks() {
    static DownloadedLooks looks;
    return looks;
}

// The decoded picture, or the reason it is refused.
QImage decodeLook(const QByteArray& encoded, QString& refusal) {
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kLargestLookSide || size.height() > kLargestLookSide)) {
        refusal = QStringLiteral("%1x%2 is larger than %3 on a side")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(kLargestLookSide);
        return {};
    }
    QImage image = reader.read();
    if (image.isNull()) refusal = reader.errorString();
    return image;
}

} // namespace

QString downloadedLookImageId(const QByteArray& encoded) {
    if (encoded.isEmpty()) return {};
    DownloadedLooks& looks = downloadedLooks();
    QMutexLocker lock(&looks.mutex);
    for (const auto& [bytes, key] : looks.seen)
        if (bytes.constData() == encoded.constData() && bytes.size() == encoded.size())
            return key.isEmpty() ? QString() : QStringLiteral("look/") + key;
    const QString key =
        QString::fromLatin1(QCryptographicHash::hash(encoded, QCryptographicHash::Sha1).toHex());
    QString known;
    if (looks.images.contains(key)) {
        known = key;
    } else if (!looks.refused.contains(key)) {
        QString refusal;
        const QImage image = decodeLook(encoded, refusal);
        if (image.isNull()) {
            looks.refused.insert(key);
            qCWarning(lc::cards).noquote()
                << "A downloaded card look's image is not drawn (" + refusal + "): its shipped image shows";
        } else {
            looks.images.insert(key, image);
            known = key;
        }
    }
    looks.seen.append({encoded, known});
    if (looks.seen.size() > kKeptLookImages) {
        const QString dropped = looks.seen.takeFirst().second;
        bool stillUsed = false;
        for (const auto& entry : looks.seen)
            stillUsed = stillUsed || entry.second == dropped;
        if (!dropped.isEmpty() && !stillUsed) looks.images.remove(dropped);
    }
    return known.isEmpty() ? QString() : QStringLiteral("look/") + known;
}

QImage downloadedLookImage(const QString& key) {
    DownloadedLooks& looks = downloadedLooks();
    QMutexLocker lock(&looks.mutex);
    return looks.images.value(key);
}

const PhotoBundle& PhotoBundle::shipped() {
    static const FolderBundle folder;
    return folder;
}

QByteArray photoLeadingBlock() {
    return QByteArray::fromRawData("\x89PNG\r\n\x1a\n", 8);
}

QByteArray stripLeadingBlock(const QByteArray& encoded) {
    const QByteArray block = photoLeadingBlock();
    return encoded.startsWith(block) ? encoded.mid(block.size()) : encoded;
}

std::optional<QImage> loadBundledImage(const QString& name, const PhotoBundle& bundle) {
    if (!cards::realContentEnabled()) return std::nullopt;
    const std::optional<QString> path = bundle.locate(name);
    if (!path) return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Error opening file: %s\n", qPrintable(file.errorString()));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // With the signature put back, a photo must open with its header chunk; anything else is not a
    // photo, and is refused here so the decoder has nothing to complain about.
    if (!bytes.startsWith(QByteArrayLiteral("\x00\x00\x00\x0dIHDR"))) return std::nullopt;
    QByteArray buffer = photoLeadingBlock();
    buffer.append(bytes);
    QImage image;
    if (!image.loadFromData(buffer) || image.isNull()) return std::nullopt;
    return image;
}

bool usesSpecialPhoto(cards::CardType type) {
    using cards::CardType;
    if (cards::isBasic(type)) return false;
    return type != CardType::LIB && type != CardType::LIB_SUDA && type != CardType::LEGEND;
}

QString specialPhotoName(const cards::SBCard& card, const PhotoCardMap& photoCardMap) {
    const auto it = photoCardMap.find(card.sbCardId());
    const std::int64_t k = it != photoCardMap.end() ? it->second : card.sbCardId();
    return QStringLiteral("totw%1").arg(k);
}

CardPhoto cardPhoto(const cards::SBCard& card, const PhotoCardMap& photoCardMap, const PhotoBundle& bundle) {
    if (cards::realContentEnabled()) {
        if (usesSpecialPhoto(card.sbCardType())) {
            const QString name = specialPhotoName(card, photoCardMap);
            if (auto image = loadBundledImage(name, bundle)) return {std::move(image), name, {}};
        }
        const QString plain = QString::number(card.sbPlayerId());
        if (auto image = loadBundledImage(plain, bundle)) return {std::move(image), plain, {}};
    }
    return {std::nullopt, {}, card.sbMale() ? QStringLiteral("0") : QStringLiteral("0b")};
}

bool hasSpecialPhoto(const cards::SBCard& card, const PhotoCardMap& photoCardMap, const PhotoBundle& bundle) {
    if (!cards::realContentEnabled() || !usesSpecialPhoto(card.sbCardType())) return false;
    return bundle.locate(specialPhotoName(card, photoCardMap)).has_value();
}

} // namespace zorv::cardviews
