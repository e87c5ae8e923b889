/*
 * Draws the parts a shop shows for an experience total and words the wait until the next refresh.
 * The random source comes in as a function, so a repeatable source gives a repeatable list.
 */
#include "proplayer/shoprules.h"

#include "base/localization.h"

#include <algorithm>

namespace zorv::proplayer {

ShopList rollShopParts(std::int64_t xp, const std::function<int(int bound)>& nextBelow) {
    const auto candidates = ProPlayerPartDao::shared().getPartsForXp(xp);
    ShopList out{};
    const auto n = candidates.size();
    if (n <= out.size()) {
        std::copy(candidates.begin(), candidates.end(), out.begin());
        return out;
    }
    std::size_t filled = 0;
    while (filled < out.size()) {
        const int i = nextBelow(static_cast<int>(n));
        if (i < 0 || static_cast<std::size_t>(i) >= n) continue;
        const auto& part = candidates[static_cast<std::size_t>(i)];
        // Compares with the filled entries only: the rest are still null and must not be
        // dereferenced. A repeat is drawn again.
        if (std::any_of(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(filled),
                        [&](const PartPtr& p) { return *p == *part; }))
            continue;
        out[filled++] = part;
    }
    return out;
}

QString remainingText(const RequestResultShop& result, std::int64_t now) {
    // Asked at 1000 with 7200 remaining, time 1600 leaves 6600 seconds, shown as 1 hour because
    // the division drops the rest.
    const auto r = result.requestUpTime + result.remaining - now;
    if (r < 61) return QStringLiteral("SOON");
    const auto fill = [](const QString& key, std::int64_t n) {
        QString text = base::Localization::text(key);
        for (const auto& mark : {QStringLiteral("%lld"), QStringLiteral("%1")})
            if (text.contains(mark)) return text.replace(mark, QString::number(n));
        return text + QLatin1Char(' ') + QString::number(n);
    };
    if (r < 3601) return fill(QStringLiteral("minutes_remaining"), r / 60);
    return fill(QStringLiteral("hours_remaining"), r / 3600);
}

} // namespace zorv::proplayer
