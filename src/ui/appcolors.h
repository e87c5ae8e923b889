/*
 * Declares the app's named colours from a single list, ZORV_APP_COLORS, which applies the macro it
 * is given to every pair of name and hex text. AppColors expands it here into one static accessor
 * per name, and the source file expands it again into the lookup table and the accessor bodies, so
 * a colour is added by adding one line to the list. Six digits give an opaque colour, eight put
 * the alpha first, and a leading = takes over the value of another constant.
 */
#pragma once

#include "ui/colorhex.h"

#include <QString>

#include <vector>

namespace zorv::ui {

// The app-wide colour constants, each built once from its hex text on first use (a function-local
// static, so the first read may come from any thread). Six of them repeat an earlier constant.
#define ZORV_APP_COLORS(X)                                                                                   \
    X(greenNeon, "#08f35c")                                                                                  \
    X(blueLink, "#108ffa")                                                                                   \
    X(blackTranslucent, "#90000000")                                                                         \
    X(appWhite, "#ffffff")                                                                                   \
    X(darkSlate, "252531")                                                                                   \
    X(pillPressed, "#878f9b")                                                                                \
    X(sheetBackground, "#1c1c1c")                                                                            \
    X(glassTop, "#7ea4a4a4")                                                                                 \
    X(glassBottom, "#7eebebeb")                                                                              \
    X(creamTranslucent, "#90f3e9d9")                                                                         \
    X(appGrey, "#aaaaaa")                                                                                    \
    X(darkPanel, "#1e2228")                                                                                  \
    X(appGreen, "#24aa23")                                                                                   \
    X(appRed, "#d44833")                                                                                     \
    X(whiteTextColor, "#ffffff")                                                                             \
    X(dialogWhite, "#ffffff")                                                                                \
    X(greyText, "#868c95")                                                                                   \
    X(darkGreyPanel, "#3b3a42")                                                                              \
    X(shadowTranslucent, "#90000000")                                                                        \
    X(lossRed, "d44833")                                                                                     \
    X(nearBlackPanel, "#f0141b1e")                                                                           \
    X(silverTranslucent, "#90b1b8c0")                                                                        \
    X(greyTranslucent, "#90aaaaaa")                                                                          \
    X(pressedLabel, "#283754")                                                                               \
    X(appBackground, "#0b171c")                                                                              \
    X(rowBackground, "#242b30")                                                                              \
    X(rowBackgroundDark, "#1c2326")                                                                          \
    X(navyBackground, "#181d2a")                                                                             \
    X(toastBarBackground, "#1c1c1c")                                                                         \
    X(pillFill, "#393946")                                                                                   \
    X(pillFillLight, "#464654")                                                                              \
    X(appBlack, "#000000")                                                                                   \
    X(rimBlack, "#000000")                                                                                   \
    X(listPressedLabel, "=pressedLabel")                                                                     \
    X(titleWhite, "=appWhite")                                                                               \
    X(tileGlass, "=glassTop")                                                                                \
    X(hairlineBlack, "=appBlack")                                                                            \
    X(buttonFill, "#393946")                                                                                 \
    X(accentBlue, "=blueLink")                                                                               \
    X(accentGreen, "=greenNeon")

// Equal values are not always tied together. accentBlue follows blueLink because its text is
// =blueLink, while pillFill and buttonFill both spell out #393946 and can be changed apart. The #
// itself is optional, since Color::fromHex trims it: darkSlate's 252531 becomes 0xFF252531, and
// blackTranslucent's #90000000 keeps alpha 0x90, which is 144 of 255.
struct AppColors {
// The hex text goes unused in this expansion, but the macro must still take two parameters to
// match the pairs in the list.
#define ZORV_DECLARE_COLOR(name, hex) static Argb name();
    // A name in the list must be a valid C++ identifier, must not repeat, and must not be all,
    // which this struct declares itself.
    ZORV_APP_COLORS(ZORV_DECLARE_COLOR)
#undef ZORV_DECLARE_COLOR

    struct Entry {
        // Points to a string literal made from the constant's identifier, so it stays valid for
        // the whole run and is not to be freed.
        const char* name;
        // Aliases are already resolved here. Several names share a value, such as appWhite and
        // dialogWhite with 0xFFFFFFFF, so a value does not lead back to one name.
        Argb value;
    };
    // Every constant in declaration order (for views that look a colour up by name, and for tests).
    static const std::vector<Entry>& all();
};

} // namespace zorv::ui
