#pragma once

#include "draft/draftlines.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <variant>

namespace zorv::cards {
class CardLookupProvider;
}
namespace zorv::squad {
class FormationDao;
}

namespace zorv::draftmaster {

// What both the device and the server draft over: the card catalogue, the formations and the lines
// of the drafts file.
struct RankedCatalogue {
    std::shared_ptr<const cards::CardLookupProvider> cards;
    std::shared_ptr<const squad::FormationDao> formations;
    QStringList lines;

    // The shipped files; throws base::RuntimeError naming a missing or broken one.
    static std::shared_ptr<const RankedCatalogue> loadShipped();
};

// The offer of line `index`, checked: a seed outside the lines, a short line or an id the
// catalogue lacks gives the problem's text instead. A seed comes from a server; a bad one must end
// that match, never the application.
std::variant<draft::OneDraftDrawer, QString> checkedDraftLine(const QStringList& lines, std::int64_t index,
                                                              const cards::CardLookupProvider& cards);

} // namespace zorv::draftmaster
