#pragma once

#include "customization/kiteditor.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::customization {

// The kit creator's state: the kit being edited (as its two words, which the drawing takes), the
// colours the swatches show, and the colour dialog's flag and target. Set `kitId` (0: a new kit)
// once after building; every operation saves at once.
class CustomKitObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 kitId READ kitId WRITE setKitId NOTIFY kitChanged)
    Q_PROPERTY(qint64 data1 READ data1 NOTIFY kitChanged)
    Q_PROPERTY(qint64 data2 READ data2 NOTIFY kitChanged)
    Q_PROPERTY(qint64 mainColor READ mainColor NOTIFY kitChanged)
    Q_PROPERTY(qint64 primaryCollarColor READ primaryCollarColor NOTIFY kitChanged)
    Q_PROPERTY(qint64 secondaryCollarColor READ secondaryCollarColor NOTIFY kitChanged)
    Q_PROPERTY(QVariantList patternColors READ patternColors NOTIFY kitChanged)
    Q_PROPERTY(
        bool showColorDailog READ showColorDailog WRITE setShowColorDailog NOTIFY showColorDailogChanged)

public:
    explicit CustomKitObservableObject(QObject* parent = nullptr);
    // The in-memory form for an owner's kit (a clan's): nothing is ever written.
    CustomKitObservableObject(ui::CustomKit& owned, QObject* parent = nullptr);

    qint64 kitId() const;
    void setKitId(qint64 id);
    qint64 data1() const;
    qint64 data2() const;
    qint64 mainColor() const { return qint64(m_editor->mainColor()); }
    qint64 primaryCollarColor() const { return qint64(m_editor->primaryCollarColor()); }
    qint64 secondaryCollarColor() const { return qint64(m_editor->secondaryCollarColor()); }
    QVariantList patternColors() const;
    bool showColorDailog() const { return m_showColorDialog; }
    void setShowColorDailog(bool value);
    const KitEditor& editor() const { return *m_editor; }

    // The catalogue parts of a tab: 0..2 the pattern layers, 3 collars, 4 sponsors.
    Q_INVOKABLE QStringList partNames(int tab) const;
    // Puts a catalogue part on the kit in the colours its swatches show.
    Q_INVOKABLE void choosePart(const QString& name);
    Q_INVOKABLE void resetToDefault();
    // The dialog cycle: a swatch arms the target ("main", "collar1", "collar2", "pattern0".."pattern2")
    // and shows the dialog; the dialog's colour goes to the last armed target.
    Q_INVOKABLE void armColor(const QString& target);
    Q_INVOKABLE void chooseColor(const QColor& color);

Q_SIGNALS:
    void kitChanged();
    void showColorDailogChanged();

private:
    MyKitsDao m_dao;
    std::unique_ptr<KitEditor> m_editor;
    QString m_target;
    bool m_showColorDialog = false;
};

// The kit list's store access: the kits newest first, deleting and choosing the club kit.
class CustomKitList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList kits READ kits NOTIFY kitsChanged)

public:
    using QObject::QObject;
    QVariantList kits() const { return m_kits; }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void deleteKit(qint64 id);
    // True when the kit became the club kit, false when it already was.
    Q_INVOKABLE bool setAsClubKit(qint64 id);

Q_SIGNALS:
    void kitsChanged();

private:
    QVariantList m_kits;
};

} // namespace zorv::customization
