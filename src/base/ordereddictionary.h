#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zorv::base {

// A map that walks its entries in the order their keys were first inserted. Every key of the map
// is in the key list exactly once: a new key is appended, a replaced value keeps its key's place,
// a removed key leaves the list.
template <typename K, typename V, typename Hash = std::hash<K>> class OrderedDictionary {
public:
    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<std::pair<K, V>> entries) {
        for (const auto& [key, value] : entries)
            set(key, value);
    }

    // Adds the pair, or replaces the value of a present key in place.
    void set(const K& key, V value) {
        auto it = m_dictionary.find(key);
        if (it != m_dictionary.end()) {
            it->second = std::move(value);
            return;
        }
        m_dictionary.emplace(key, std::move(value));
        m_keys.push_back(key);
    }

    // Removes the key and its value; false when it was absent.
    bool remove(const K& key) {
        if (m_dictionary.erase(key) == 0) return false;
        m_keys.erase(std::find(m_keys.begin(), m_keys.end(), key));
        return true;
    }

    void clear() {
        m_dictionary.clear();
        m_keys.clear();
    }

    bool contains(const K& key) const { return m_dictionary.find(key) != m_dictionary.end(); }
    std::optional<V> value(const K& key) const {
        auto it = m_dictionary.find(key);
        if (it == m_dictionary.end()) return std::nullopt;
        return it->second;
    }
    // A pointer to the stored value, or null; valid until the next change.
    const V* find(const K& key) const {
        auto it = m_dictionary.find(key);
        return it == m_dictionary.end() ? nullptr : &it->second;
    }
    V* find(const K& key) {
        auto it = m_dictionary.find(key);
        return it == m_dictionary.end() ? nullptr : &it->second;
    }

    std::size_t size() const { return m_keys.size(); }
    bool isEmpty() const { return m_keys.empty(); }
    const std::vector<K>& keys() const { return m_keys; }

    // Walks (key, value) pairs in key order.
    class const_iterator {
    public:
        using value_type = std::pair<const K&, const V&>;
        using difference_type = std::ptrdiff_t;

        const_iterator(const OrderedDictionary* owner, std::size_t index)
            : m_owner(owner)
            , m_index(index) {}
        value_type operator*() const {
            const K& key = m_owner->m_keys[m_index];
            return {key, m_owner->m_dictionary.at(key)};
        }
        const_iterator& operator++() {
            ++m_index;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }
        bool operator!=(const const_iterator& other) const { return m_index != other.m_index; }

    private:
        const OrderedDictionary* m_owner;
        std::size_t m_index;
    };

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_keys.size()}; }

    friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) {
        return a.m_keys == b.m_keys && a.m_dictionary == b.m_dictionary;
    }

private:
    std::unordered_map<K, V, Hash> m_dictionary;
    std::vector<K> m_keys;
};

} // namespace zorv::base
