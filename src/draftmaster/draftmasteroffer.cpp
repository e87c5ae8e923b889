/*
 * Loads the data a ranked draft is played from and turns a line number into a checked offer.
 * Loading throws when the drafts file cannot be read, whereas a bad line or index comes back as
 * text, so callers must test which alternative the variant holds.
 */
#include "draftmaster/draftmasteroffer.h"

#include "base/paths.h"
#include "base/runtimeerror.h"
#include "cards/catalogue.h"
#include "squad/formation.h"

#include <QFile>

namespace zorv::draftmaster {

std::shared_ptr<const RankedCatalogue> RankedCatalogue::loadShipped() {
    auto catalogue = std::make_shared<RankedCatalogue>();
    auto shipped = cards::ShippedCatalogue::load();
    catalogue->cards = std::shared_ptr<const cards::CardLookupProvider>(std::move(shipped.cardDao));
    catalogue->formations = std::shared_ptr<const squad::FormationDao>(squad::FormationDao::loadShipped());
    const QString path = base::Paths::bundleResource(QStringLiteral("drafts"), QStringLiteral("json"));
    QFile file(path);
    // The empty path is tested first, so open() is not tried when the resource was not found.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw base::RuntimeError("cannot read the drafts file " + path.toStdString());
    catalogue->lines = draft::DraftLines::splitLines(QString::fromUtf8(file.readAll()));
    return catalogue;
}

std::variant<draft::OneDraftDrawer, QString> checkedDraftLine(const QStringList& lines, std::int64_t index,
                                                              const cards::CardLookupProvider& cards) {
    // Compared as 64-bit before the cast below: of 3 lines, index 2 passes, while 3 and -1 are
    // refused.
    if (index < 0 || index >= lines.size())
        return QStringLiteral("no drafts line %1 of %2").arg(index).arg(lines.size());
    const auto fields = draft::DraftLines::splitFields(lines[static_cast<qsizetype>(index)]);
    // Too few fields are refused before fromList() builds the offer from them; extra fields pass
    // this test.
    if (fields.size() < static_cast<size_t>(draft::OneDraftDrawer::kFields))
        return QStringLiteral("drafts line %1 holds %2 fields").arg(index).arg(fields.size());
    auto offer = draft::OneDraftDrawer::fromList(fields);
    // The ids are checked last, on the built offer, and all problems found are joined into one
    // message.
    if (const auto problems = draft::checkOffer(offer, cards); !problems.isEmpty())
        return QStringLiteral("drafts line %1: %2").arg(index).arg(problems.join(QStringLiteral(", ")));
    return offer;
}

} // namespace zorv::draftmaster
