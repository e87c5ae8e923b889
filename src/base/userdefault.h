#pragma once

#include "base/userdefaults.h"

#include <QString>

#include <type_traits>
#include <utility>
#include <variant>

namespace zorv::base {

namespace detail {
template <typename T, typename Variant> struct IsAlternative;
template <typename T, typename... Ts>
struct IsAlternative<T, std::variant<Ts...>> : std::disjunction<std::is_same<T, Ts>...> {};
} // namespace detail

// One property of a feature's state store, backed by one key of the user defaults. Reads look the
// key up at the time of the read (nothing is cached, so another writer is seen at once); writes
// store at once. A key that is absent or holds another type reads as the default.
//
// T is one of the stored types: qint64, bool, double, QString, QStringList, UserDefaults::IntList,
// QByteArray.
template <typename T> class UserDefault {
    static_assert(detail::IsAlternative<T, UserDefaults::Value>::value,
                  "UserDefault<T>: T must be a type the user defaults store");

public:
    // With no store, every access goes to the standard store of that moment.
    UserDefault(QString key, T defaultValue, UserDefaults* store = nullptr)
        : m_key(std::move(key))
        , m_defaultValue(std::move(defaultValue))
        , m_store(store) {}

    const QString& key() const { return m_key; }
    const T& defaultValue() const { return m_defaultValue; }

    T value() const { return store().template get<T>(m_key).value_or(m_defaultValue); }
    void setValue(T value) { store().set(m_key, UserDefaults::Value{std::move(value)}); }

    operator T() const { return value(); }
    UserDefault& operator=(T value) {
        setValue(std::move(value));
        return *this;
    }

private:
    UserDefaults& store() const { return m_store ? *m_store : UserDefaults::standard(); }

    QString m_key;
    T m_defaultValue;
    UserDefaults* m_store;
};

} // namespace zorv::base
