#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zorv::ui {

// What a card toast needs of a card. The toasts do not depend on the card model: whoever raises a
// toast maps its cards onto this.
struct ToastCard {
    Q_GADGET
    QML_VALUE_TYPE(toastCard)
    Q_PROPERTY(bool present MEMBER present)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int overall MEMBER overall)
    Q_PROPERTY(QString position MEMBER position)
    Q_PROPERTY(QString cardKind MEMBER cardKind)
    Q_PROPERTY(int nationId MEMBER nationId)
    Q_PROPERTY(int clubId MEMBER clubId)

public:
    bool present = false;
    int id = 0;
    QString name;
    int overall = 0;
    QString position;
    QString cardKind; // the card kind's raw value, for example "GOLD_RARE"
    int nationId = 0;
    int clubId = 0;

    bool operator==(const ToastCard&) const = default;
};

// An unlocked achievement as its toast shows it: the name key (looked up by the view) and its icon.
struct ToastAchievement {
    Q_GADGET
    QML_VALUE_TYPE(toastAchievement)
    Q_PROPERTY(bool present MEMBER present)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imageResId MEMBER imageResId)

public:
    bool present = false;
    QString name;
    QString imageResId;

    bool operator==(const ToastAchievement&) const = default;
};

// A completed objective: first line, icon name, second line, shown as given.
struct ToastObjectiveInfo {
    Q_GADGET
    QML_VALUE_TYPE(toastObjectiveInfo)
    Q_PROPERTY(bool present MEMBER present)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString text MEMBER text)

public:
    bool present = false;
    QString name;
    QString icon;
    QString text;

    bool operator==(const ToastObjectiveInfo&) const = default;
};

} // namespace zorv::ui
