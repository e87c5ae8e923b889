#include "cardviews/cardphoto.h"

#include "base/paths.h"
#include "cards/contentswitch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

} // namespace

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
