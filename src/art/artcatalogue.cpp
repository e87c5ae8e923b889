#include "art/artcatalogue.h"

#include "base/paths.h"
#include "cards/cardpresentation.h"
#include "cards/cardtype.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zorv::art {

namespace {

// A missing or broken file leaves its family empty: every such name then paints as missing,
// which the art checks report, rather than stopping the game from here.
QJsonArray readArray(const QString& name) {
    QFile file(base::Paths::bundleResource(name, QStringLiteral("json")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

QColor colourOr(const QString& hex, const QColor& fallback) {
    QColor c(hex);
    return c.isValid() ? c : fallback;
}

} // namespace

const ArtCatalogue& ArtCatalogue::shared() {
    static const ArtCatalogue catalogue;
    return catalogue;
}

ArtCatalogue::ArtCatalogue() {
    for (const auto& v : readArray(QStringLiteral("nations"))) {
        const QJsonObject o = v.toObject();
        const qint64 id = o.value("id").toInteger();
        nationFlags.insert(id, o.value("flag").toString());
        nationByKey.insert(o.value("name").toString(), id);
    }
    for (const auto& v : readArray(QStringLiteral("clubs"))) {
        const QJsonObject o = v.toObject();
        clubs.insert(
            o.value("id").toInteger(),
            Club{o.value("code").toString(), o.value("shortName").toString(), o.value("rarity").toInt(5)});
    }
    for (const auto& v : readArray(QStringLiteral("leagues"))) {
        const QJsonObject o = v.toObject();
        leagues.insert(o.value("id").toInteger(),
                       League{o.value("code").toString(), o.value("flagId").toInt()});
    }

    // Card backgrounds take the colours of the first look (in kind order) that names them.
    for (cards::CardType type : cards::allCardTypes()) {
        if (!cards::hasBuiltInPresentation(type)) continue;
        const cards::CardPresentation& look = cards::findPresentation(type);
        CardStyle style;
        style.base = colourOr(look.bannerColorOrDefault(), QColor(0x40, 0x40, 0x40));
        style.accent = colourOr(look.bannerTextColorOrDefault(), Qt::white);
        style.text = colourOr(look.nameColor, Qt::white);
        // Dark card text needs a light card: the banner text colour, or the metal of the band.
        if (style.text.lightness() < 100) {
            const QString image = look.cardImage;
            style.base = image.contains(QLatin1String("bronze"))   ? QColor(0xb0, 0x7a, 0x4a)
                         : image.contains(QLatin1String("silver")) ? QColor(0xb8, 0xbc, 0xc4)
                         : image.contains(QLatin1String("gold"))   ? QColor(0xd4, 0xb0, 0x4c)
                                                                   : style.accent;
            style.accent = style.text;
        }
        if (look.konfettiColors)
            for (const QString& c : *look.konfettiColors)
                style.extras.append(colourOr(c, style.accent));
        if (!cardImages.contains(look.cardImage)) cardImages.insert(look.cardImage, style);
        style.mini = true;
        if (!cardImages.contains(look.miniCardImage)) cardImages.insert(look.miniCardImage, style);
    }
    // Images of the shared fallback look (kinds without a built-in look) get a neutral style.
    for (const QString& name : cards::allLookImageNames()) {
        if (cardImages.contains(name)) continue;
        CardStyle neutral{QColor(0x3a, 0x4a, 0x5e), QColor(0xd0, 0xd8, 0xe0), Qt::white, {}, false};
        neutral.mini = name.startsWith(QLatin1String("mini_"));
        cardImages.insert(name, neutral);
    }
    const CardStyle grey{
        QColor(0x8a, 0x8a, 0x8a), QColor(0xc8, 0xc8, 0xc8), QColor(0x30, 0x30, 0x30), {}, false};
    cardImages.insert(QStringLiteral("greycard"), grey);
    CardStyle miniGrey = grey;
    miniGrey.mini = true;
    cardImages.insert(QStringLiteral("mini_greycard"), miniGrey);
}

} // namespace zorv::art
