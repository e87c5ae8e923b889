/*
 * Turns the colour list of the header into a lookup table and one accessor per constant. An
 * accessor's first call runs build(), which finds its hex text by name and parses it, or follows
 * an alias to the other accessor.
 */
#include "ui/appcolors.h"

#include <cstring>

namespace zorv::ui {
namespace {

struct Def {
    const char* name;
    const char* hex; // "=other" repeats the constant named other
    Argb (*get)();
};

const Def* findDef(const char* name);

Argb build(const char* name) {
    const Def* def = findDef(name);
    // An alias may point to another alias, but a circle would re-enter a static that is still
    // being initialised.
    if (def->hex[0] == '=') return findDef(def->hex + 1)->get(); // the other constant is built first
    return Color::fromHex(QString::fromLatin1(def->hex));
}

#define ZORV_DEF(name, hex) {#name, hex, &AppColors::name},
// The stringised name matches the text that build() receives from the accessor.
const Def kDefs[] = {ZORV_APP_COLORS(ZORV_DEF)};
#undef ZORV_DEF

const Def* findDef(const char* name) {
    for (const Def& d : kDefs)
        if (std::strcmp(d.name, name) == 0) return &d;
    return &kDefs[0]; // unreachable: every alias names a constant of the table
}

} // namespace

#define ZORV_DEFINE_COLOR(name, hex)                                                                         \
    Argb AppColors::name() {                                                                                 \
        static const Argb value = build(#name);                                                              \
        return value;                                                                                        \
    }
ZORV_APP_COLORS(ZORV_DEFINE_COLOR)
#undef ZORV_DEFINE_COLOR

const std::vector<AppColors::Entry>& AppColors::all() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> v;
        // Reading through get() resolves aliases, so the entries hold final values.
        for (const Def& d : kDefs)
            v.push_back({d.name, d.get()});
        return v;
    }();
    return entries;
}

} // namespace zorv::ui
