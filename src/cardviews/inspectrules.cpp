/*
 * Answers the detail screens from the sector list and the card catalogue. The two sector methods
 * build on the same list, so an index from wedgeAt fits the order standardWedges hands out. The
 * catalogue methods look their record up anew at each call and answer an empty line, "-" or 0 when
 * nothing is found.
 */
#include "cardviews/inspectrules.h"

#include "base/localization.h"
#include "cards/cardtype.h"
#include "cards/contentswitch.h"
#include "cardviews/cardsource.h"
#include "cardviews/radialmenu.h"

namespace zorv::cardviews {

QVariantList InspectRules::standardWedges() const {
    QVariantList out;
    for (const Wedge& w : makeStandardWedges())
        out.append(QVariantMap{
            {"startAngle", w.startAngle}, {"endAngle", w.endAngle}, {"color", w.color}, {"upper", w.upper}});
    return out;
}

int InspectRules::wedgeAt(double width, double x, double y) const {
    // Built on the first call and shared by later ones: the sectors do not depend on the menu's
    // width.
    static const std::vector<Wedge> wedges = makeStandardWedges();
    return cardviews::wedgeAt(wedges, width, x, y);
}

QString InspectRules::cardInfoLine(const QVariantMap& face) const {
    if (!cards::realContentEnabled()) return {};
    const QString kind = face.value("cardType").toString();
    // A face without a "valid" entry counts as valid.
    if (kind == QLatin1String("PRO") || !face.value("valid", true).toBool()) return {};
    const auto& s = CardSource::of(this).catalogue();
    QString nation, league, club;
    if (s.nationDao)
        if (auto n = s.nationDao->findById(face.value("nationId").toLongLong()); n && n->name)
            nation = base::Localization::text(*n->name);
    if (s.leagueDao)
        if (auto l = s.leagueDao->findById(face.value("leagueId").toLongLong()); l && l->name)
            league = *l->name;
    if (s.clubDao)
        if (auto c = s.clubDao->findById(face.value("clubId").toLongLong()); c && c->shortName)
            club = *c->shortName;
    // A missing record leaves its part out rather than an empty slot between bars.
    QStringList parts;
    for (const QString& part : {nation, league})
        if (!part.isEmpty()) parts << part;
    // A kind that is not recognised is treated like an ordinary card and keeps its club. With
    // nation A, no league and club C the line reads "A | C".
    const auto type = cards::cardTypeFromRawValue(kind);
    if (!(type && cards::isIcon(*type)) && !club.isEmpty()) parts << club;
    return parts.join(QStringLiteral(" | "));
}

QString InspectRules::localizedPositions(qint64 cardId) const {
    const auto* dao = CardSource::of(this).catalogue().cardDao;
    const auto card = dao ? dao->cardLookup(cardId) : nullptr;
    if (!card || !card->additionalPositions || card->additionalPositions->isEmpty())
        return QStringLiteral("-");
    QStringList out;
    // The text key is in lower case: "CDM" is looked up as "pos_cdm".
    for (const QString& p : *card->additionalPositions)
        out << base::Localization::text(QStringLiteral("pos_") + p.toLower());
    return out.join(QLatin1Char(','));
}

qint64 InspectRules::badgeQuickSellValue(qint64 clubId) const {
    const auto* dao = CardSource::of(this).catalogue().clubDao;
    const auto club = dao ? dao->findById(clubId) : nullptr;
    return club ? club->computeQuickSellValue() : 0;
}

bool InspectRules::isTradeable(const QString& cardType) const {
    // A type that is not recognised counts as not tradeable.
    const auto type = cards::cardTypeFromRawValue(cardType);
    return type && cards::isTradeable(*type);
}

} // namespace zorv::cardviews
