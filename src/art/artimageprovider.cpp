#include "artimageprovider.h"

#include "art/artpainter.h"
#include "base/paths.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QUrlQuery>

#include <QQmlEngine>

namespace zorv::art {

ArtImageProvider::ArtImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

namespace {

// The arguments a picture's id may carry after its name, each a colour of six hex digits; anything
// else in them (a word, a short or long number, an unknown key) is left out, never guessed at.
struct Arguments {
    QColor tint; // "tint=rrggbb": a white picture (a mask such as a skill icon) in that colour
    QColor kit;  // "kit=rrggbb": the side's kit a keeper picture wears
};

QString splitArguments(const QString& id, Arguments& args) {
    const qsizetype query = id.indexOf(QLatin1Char('?'));
    if (query < 0) return id;
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{6}$"));
    const QUrlQuery items(id.mid(query + 1));
    const auto colour = [&](const QString& key) {
        const QString value = items.queryItemValue(key);
        return hex.match(value).hasMatch() ? QColor(QLatin1Char('#') + value) : QColor();
    };
    args.tint = colour(QStringLiteral("tint"));
    args.kit = colour(QStringLiteral("kit"));
    return id.left(query);
}

} // namespace

QImage ArtImageProvider::requestImage(const QString& requested, QSize* size, const QSize& requestedSize) {
    Arguments args;
    const QString id = splitArguments(requested, args);
    const QColor& tint = args.tint;
    QSize wanted = requestedSize;
    if (wanted.width() <= 0 && wanted.height() <= 0) wanted = QSize(); // no size asked: natural
    const QSize natural = ArtPainter::naturalSize(id);
    // One given side keeps the natural proportions.
    if (wanted.width() > 0 && wanted.height() <= 0)
        wanted.setHeight(wanted.width() * natural.height() / natural.width());
    else if (wanted.height() > 0 && wanted.width() <= 0)
        wanted.setWidth(wanted.height() * natural.width() / natural.height());
    // A one-pixel side asked of a tall picture must not round the other side to nothing.
    if (wanted.isValid()) wanted = wanted.expandedTo(QSize(1, 1));
    // A view asking for more than a picture can be gets the largest one of the same shape.
    if (wanted.width() > 2048 || wanted.height() > 2048)
        wanted = wanted.scaled(2048, 2048, Qt::KeepAspectRatio);
    // The picture is painted and cached once per kit; a tint colours a copy of the white one.
    QImage img = ArtPainter::shared().image(id, wanted, args.kit);
    if (tint.isValid() && !img.isNull()) {
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied); // a copy: the cache keeps white
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(img.rect(), tint);
    }
    if (size) *size = img.size();
    return img;
}

QImage ArtImageProvider::mask(const QString& name, QSize size) const {
    return ArtPainter::paint(name, size);
}

bool ArtImageProvider::knowsName(const QString& name) {
    Arguments args;
    return ArtPainter::knowsName(splitArguments(name, args));
}

void installImageProvider(QQmlEngine& engine) {
    // Pictures painted once stay on disk across runs (per painter version), in the documents
    // folder of the moment (tests give every run its own).
    const QString documents = base::Paths::documentsDir();
    ArtPainter::shared().setDiskFolder(
        documents.isEmpty() ? QString() : QDir(documents).filePath(QStringLiteral("cache/art")));
    if (!engine.imageProvider(QStringLiteral("art")))
        engine.addImageProvider(QStringLiteral("art"), new ArtImageProvider);
}

} // namespace zorv::art
