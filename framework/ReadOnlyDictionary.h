#pragma once
// A read-only view of a map: the reading operations forward to the wrapped map; every changing operation
// is refused with a logged error and returns false. Made over a named map it is a view of that map (which
// must outlive it); made from a temporary it keeps the map itself; made over a shared map it shares it.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "common/GameConst.h"

template <typename TKey, typename TValue, typename Map = std::map<TKey, TValue>>
class ReadOnlyDictionary {
public:
    using value_type = typename Map::value_type;
    using const_iterator = typename Map::const_iterator;

    explicit ReadOnlyDictionary(const Map& dictionary) : mDictionary(&dictionary) {}
    explicit ReadOnlyDictionary(Map&& dictionary)
        : mShared(std::make_shared<const Map>(std::move(dictionary))), mDictionary(mShared.get()) {}
    explicit ReadOnlyDictionary(std::shared_ptr<const Map> dictionary)
        : mShared(std::move(dictionary)), mDictionary(mShared ? mShared.get() : &Empty()) {}
    ReadOnlyDictionary(const Map&&) = delete;

    size_t Count() const { return mDictionary->size(); }
    bool IsReadOnly() const { return true; }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& [k, v] : *mDictionary) keys.push_back(k);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& [k, v] : *mDictionary) values.push_back(v);
        return values;
    }
    // The value of `key`; a missing key is logged and gives a default value.
    const TValue& operator[](const TKey& key) const {
        auto it = mDictionary->find(key);
        if (it != mDictionary->end()) return it->second;
        engine::Log::Error(GameConst::ReadOnlyKeyMissingText);
        static const TValue kDefault{};
        return kDefault;
    }
    bool ContainsKey(const TKey& key) const { return mDictionary->find(key) != mDictionary->end(); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = mDictionary->find(key);
        if (it == mDictionary->end()) return false;
        value = it->second;
        return true;
    }
    bool Contains(const std::pair<TKey, TValue>& item) const {
        auto it = mDictionary->find(item.first);
        return it != mDictionary->end() && it->second == item.second;
    }
    // Writes the entries, in map order, into `array` from `arrayIndex` on; false (logged) when they
    // don't fit.
    bool CopyTo(std::vector<std::pair<TKey, TValue>>& array, size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < mDictionary->size()) {
            engine::Log::Error(GameConst::ReadOnlyCopyToText);
            return false;
        }
        for (const auto& [k, v] : *mDictionary) array[arrayIndex++] = {k, v};
        return true;
    }
    const_iterator begin() const { return mDictionary->begin(); }
    const_iterator end() const { return mDictionary->end(); }

    // Changes are not supported.
    bool Add(const TKey&, const TValue&) { return Refuse(); }
    bool Add(const std::pair<TKey, TValue>&) { return Refuse(); }
    bool Remove(const TKey&) { return Refuse(); }
    bool Remove(const std::pair<TKey, TValue>&) { return Refuse(); }
    bool Clear() { return Refuse(); }
    bool Set(const TKey&, const TValue&) { return Refuse(); }

private:
    static bool Refuse() {
        engine::Log::Error(GameConst::ReadOnlyDictionaryText);
        return false;
    }
    static const Map& Empty() {
        static const Map kEmpty;
        return kEmpty;
    }

    // Keeps a map made from a temporary or shared by its owner; empty for a view of a named map.
    std::shared_ptr<const Map> mShared;
    const Map* mDictionary;
};
