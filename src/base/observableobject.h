#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <memory>
#include <type_traits>

namespace zorv::base {

// Screen state and shared caches that views watch announce every change through
// objectWillChange(), in addition to any per-property NOTIFY signals.
//
// Derive with the qualified name (`class Clan : public zorv::base::ObservableObject`): Qt 6.4's QML
// type registrar does not resolve a base class named relative to the current namespace, and the
// QML type would then lose its base type.
class ObservableObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void objectWillChange();
};

// An observable object held inside another one. The first read through the enclosing object
// subscribes once, so that every change of the held object is announced, synchronously, as a change
// of the enclosing object; changes before that first read are not passed on. The subscription ends
// with either object.
//
//     class Clan : public zorv::base::ObservableObject {
//         NestedObservableObject<CustomBadge> m_customBadge;
//     public:
//         CustomBadge* customBadge() { return m_customBadge.get(this); }
//     };
template <typename T> class NestedObservableObject {
    static_assert(std::is_base_of_v<ObservableObject, T>, "the held object must be an ObservableObject");

public:
    // Holds an object owned elsewhere (a process-wide cache). Should it be deleted first, Qt cuts
    // the subscription and reads give null.
    explicit NestedObservableObject(T* nested)
        : m_storage(nested) {}
    // Holds and owns the object.
    explicit NestedObservableObject(std::unique_ptr<T> nested)
        : m_owned(std::move(nested))
        , m_storage(m_owned.get()) {}

    NestedObservableObject(const NestedObservableObject&) = delete;
    NestedObservableObject& operator=(const NestedObservableObject&) = delete;
    ~NestedObservableObject() { QObject::disconnect(m_cancellable); }

    // The read through the enclosing object: subscribes on the first call only.
    T* get(ObservableObject* enclosing) {
        if (!m_cancellable && m_storage && enclosing) {
            m_cancellable = QObject::connect(m_storage, &ObservableObject::objectWillChange, enclosing,
                                             &ObservableObject::objectWillChange, Qt::DirectConnection);
        }
        return m_storage;
    }

    // Swaps the held object: the old subscription is cut and the new object subscribed at once.
    void reset(T* nested, ObservableObject* enclosing) {
        QObject::disconnect(m_cancellable);
        m_cancellable = {};
        if (m_owned.get() != nested) m_owned.reset();
        m_storage = nested;
        get(enclosing);
    }

    bool isSubscribed() const { return static_cast<bool>(m_cancellable); }

private:
    std::unique_ptr<T> m_owned;
    QPointer<T> m_storage; // null once a held object owned elsewhere is deleted
    QMetaObject::Connection m_cancellable;
};

} // namespace zorv::base
