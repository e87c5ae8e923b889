/*
 * Works out what a challenge cell shows and what a tap on it does, and compares names with the
 * search text. Nothing is stored here: progress is asked of the service on each call, and a
 * group's progress is counted from its children. Display and tap use the same count, so a cell
 * offering the reward is one whose tap claims it.
 */
#include "sbc/challengelist.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "sbc/sbcservice.h"

namespace zorv::sbc {

namespace {
QString sbcText(const char* key) {
    return base::Localization::text(QString::fromLatin1(key), QStringLiteral("LocalizableSBC"));
}
// Requires a group, as childSBCs is dereferenced. A child without a code adds nothing to the
// count.
int doneChildren(const SBCService& service, const SquadBuilderChallange& group) {
    int n = 0;
    for (const auto& child : group.childSBCs->list())
        n += child->code && service.isDone(*child->code);
    return n;
}
} // namespace

CellStatus cellStatus(const SBCService& service, const SquadBuilderChallange& c) {
    const bool done = c.code && service.isDone(*c.code);
    if (c.adReusable && done)
        return {QStringLiteral("WATCH AD TO RESTART SBC"), QStringLiteral("#d44833"), true};
    // `reusable` is tested before `done`, so a repeatable single challenge does not show as
    // completed.
    if (!c.childSBCs) {
        if (c.reusable) return {sbcText("sbc_repetable"), QStringLiteral("#878f9b")};
        if (done) return {sbcText("sbc_completed"), QStringLiteral("#24aa23")};
        return {sbcText("sbc_not_completed"), QStringLiteral("#878f9b")};
    }
    const int n = doneChildren(service, c);
    const int total = c.childSBCs->count();
    // Finishing the children does not finish the group, whose own code is done separately. With
    // three children, two done shows the numbers 2 and 3, three done offers the reward, and the
    // group's own code being done shows it as completed.
    if (n == total && !done) return {sbcText("sbc_claim_reward"), QStringLiteral("#08f35c")};
    if (n == total) return {sbcText("sbc_completed"), QStringLiteral("#24aa23")};
    return {base::Localization::format(QStringLiteral("sbc_number_completed"), {n, total},
                                       QStringLiteral("LocalizableSBC")),
            QStringLiteral("#878f9b")};
}

QString normalizedSearchText(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        // Marks are dropped before the letter test, which would turn them into blanks. "Müller-2"
        // becomes "muller 2".
        if (ch.category() == QChar::Mark_NonSpacing) continue; // the accents of decomposed letters
        out += ch.isLetterOrNumber() ? ch.toCaseFolded() : QChar(u' ');
    }
    return out.toLower();
}

bool matchesSearch(const SquadBuilderChallange& challenge, const QString& searchText) {
    if (searchText.isEmpty()) return true;
    // Both sides are folded alike. A search for "-" becomes one blank and so matches names
    // containing a blank or other separator.
    return normalizedSearchText(challenge.displayName()).contains(normalizedSearchText(searchText));
}

TapAction tapChallenge(SBCService& service, const SquadBuilderChallange& c) {
    if (!c.code) return TapAction::None;
    // Tested before the group branch, so a finished group no longer opens its children.
    if (service.isDone(*c.code)) return c.adReusable ? TapAction::ShowAdvert : TapAction::None;
    if (c.childSBCs) {
        // The claim happens within the tap, and a refused claim leads nowhere.
        if (doneChildren(service, c) == c.childSBCs->count())
            return service.claimGroupReward(*c.code) ? TapAction::ShowReward : TapAction::None;
        return TapAction::OpenChildren;
    }
    return TapAction::OpenPitch;
}

void resetAfterAdvert(SBCService& service, const SquadBuilderChallange& challenge) {
    service.resetSBC(challenge);
}

} // namespace zorv::sbc
