#pragma once
// The shared part of the configuration table managers: the map from a row key to its row, filled from a
// packet table (an int32 row count, then the rows), where a later row with a key already held replaces it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "data/DynamicPacket.h"

template <typename Key, typename Row>
class CfgMgrBase {
    static constexpr bool TextKey = std::is_same_v<Key, std::string>;
    // Lets text-keyed tables be searched with a string_view, without building a std::string per lookup.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

public:
    using KeyArg = std::conditional_t<TextKey, std::string_view, Key>;
    using Map = std::unordered_map<Key, Row, std::conditional_t<TextKey, TextHash, std::hash<Key>>,
                                   std::conditional_t<TextKey, std::equal_to<>, std::equal_to<Key>>>;

    // The map itself. Text keys compare exactly (ordinal, case-sensitive).
    const Map& Dict() const { return mDict; }

    // The row of the key, or nullptr. The pointer stays valid for the run; a later load of the same key
    // updates the row it points to.
    const Row* GetDataByID(KeyArg id) const {
        const auto it = mDict.find(id);
        return it == mDict.end() ? nullptr : &it->second;
    }

    // Moves every row of `other` in, replacing the stored row of a key already held; nothing is removed.
    void Merge(CfgMgrBase&& other) {
        for (auto& [key, row] : other.mDict) mDict.insert_or_assign(key, std::move(row));
        other.mDict.clear();
    }

protected:
    CfgMgrBase() = default;

    // Reads one table; a count of 0 or below contributes no rows.
    template <typename KeyOf>
    void DeserializeTable(DynamicPacket& packet, KeyOf keyOf) {
        const int32_t count = packet.PackReadInt32();
        for (int32_t i = 0; i < count; ++i) {
            Row row;
            row.Deserialize(packet);
            Key key = keyOf(row);
            mDict.insert_or_assign(std::move(key), std::move(row));
        }
    }

private:
    Map mDict;
};
