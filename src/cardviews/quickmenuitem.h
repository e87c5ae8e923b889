/*
 * Carries the text, images and two script functions of a menu entry for QML to set and read. The
 * setters store the value and emit the one shared signal without comparing it to the old value, so
 * writing the same value notifies again.
 */
#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zorv::cardviews {

// One entry of a quick menu; the screen builds the list.
class QuickMenuItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString imageChecked READ imageChecked WRITE setImageChecked NOTIFY changed)
    Q_PROPERTY(QString imageUnchecked READ imageUnchecked WRITE setImageUnchecked NOTIFY changed)
    Q_PROPERTY(QJSValue action READ action WRITE setAction NOTIFY changed)
    Q_PROPERTY(QJSValue checkedFun READ checkedFun WRITE setCheckedFun NOTIFY changed)

public:
    explicit QuickMenuItem(QObject* parent = nullptr)
        : QObject(parent) {}

    QString text() const { return m_text; }
    void setText(const QString& v) {
        m_text = v;
        Q_EMIT changed();
    }
    QString imageChecked() const { return m_imageChecked; }
    void setImageChecked(const QString& v) {
        m_imageChecked = v;
        Q_EMIT changed();
    }
    QString imageUnchecked() const { return m_imageUnchecked; }
    void setImageUnchecked(const QString& v) {
        m_imageUnchecked = v;
        Q_EMIT changed();
    }
    QJSValue action() const { return m_action; }
    void setAction(const QJSValue& v) {
        m_action = v;
        Q_EMIT changed();
    }
    QJSValue checkedFun() const { return m_checkedFun; }
    void setCheckedFun(const QJSValue& v) {
        m_checkedFun = v;
        Q_EMIT changed();
    }

    // Calls checkedFun afresh each time and converts the result by JavaScript's truth rules; as a
    // method and not a property, it has no change signal of its own.
    Q_INVOKABLE bool isChecked() const;
    Q_INVOKABLE void run() const;

Q_SIGNALS:
    void changed();

private:
    QString m_text;
    QString m_imageChecked;
    QString m_imageUnchecked;
    // Both functions start as undefined, which is not callable, until they are set.
    QJSValue m_action;
    QJSValue m_checkedFun;
};

} // namespace zorv::cardviews
