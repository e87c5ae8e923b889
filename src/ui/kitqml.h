#pragma once

#include "ui/appcolors.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zorv::ui {

QColor toQColor(Argb value);

// Colors.fromHex("#1c1c1c") for the views.
class ColorHelper : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Colors)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QColor fromHex(const QString& text) const;
};

// The stored-index palettes for the views: ColorsAdapter.colorAt(i, "kit").
class ColorsAdapterQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ColorsAdapter)
    QML_SINGLETON

public:
    using QObject::QObject;
    // palette: "kit" (default), "hair", "skin" or "eye".
    Q_INVOKABLE QColor colorAt(int index, const QString& palette = QStringLiteral("kit")) const;
    Q_INVOKABLE int indexOf(const QColor& color, const QString& palette = QStringLiteral("kit")) const;
    Q_INVOKABLE int count(const QString& palette = QStringLiteral("kit")) const;
};

// The app-wide colour constants: AppColors.appWhite, AppColors.sheetBackground, ...
class AppColorsQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppColors)
    QML_SINGLETON
#define ZORV_QML_COLOR(name, hex) Q_PROPERTY(QColor name READ name CONSTANT)
    ZORV_APP_COLORS(ZORV_QML_COLOR)
#undef ZORV_QML_COLOR

public:
    using QObject::QObject;
#define ZORV_QML_COLOR_GETTER(name, hex)                                                                     \
    QColor name() const {                                                                                    \
        return toQColor(AppColors::name());                                                                  \
    }
    ZORV_APP_COLORS(ZORV_QML_COLOR_GETTER)
#undef ZORV_QML_COLOR_GETTER
};

// The house typefaces, mapped once onto the condensed faces installed on the machine.
class Fonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)
    Q_PROPERTY(QString symbolFamily READ symbolFamily CONSTANT)

public:
    explicit Fonts(QObject* parent = nullptr);

    static QString family();
    // The face the small marks and icons drawn as characters use (arrows, stars, gender signs): the
    // condensed faces have none of them, and a fallback chosen by the machine may lack some.
    static QString symbolFamily();
    // Registers the condensed faces with the application when the system does not list them.
    static void ensureLoaded();

    Q_INVOKABLE QFont dinRegular(qreal size) const; // "DINPro-CondensedMedium"
    Q_INVOKABLE QFont dinBold(qreal size) const;    // "DINPro-CondensedBold"
    Q_INVOKABLE QFont dinItalic(qreal size) const;  // "DINPro-CondensedBoldItalic"
    Q_INVOKABLE QFont cardFont(qreal size) const;   // "MyFontRegular", bold
    Q_INVOKABLE QFont cardFontBold(qreal size) const;
    // By the house face's own name ("DINPro-CondensedBold", "MyFontRegular", ...); an unknown name
    // gets the medium face.
    Q_INVOKABLE QFont named(const QString& houseName, qreal size) const;
};

// The kit's arithmetic for the views, from the tested rules.
class KitRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // {cols, rows, cellWidth, cellHeight, rowWidth}
    Q_INVOKABLE QVariantMap gridLayout(int itemCount, int cols, bool zoomed, double width, double colsPadding,
                                       double ratio) const;
    Q_INVOKABLE int itemsInRow(int row, int itemCount, int cols, bool zoomed) const;
    Q_INVOKABLE double progressFraction(double value, double maxValue) const;
    // {letter, color}
    Q_INVOKABLE QVariantMap formBadge(int code) const;
    Q_INVOKABLE int nextSpinnerFrame(int index, int amount) const;
    // -1 when there is no neighbour.
    Q_INVOKABLE int pageBefore(int index, int count, bool wrap) const;
    Q_INVOKABLE int pageAfter(int index, int count, bool wrap) const;
    Q_INVOKABLE int clampPage(int index, int count) const;
    // type: "toast", "floater", "default"; position: "top", "bottom".
    Q_INVOKABLE double popupShownTop(const QString& type, const QString& position, double screenHeight,
                                     double sheetHeight, double bottomInset, double verticalPadding) const;
    Q_INVOKABLE double popupHiddenTop(const QString& position, double screenHeight, double sheetHeight,
                                      bool measured) const;
};

} // namespace zorv::ui
