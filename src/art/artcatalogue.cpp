#include "art/artcatalogue.h"

#include "base/paths.h"
#include "cards/cardpresentation.h"
#include "cards/cardtype.h"
#include "packs/packdao.h"
#include "packs/shield.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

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

// The words `a` and `b` both begin with, as they stand in `a`.
QString commonLeadingWords(const QString& a, const QString& b) {
    const QStringList left = a.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList right = b.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qsizetype n = 0;
    while (n < left.size() && n < right.size() && left[n].compare(right[n], Qt::CaseInsensitive) == 0)
        ++n;
    return left.mid(0, n).join(QLatin1Char(' '));
}

} // namespace

// Card lines: id, name, positions, overall, six statistics, kind, player id, nation, club and an
// optional "F" for a woman. A line that does not read is skipped: its player keeps the neutral
// look.
void ArtCatalogue::readPlayers() {
    QFile file(base::Paths::bundleResource(QStringLiteral("players"), QStringLiteral("json")));
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray text = file.readAll();
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(',');
        if (f.size() < 14) continue;
        bool ok = false;
        const qint64 player = f[11].toLongLong(&ok);
        if (!ok || player <= 0) continue;
        PlayerLook look;
        look.nationId = f[12].toLongLong();
        look.clubId = f[13].toLongLong();
        look.goalkeeper = f[2].startsWith("GK");
        look.male = !(f.size() > 14 && f[14] == "F");
        // The first card of a player at a real club gives the shirt; hero cards name a league.
        const auto it = players.constFind(player);
        if (it != players.constEnd() && (clubs.contains(it->clubId) || !clubs.contains(look.clubId)))
            continue;
        players.insert(player, look);
    }
    for (auto it = players.constBegin(); it != players.constEnd(); ++it)
        squads[it->clubId].append(it.key());
    for (auto& squad : squads)
        std::sort(squad.begin(), squad.end());
}

void ArtCatalogue::readPacks() {
    for (const packs::PackPtr& pack : packs::PackDao::allPacks()) {
        if (!pack || !pack->fileName) continue;
        PackArt art;
        art.displayName = pack->name.value_or(QString());
        if (pack->shield) art.shieldCell = packs::cellImage(pack->shield->shieldType);
        art.subType = int(pack->packSubType.value_or(packs::PackSubType::CLASSIC_PACK));
        art.packType = int(pack->packType.value_or(packs::PackType::PACK));
        // Nation packs name their nation in the wrapper: "pack_starter_england", "pack_hollanddoge".
        if (pack->packSubType == packs::PackSubType::NATION_PACK) {
            QString key = pack->fileName->mid(5);
            key.remove(QStringLiteral("starter_"));
            if (key.endsWith(QLatin1String("doge"))) key.chop(4);
            art.nationId = nationOfKey(key);
        }
        // A picture several packs share names only what their names share, word by word from the
        // start ("PICK" for "PICK TOTS 90+" and "PICK ICON"): it stands for each of them.
        if (auto shared = packs.find(*pack->fileName); shared == packs.end())
            packs.insert(*pack->fileName, art);
        else
            shared->displayName = commonLeadingWords(shared->displayName, art.displayName);
        if (pack->code && !packs.contains(QStringLiteral("pack_") + *pack->code))
            packs.insert(QStringLiteral("pack_") + *pack->code, art);
    }
}

qint64 ArtCatalogue::nationOfKey(const QString& key) const {
    static const QHash<QString, QString> shortNames = {{"holland", "the_netherlands"},
                                                       {"english", "england"},
                                                       {"korea", "south_korea"},
                                                       {"saudi", "saudi_arabia"},
                                                       {"ireland", "republic_of_ireland"}};
    return nationByKey.value(shortNames.value(key, key));
}

bool ArtCatalogue::hasKit(qint64 clubId) const {
    const auto club = clubs.constFind(clubId);
    return club != clubs.constEnd() && !leagues.value(club->leagueId).hidden;
}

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
        clubs.insert(o.value("id").toInteger(),
                     Club{o.value("code").toString(), o.value("shortName").toString(),
                          o.value("rarity").toInt(5), o.value("leagueId").toInteger()});
    }
    for (const auto& v : readArray(QStringLiteral("leagues"))) {
        const QJsonObject o = v.toObject();
        leagues.insert(o.value("id").toInteger(),
                       League{o.value("code").toString(), o.value("flagId").toInt(),
                              o.value("women").toBool(), o.value("hidden").toInt() != 0});
    }
    clubIds = clubs.keys();
    std::sort(clubIds.begin(), clubIds.end());
    readPlayers();
    readPacks();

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
            // A look of no metal whose banner text is as dark as its name (the icons) still needs
            // a light card, or the dark name and rating sink into it.
            const bool metal = image.contains(QLatin1String("bronze")) ||
                               image.contains(QLatin1String("silver")) ||
                               image.contains(QLatin1String("gold"));
            if (!metal && style.base.lightness() < 150) style.base = QColor(0xe6, 0xd9, 0xa8);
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
