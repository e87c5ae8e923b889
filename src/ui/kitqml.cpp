/*
 * Lets QML views use the palettes, fonts and layout rules of the C++ side. The methods mostly
 * translate: strings become palettes and enums, structs become maps, and a missing neighbour
 * becomes -1, while the calculation stays in ColorsAdapter, GridLayout, PagerLogic and
 * PopupPlacement. Fonts differs in that it changes application-wide state, which ensureLoaded()
 * sets up.
 */
#include "ui/kitqml.h"

#include "ui/colorsadapter.h"
#include "ui/kitlayout.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtDebug>

#include <algorithm>
#include <mutex>

namespace zorv::ui {
namespace {

// Any other name, not only "kit", selects the kit palette.
ColorsAdapter::Palette paletteNamed(const QString& name) {
    if (name == u"hair") return ColorsAdapter::hairPalette();
    if (name == u"skin") return ColorsAdapter::skinPalette();
    if (name == u"eye") return ColorsAdapter::eyePalette();
    return ColorsAdapter::kitPalette();
}

// QFont does not accept a pixel size of 0 or less, so a size of 0.3, which rounds to 0, is raised
// to 1; 12.6 becomes 13.
QFont makeFont(qreal size, QFont::Weight weight, bool italic) {
    QFont f(Fonts::family());
    // Sizes are in the screen's points, as the layout is: one point per logical pixel.
    f.setPixelSize(std::max(1, qRound(size)));
    f.setWeight(weight);
    f.setItalic(italic);
    return f;
}

} // namespace

QColor toQColor(Argb value) {
    // fromRgba() keeps the alpha byte; the QColor constructor that takes a QRgb would make the
    // colour opaque.
    return QColor::fromRgba(value);
}

QColor ColorHelper::fromHex(const QString& text) const {
    return toQColor(Color::fromHex(text));
}

QColor ColorsAdapterQml::colorAt(int index, const QString& palette) const {
    return toQColor(Argb(ColorsAdapter::colorAt(index, paletteNamed(palette))));
}

int ColorsAdapterQml::indexOf(const QColor& color, const QString& palette) const {
    return ColorsAdapter::indexOf(color.rgba(), paletteNamed(palette));
}

int ColorsAdapterQml::count(const QString& palette) const {
    return int(paletteNamed(palette).size());
}

Fonts::Fonts(QObject* parent)
    : QObject(parent) {
    ensureLoaded();
}

QString Fonts::family() {
    // Must be the family name the font files themselves declare: ensureLoaded() looks for it among
    // the installed families and makeFont() asks for it.
    return QStringLiteral("Roboto Condensed");
}

QString Fonts::symbolFamily() {
    return QStringLiteral("DejaVu Sans");
}

// Only the search for font files is limited to one run. The substitutions and the default font are
// compared on each call and set where they differ, so a later call also restores a default font
// that was replaced in between.
void Fonts::ensureLoaded() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (QFontDatabase::families().contains(family())) return;
        const QDir dir(QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted"));
        const QStringList files = dir.entryList({QStringLiteral("RobotoCondensed-*.ttf")}, QDir::Files);
        for (const QString& file : files)
            QFontDatabase::addApplicationFont(dir.filePath(file));
        if (files.isEmpty()) qWarning("Fonts: the condensed faces are not installed; using the default face");
    });
    // Views that name a house face by its own name get the installed condensed face.
    for (const char* house :
         {"DINPro-CondensedMedium", "DINPro-CondensedBold", "DINPro-CondensedBoldItalic", "MyFontRegular"})
        if (QFont::substitute(QString::fromLatin1(house)) != family())
            QFont::insertSubstitution(QString::fromLatin1(house), family());
    // Text that names no face (a size only, a plain control) gets the house face, not the system's.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::font().family() != family()) {
        // Starts from the current default so that its size and weight survive the change of
        // family.
        QFont font = QGuiApplication::font();
        font.setFamily(family());
        QGuiApplication::setFont(font);
    }
}

QFont Fonts::dinRegular(qreal size) const {
    return makeFont(size, QFont::Medium, false);
}
QFont Fonts::dinBold(qreal size) const {
    return makeFont(size, QFont::Bold, false);
}
QFont Fonts::dinItalic(qreal size) const {
    return makeFont(size, QFont::Bold, true);
}
QFont Fonts::cardFont(qreal size) const {
    return makeFont(size, QFont::Bold, false);
}
QFont Fonts::cardFontBold(qreal size) const {
    return makeFont(size, QFont::Bold, false);
}

QFont Fonts::named(const QString& houseName, qreal size) const {
    if (houseName == u"DINPro-CondensedBold") return dinBold(size);
    if (houseName == u"DINPro-CondensedBoldItalic") return dinItalic(size);
    if (houseName == u"MyFontRegular") return cardFont(size);
    return dinRegular(size);
}

QVariantMap KitRules::gridLayout(int itemCount, int cols, bool zoomed, double width, double colsPadding,
                                 double ratio) const {
    const GridLayout g = GridLayout::compute(itemCount, cols, zoomed, width, colsPadding, ratio);
    // The views read these keys by name; a key renamed here alone would be undefined in QML, with
    // no error at build time.
    return {{QStringLiteral("cols"), g.cols},
            {QStringLiteral("rows"), g.rows},
            {QStringLiteral("cellWidth"), g.cellWidth},
            {QStringLiteral("cellHeight"), g.cellHeight},
            {QStringLiteral("rowWidth"), g.rowWidth()}};
}

int KitRules::itemsInRow(int row, int itemCount, int cols, bool zoomed) const {
    // Width, padding and ratio only shape the cells, so placeholders do here. The columns and zoom
    // must match those given to gridLayout(): 7 items in 3 columns, zoomed to 4, make 2 rows, with
    // 3 items in row 1.
    return GridLayout::compute(itemCount, cols, zoomed, 0, 0, 1).itemsInRow(row, itemCount);
}

double KitRules::progressFraction(double value, double maxValue) const {
    // The qualified name is needed: inside the class the bare name finds this method, which would
    // call itself without end. Both values are first cut to whole numbers, so 2.9 of 4 gives 0.5.
    return zorv::ui::progressFraction((long long)value, (long long)maxValue);
}

QVariantMap KitRules::formBadge(int code) const {
    const FormBadge b = zorv::ui::formBadge(code);
    return {{QStringLiteral("letter"), b.letter},
            {QStringLiteral("color"), toQColor(Color::fromHex(b.colorHex))}};
}

int KitRules::nextSpinnerFrame(int index, int amount) const {
    return int(zorv::ui::nextSpinnerFrame(index, amount));
}

int KitRules::pageBefore(int index, int count, bool wrap) const {
    return PagerLogic::before(index, count, wrap).value_or(-1);
}

int KitRules::pageAfter(int index, int count, bool wrap) const {
    return PagerLogic::after(index, count, wrap).value_or(-1);
}

int KitRules::clampPage(int index, int count) const {
    return PagerLogic::clampIndex(index, count);
}

double KitRules::popupShownTop(const QString& type, const QString& position, double screenHeight,
                               double sheetHeight, double bottomInset, double verticalPadding) const {
    // Unknown text is not an error: an unrecognised type is centred like the default, and any
    // position but "top" counts as bottom.
    const PopupType t = type == u"toast"     ? PopupType::Toast
                        : type == u"floater" ? PopupType::Floater
                                             : PopupType::Default;
    const PopupPosition p = position == u"top" ? PopupPosition::Top : PopupPosition::Bottom;
    return PopupPlacement::shownTop(t, p, screenHeight, sheetHeight, bottomInset, verticalPadding);
}

double KitRules::popupHiddenTop(const QString& position, double screenHeight, double sheetHeight,
                                bool measured) const {
    // Must read the position as popupShownTop() does, or a sheet would wait beyond one edge and
    // stand at the other.
    const PopupPosition p = position == u"top" ? PopupPosition::Top : PopupPosition::Bottom;
    return PopupPlacement::hiddenTop(p, screenHeight, sheetHeight, measured);
}

} // namespace zorv::ui
