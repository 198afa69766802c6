#pragma once
// Collections in a DynamicPacket: arrays, lists, sets, dictionaries and sorted dictionaries of numbers,
// texts and records (IDynamicData). A collection is a uint32 count followed by its elements (a dictionary
// entry is its key then its value), with no other framing. Readers take the count as a signed 32-bit
// number: below 1 gives an empty list, set or dictionary, while an array reader fails on a negative count.
// Every count is checked against the bytes a memory packet has left before anything is allocated (a
// stream reserves at most one chunk), so a corrupt count fails where the data ends instead of reserving
// what the data can't hold.
// Failures throw PacketError, as the packet's own operations do.
//
// Containers: arrays and lists are std::vector, sets std::set, dictionaries std::unordered_map and
// sorted dictionaries std::map. Arrays and lists share std::vector, so PackRead(packet, vector) is the
// list reader (empties the list first); a counted array is read with its returning reader (PackReadInts,
// ...) or with a fixed count (PackRead(packet, vector, count)).
//
// Text forms: writers write texts in the uint16-length UTF-16 form (the 7-bit-length UTF-8 form as the
// values of uint8- and int8-keyed dictionaries and as the keys of record dictionaries); readers read the
// int32-length UTF-8 form unless their comment says otherwise. Several writers therefore write packets
// that their readers do not read back (texts, text lists and arrays, text-to-text, int8-to-text and
// uint32-to-text dictionaries); that is the codec's wire form and stays so.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/DynamicPacket.h"
#include "data/IDynamicData.h"

template <typename T>
concept PacketNumber = std::is_arithmetic_v<T>;
template <typename T>
concept PacketRecord = std::is_base_of_v<IDynamicData, T> && std::default_initializable<T>;

// Set order: numbers by value, with every NaN one element placed after the others.
template <typename T>
struct PacketSetLess {
    bool operator()(const T& a, const T& b) const {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a)) return false;
            if (std::isnan(b)) return true;
        }
        return a < b;
    }
};

// Element forms of the collections and their codecs: value type, reader, writer and the fewest bytes an
// element takes on the wire.
namespace packetform {

struct Utf16Text {};     // uint16 byte count, then UTF-16LE
struct Utf8Text {};      // int32 byte count, then UTF-8
struct SevenBitText {};  // byte count in 7-bit groups, then UTF-8
struct Strings {};       // a text array as PackReadStrings reads it
template <typename T>
struct Record {};

template <typename E>
struct Codec {
    static_assert(PacketNumber<E>);
    using Value = E;
    static constexpr size_t MinBytes = sizeof(E);
    static Value Read(DynamicPacket& p) {
        Value v{};
        p.PackRead(v);
        return v;
    }
    static void Write(DynamicPacket& p, Value v) { p.PackWrite(v); }
};

template <>
struct Codec<Utf16Text> {
    using Value = std::string;
    static constexpr size_t MinBytes = 2;
    static void Write(DynamicPacket& p, const std::string& v) {
        p.PackWrite(std::optional<std::string_view>(v));
    }
};

template <>
struct Codec<Utf8Text> {
    using Value = std::string;
    static constexpr size_t MinBytes = 4;
    static Value Read(DynamicPacket& p) { return p.PackReadString(); }
};

template <>
struct Codec<SevenBitText> {
    using Value = std::string;
    static constexpr size_t MinBytes = 1;
    static Value Read(DynamicPacket& p) { return p.PackRead7BitString(); }
    static void Write(DynamicPacket& p, const std::string& v) { p.PackWrite7BitString(v); }
};

template <>
struct Codec<Strings> {
    using Value = std::vector<std::string>;
    static constexpr size_t MinBytes = 4;
    static Value Read(DynamicPacket& p);
};

template <typename T>
struct Codec<Record<T>> {
    using Value = T;
    // A record may take no bytes at all, so a record count reserves nothing.
    static constexpr size_t MinBytes = 0;
    static Value Read(DynamicPacket& p) {
        T data;
        data.Deserialize(p);
        return data;
    }
    static void Write(DynamicPacket& p, const T& v) { v.Serialize(p); }
};

}  // namespace packetform

class DynamicPacketCollections {
public:
    template <typename T>
    using Set = std::set<T, PacketSetLess<T>>;
    template <typename K, typename V>
    using Diction = std::unordered_map<K, V>;
    template <typename K, typename V>
    using SortedDiction = std::map<K, V>;

    // Element forms and their codecs.
    using Utf16Text = packetform::Utf16Text;
    using Utf8Text = packetform::Utf8Text;
    using SevenBitText = packetform::SevenBitText;
    using Strings = packetform::Strings;
    template <typename T>
    using Record = packetform::Record<T>;
    template <typename E>
    using Codec = packetform::Codec<E>;

    // ---- arrays of numbers and texts ----
    // Counted readers: uint32 count (negative: invalid size), then the elements.
    static std::vector<int8_t> PackReadSBytes(DynamicPacket& p) { return ReadArray<int8_t>(p); }
    static std::vector<int16_t> PackReadShorts(DynamicPacket& p) { return ReadArray<int16_t>(p); }
    static std::vector<int16_t> PackReadInt16s(DynamicPacket& p) { return ReadArray<int16_t>(p); }
    static std::vector<uint16_t> PackReadUShorts(DynamicPacket& p) { return ReadArray<uint16_t>(p); }
    static std::vector<int32_t> PackReadInts(DynamicPacket& p) { return ReadArray<int32_t>(p); }
    static std::vector<int32_t> PackReadInt32s(DynamicPacket& p) { return ReadArray<int32_t>(p); }
    static std::vector<uint32_t> PackReadUInts(DynamicPacket& p) { return ReadArray<uint32_t>(p); }
    static std::vector<uint32_t> PackReadUInt32s(DynamicPacket& p) { return ReadArray<uint32_t>(p); }
    static std::vector<int64_t> PackReadLongs(DynamicPacket& p) { return ReadArray<int64_t>(p); }
    static std::vector<uint64_t> PackReadULongs(DynamicPacket& p) { return ReadArray<uint64_t>(p); }
    static std::vector<float> PackReadFloats(DynamicPacket& p) { return ReadArray<float>(p); }
    static std::vector<std::string> PackReadStrings(DynamicPacket& p) { return ReadArray<Utf8Text>(p); }
    // Fixed-count readers: exactly `count` elements, no count on the wire.
    static std::vector<int8_t> PackReadSBytes(DynamicPacket& p, int32_t count) {
        return ReadArray<int8_t>(p, count);
    }
    static std::vector<int16_t> PackReadShorts(DynamicPacket& p, int32_t count) {
        return ReadArray<int16_t>(p, count);
    }
    static std::vector<uint16_t> PackReadUShorts(DynamicPacket& p, int32_t count) {
        return ReadArray<uint16_t>(p, count);
    }
    static std::vector<int32_t> PackReadInts(DynamicPacket& p, int32_t count) {
        return ReadArray<int32_t>(p, count);
    }
    static std::vector<uint32_t> PackReadUInts(DynamicPacket& p, int32_t count) {
        return ReadArray<uint32_t>(p, count);
    }
    static std::vector<int64_t> PackReadLongs(DynamicPacket& p, int32_t count) {
        return ReadArray<int64_t>(p, count);
    }
    static std::vector<uint64_t> PackReadULongs(DynamicPacket& p, int32_t count) {
        return ReadArray<uint64_t>(p, count);
    }
    static std::vector<std::string> PackReadStrings(DynamicPacket& p, int32_t count) {
        return ReadArray<Utf8Text>(p, count);
    }
    template <PacketNumber T>
    static void PackRead(DynamicPacket& p, std::vector<T>& array, int32_t count) {
        array = ReadArray<T>(p, count);
    }
    static void PackRead(DynamicPacket& p, std::vector<std::string>& strings, int32_t count) {
        strings = ReadArray<Utf8Text>(p, count);
    }
    // Fixed-count writer: the first min(size, count) elements, then zeros of the element's width up to
    // `count`; a count of 0 or less writes nothing.
    template <PacketNumber T>
    static void PackWrite(DynamicPacket& p, std::span<const T> array, int32_t count) {
        if (count <= 0) return;
        const size_t n = std::min(array.size(), static_cast<size_t>(count));
        for (size_t i = 0; i < n; ++i) p.PackWrite(array[i]);
        for (size_t i = n; i < static_cast<size_t>(count); ++i) p.PackWrite(T{});
    }

    // ---- counted writers of arrays and lists: uint32 count, then each element ----
    template <PacketNumber T>
    static void PackWrite(DynamicPacket& p, const std::vector<T>& items) {
        WriteCounted<T>(p, items);
    }
    static void PackWrite(DynamicPacket& p, const std::vector<std::string>& items) {
        WriteCounted<Utf16Text>(p, items);
    }

    // ---- lists ----
    static std::vector<uint8_t> PackReadListByte(DynamicPacket& p) { return ReadList<uint8_t>(p); }
    static std::vector<int8_t> PackReadListSByte(DynamicPacket& p) { return ReadList<int8_t>(p); }
    static std::vector<uint16_t> PackReadListUInt16(DynamicPacket& p) { return ReadList<uint16_t>(p); }
    static std::vector<int32_t> PackReadListInt32(DynamicPacket& p) { return ReadList<int32_t>(p); }
    static std::vector<uint32_t> PackReadListUInt32(DynamicPacket& p) { return ReadList<uint32_t>(p); }
    static std::vector<uint64_t> PackReadListUInt64(DynamicPacket& p) { return ReadList<uint64_t>(p); }
    static std::vector<float> PackReadListFloat(DynamicPacket& p) { return ReadList<float>(p); }
    static std::vector<std::string> PackReadListString(DynamicPacket& p) { return ReadList<Utf8Text>(p); }
    // Filling readers: empty the list first; the elements read before a failure stay.
    template <PacketNumber T>
    requires(std::same_as<T, uint8_t> || std::same_as<T, int32_t> || std::same_as<T, uint32_t> ||
             std::same_as<T, uint64_t> ||
             std::same_as<T, float>) static void PackRead(DynamicPacket& p, std::vector<T>& list) {
        list.clear();
        ReadInto<T>(p, list);
    }
    static void PackRead(DynamicPacket& p, std::vector<std::string>& list) {
        list.clear();
        ReadInto<Utf8Text>(p, list);
    }
    // Appends to what the list already holds.
    static void PackReadListInt32(DynamicPacket& p, std::vector<int32_t>& lists) {
        ReadInto<int32_t>(p, lists);
    }

    // ---- sets: a repeated element is read and leaves the set as it was ----
    template <PacketNumber T>
    requires(std::same_as<T, uint8_t> || std::same_as<T, uint32_t> ||
             std::same_as<T, uint64_t>) static void PackWrite(DynamicPacket& p, const Set<T>& set) {
        WriteCounted<T>(p, set);
    }
    static Set<uint8_t> PackReadSetByte(DynamicPacket& p) { return ReadSet<uint8_t>(p); }
    static Set<int8_t> PackReadSetSByte(DynamicPacket& p) { return ReadSet<int8_t>(p); }
    static Set<uint16_t> PackReadSetUInt16(DynamicPacket& p) { return ReadSet<uint16_t>(p); }
    static Set<int32_t> PackReadSetInt32(DynamicPacket& p) { return ReadSet<int32_t>(p); }
    static Set<uint32_t> PackReadSetUInt32(DynamicPacket& p) { return ReadSet<uint32_t>(p); }
    static Set<uint64_t> PackReadSetUInt64(DynamicPacket& p) { return ReadSet<uint64_t>(p); }
    static Set<float> PackReadSetFloat(DynamicPacket& p) { return ReadSet<float>(p); }
    static Set<std::string> PackReadSetString(DynamicPacket& p) { return ReadSet<Utf8Text>(p); }
    // Empties the set first.
    static void PackRead(DynamicPacket& p, Set<uint64_t>& set) {
        set.clear();
        ReadInto<uint64_t>(p, set);
    }

    // ---- dictionaries of numbers and texts ----
    // Writer: uint32 count, then each entry's key and value. Text values of uint8 and int8 keys are
    // written 7-bit-length UTF-8, every other text uint16-length UTF-16.
    template <typename K, typename V>
    requires((PacketNumber<K> || std::same_as<K, std::string>)&&(
        PacketNumber<V> ||
        std::same_as<V, std::string>)) static void PackWrite(DynamicPacket& p, const Diction<K, V>& diction) {
        using KeyForm = std::conditional_t<std::same_as<K, std::string>, Utf16Text, K>;
        constexpr bool smallKey = std::same_as<K, uint8_t> || std::same_as<K, int8_t>;
        using ValueForm = std::conditional_t<std::same_as<V, std::string>,
                                             std::conditional_t<smallKey, SevenBitText, Utf16Text>, V>;
        WriteDiction<KeyForm, ValueForm>(p, diction);
    }
    // Returning readers: a key read again replaces the value stored for it (the last entry wins).
    static Diction<uint8_t, bool> PackReadDictionByteBool(DynamicPacket& p) { return Last<uint8_t, bool>(p); }
    static Diction<uint8_t, uint8_t> PackReadDictionByteByte(DynamicPacket& p) {
        return Last<uint8_t, uint8_t>(p);
    }
    static Diction<uint8_t, uint16_t> PackReadDictionByteUInt16(DynamicPacket& p) {
        return Last<uint8_t, uint16_t>(p);
    }
    static Diction<uint8_t, uint32_t> PackReadDictionByteUInt32(DynamicPacket& p) {
        return Last<uint8_t, uint32_t>(p);
    }
    static Diction<uint8_t, int64_t> PackReadDictionByteInt64(DynamicPacket& p) {
        return Last<uint8_t, int64_t>(p);
    }
    static Diction<uint8_t, uint64_t> PackReadDictionByteUInt64(DynamicPacket& p) {
        return Last<uint8_t, uint64_t>(p);
    }
    // Values 7-bit-length UTF-8.
    static Diction<uint8_t, std::string> PackReadDictionByteString(DynamicPacket& p) {
        return Last<uint8_t, SevenBitText>(p);
    }
    static Diction<int8_t, int8_t> PackReadDictionSByteSByte(DynamicPacket& p) {
        return Last<int8_t, int8_t>(p);
    }
    static Diction<int8_t, int32_t> PackReadDictionSByteInt32(DynamicPacket& p) {
        return Last<int8_t, int32_t>(p);
    }
    static Diction<int8_t, uint32_t> PackReadDictionSByteUInt32(DynamicPacket& p) {
        return Last<int8_t, uint32_t>(p);
    }
    static Diction<int8_t, uint64_t> PackReadDictionSByteUInt64(DynamicPacket& p) {
        return Last<int8_t, uint64_t>(p);
    }
    static Diction<int8_t, std::string> PackReadDictionSByteString(DynamicPacket& p) {
        return Last<int8_t, Utf8Text>(p);
    }
    static Diction<uint16_t, int8_t> PackReadDictionUInt16SByte(DynamicPacket& p) {
        return Last<uint16_t, int8_t>(p);
    }
    static Diction<uint16_t, uint8_t> PackReadDictionUInt16Byte(DynamicPacket& p) {
        return Last<uint16_t, uint8_t>(p);
    }
    static Diction<uint16_t, int32_t> PackReadDictionUInt16Int32(DynamicPacket& p) {
        return Last<uint16_t, int32_t>(p);
    }
    static Diction<uint16_t, uint32_t> PackReadDictionUInt16UInt32(DynamicPacket& p) {
        return Last<uint16_t, uint32_t>(p);
    }
    static Diction<uint16_t, float> PackReadDictionUInt16Float(DynamicPacket& p) {
        return Last<uint16_t, float>(p);
    }
    static Diction<int32_t, int32_t> PackReadDictionInt32Int32(DynamicPacket& p) {
        return Last<int32_t, int32_t>(p);
    }
    static Diction<int32_t, uint32_t> PackReadDictionInt32UInt32(DynamicPacket& p) {
        return Last<int32_t, uint32_t>(p);
    }
    static Diction<uint32_t, bool> PackReadDictionUInt32bool(DynamicPacket& p) {
        return Last<uint32_t, bool>(p);
    }
    static Diction<uint32_t, uint8_t> PackReadDictionUInt32Byte(DynamicPacket& p) {
        return Last<uint32_t, uint8_t>(p);
    }
    static Diction<uint32_t, int8_t> PackReadDictionUInt32SByte(DynamicPacket& p) {
        return Last<uint32_t, int8_t>(p);
    }
    static Diction<uint32_t, uint16_t> PackReadDictionUInt32UInt16(DynamicPacket& p) {
        return Last<uint32_t, uint16_t>(p);
    }
    static Diction<uint32_t, int32_t> PackReadDictionUInt32Int32(DynamicPacket& p) {
        return Last<uint32_t, int32_t>(p);
    }
    static Diction<uint32_t, uint32_t> PackReadDictionUInt32UInt32(DynamicPacket& p) {
        return Last<uint32_t, uint32_t>(p);
    }
    static Diction<uint32_t, int64_t> PackReadDictionUInt32Int64(DynamicPacket& p) {
        return Last<uint32_t, int64_t>(p);
    }
    static Diction<uint32_t, uint64_t> PackReadDictionUInt32UInt64(DynamicPacket& p) {
        return Last<uint32_t, uint64_t>(p);
    }
    // Values 7-bit-length UTF-8.
    static Diction<uint32_t, std::string> PackReadDictionUInt32String(DynamicPacket& p) {
        return Last<uint32_t, SevenBitText>(p);
    }
    static Diction<uint64_t, uint8_t> PackReadDictionUInt64Byte(DynamicPacket& p) {
        return Last<uint64_t, uint8_t>(p);
    }
    static Diction<uint64_t, int8_t> PackReadDictionUInt64SByte(DynamicPacket& p) {
        return Last<uint64_t, int8_t>(p);
    }
    static Diction<uint64_t, int32_t> PackReadDictionUInt64Int32(DynamicPacket& p) {
        return Last<uint64_t, int32_t>(p);
    }
    static Diction<uint64_t, uint32_t> PackReadDictionUInt64UInt32(DynamicPacket& p) {
        return Last<uint64_t, uint32_t>(p);
    }
    static Diction<std::string, uint8_t> PackReadDictionStringByte(DynamicPacket& p) {
        return Last<Utf8Text, uint8_t>(p);
    }
    // Keys 7-bit-length UTF-8.
    static Diction<std::string, int32_t> PackReadDictionStringInt32(DynamicPacket& p) {
        return Last<SevenBitText, int32_t>(p);
    }
    static Diction<std::string, uint32_t> PackReadDictionStringUint32(DynamicPacket& p) {
        return Last<Utf8Text, uint32_t>(p);
    }
    static Diction<std::string, std::string> PackReadDictionStringString(DynamicPacket& p) {
        return Last<Utf8Text, Utf8Text>(p);
    }
    // Values as PackReadStrings; a repeated key is a duplicate-key error.
    static Diction<std::string, std::vector<std::string>> PackReadDictionStringStrings(DynamicPacket& p) {
        Diction<std::string, std::vector<std::string>> out;
        ReadDiction<Utf8Text, Strings, true>(p, out);
        return out;
    }
    // Filling readers add every entry as new (a key already present is a duplicate-key error; the entries
    // added before stay). The int32 and uint32 ones empty the dictionary first, the text one does not.
    static void PackRead(DynamicPacket& p, Diction<int32_t, int32_t>& diction) {
        diction.clear();
        ReadDiction<int32_t, int32_t, true>(p, diction);
    }
    static void PackRead(DynamicPacket& p, Diction<uint32_t, uint32_t>& diction) {
        diction.clear();
        ReadDiction<uint32_t, uint32_t, true>(p, diction);
    }
    static void PackRead(DynamicPacket& p, Diction<std::string, std::string>& diction) {
        ReadDiction<Utf8Text, Utf8Text, true>(p, diction);
    }

    // ---- sorted dictionaries (readers only; a repeated key is a duplicate-key error) ----
    static SortedDiction<int8_t, uint32_t> PackReadSortedDictionSByteUInt32(DynamicPacket& p) {
        return Sorted<int8_t, uint32_t>(p);
    }
    static SortedDiction<int8_t, uint64_t> PackReadSortedDictionSByteUInt64(DynamicPacket& p) {
        return Sorted<int8_t, uint64_t>(p);
    }
    static SortedDiction<uint16_t, int8_t> PackReadSortedDictionUInt16SByte(DynamicPacket& p) {
        return Sorted<uint16_t, int8_t>(p);
    }
    static SortedDiction<int32_t, int32_t> PackReadSortedDictionInt32Int32(DynamicPacket& p) {
        return Sorted<int32_t, int32_t>(p);
    }
    static SortedDiction<uint32_t, int8_t> PackReadSortedDictionUInt32SByte(DynamicPacket& p) {
        return Sorted<uint32_t, int8_t>(p);
    }
    static SortedDiction<uint32_t, uint16_t> PackReadSortedDictionUInt32UInt16(DynamicPacket& p) {
        return Sorted<uint32_t, uint16_t>(p);
    }
    static SortedDiction<uint32_t, uint32_t> PackReadSortedDictionUInt32UInt32(DynamicPacket& p) {
        return Sorted<uint32_t, uint32_t>(p);
    }
    static SortedDiction<uint64_t, int8_t> PackReadSortedDictionUInt64SByte(DynamicPacket& p) {
        return Sorted<uint64_t, int8_t>(p);
    }
    static SortedDiction<uint64_t, int32_t> PackReadSortedDictionUInt64Int32(DynamicPacket& p) {
        return Sorted<uint64_t, int32_t>(p);
    }
    static SortedDiction<std::string, std::string> PackReadSortedDictionStringString(DynamicPacket& p) {
        return Sorted<Utf8Text, Utf8Text>(p);
    }
    static void PackRead(DynamicPacket& p, SortedDiction<int32_t, int32_t>& diction) {
        diction.clear();
        ReadDiction<int32_t, int32_t, true>(p, diction);
    }
    static void PackRead(DynamicPacket& p, SortedDiction<uint32_t, uint32_t>& diction) {
        diction.clear();
        ReadDiction<uint32_t, uint32_t, true>(p, diction);
    }
    static void PackRead(DynamicPacket& p, SortedDiction<std::string, std::string>& diction) {
        ReadDiction<Utf8Text, Utf8Text, true>(p, diction);
    }

    // ---- records ----
    static void PackWrite(DynamicPacket& p, const IDynamicData& data) { data.Serialize(p); }
    static void PackRead(DynamicPacket& p, IDynamicData& data) { data.Deserialize(p); }
    template <PacketRecord T>
    static T PackReadData(DynamicPacket& p) {
        T data;
        data.Deserialize(p);
        return data;
    }
    // Arrays and lists: uint32 count, then each record.
    template <PacketRecord T>
    static void PackWrite(DynamicPacket& p, const std::vector<T>& records) {
        WriteCounted<Record<T>>(p, records);
    }
    // The first `count` records, no count on the wire; a count beyond the array is an out-of-range
    // error after the records before it are written.
    template <PacketRecord T>
    static void PackWrite(DynamicPacket& p, std::span<const T> records, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            if (static_cast<size_t>(i) >= records.size())
                throw PacketError(PacketErrorKind::OutOfRange, "record count beyond the array");
            records[static_cast<size_t>(i)].Serialize(p);
        }
    }
    template <PacketRecord T>
    static std::vector<T> PackReadArray(DynamicPacket& p) {
        return ReadArray<Record<T>>(p);
    }
    template <PacketRecord T>
    static std::vector<T> PackReadArray(DynamicPacket& p, int32_t count) {
        return ReadArray<Record<T>>(p, count);
    }
    template <PacketRecord T>
    static void PackRead(DynamicPacket& p, std::vector<T>& records, int32_t count) {
        records = ReadArray<Record<T>>(p, count);
    }
    // The list reader: empties the list, then reads the records into it.
    template <PacketRecord T>
    static void PackRead(DynamicPacket& p, std::vector<T>& list) {
        list.clear();
        ReadInto<Record<T>>(p, list);
    }
    template <PacketRecord T>
    static std::vector<T> PackReadList(DynamicPacket& p) {
        return ReadList<Record<T>>(p);
    }

    // Record dictionaries keyed by uint8, int8, int32, uint32, uint64 or text (7-bit-length UTF-8).
    template <typename K, PacketRecord T, typename Map>
    static void WriteRecordDiction(DynamicPacket& p, const Map& diction) {
        WriteDiction<RecordKeyForm<K>, Record<T>>(p, diction);
    }
    template <typename K, PacketRecord T>
    requires(PacketNumber<K> ||
             std::same_as<K, std::string>) static void PackWrite(DynamicPacket& p,
                                                                 const Diction<K, T>& diction) {
        WriteRecordDiction<K, T>(p, diction);
    }
    template <typename K, PacketRecord T>
    requires(PacketNumber<K> ||
             std::same_as<K, std::string>) static void PackWrite(DynamicPacket& p,
                                                                 const SortedDiction<K, T>& diction) {
        WriteRecordDiction<K, T>(p, diction);
    }
    // For uint32 keys: exactly the bytes of PackWrite.
    template <PacketRecord T, typename Map>
    static void PackWriteDiction(DynamicPacket& p, const Map& diction) {
        WriteRecordDiction<uint32_t, T>(p, diction);
    }
    template <PacketRecord T, typename Map>
    static void PackWriteUInt(DynamicPacket& p, const Map& diction) {
        WriteRecordDiction<uint32_t, T>(p, diction);
    }
    // Filling readers: empty the dictionary, then add every entry as new (a repeated key is a
    // duplicate-key error).
    template <typename K, PacketRecord T>
    requires(PacketNumber<K> || std::same_as<K, std::string>) static void PackRead(DynamicPacket& p,
                                                                                   Diction<K, T>& diction) {
        diction.clear();
        ReadDiction<RecordKeyForm<K>, Record<T>, true>(p, diction);
    }
    template <typename K, PacketRecord T>
    requires(PacketNumber<K> ||
             std::same_as<K, std::string>) static void PackRead(DynamicPacket& p,
                                                                SortedDiction<K, T>& diction) {
        diction.clear();
        ReadDiction<RecordKeyForm<K>, Record<T>, true>(p, diction);
    }
    template <PacketRecord T>
    static Diction<uint8_t, T> PackReadDictionByte(DynamicPacket& p) {
        return NewRecordDiction<Diction<uint8_t, T>>(p);
    }
    template <PacketRecord T>
    static Diction<int8_t, T> PackReadDictionSByte(DynamicPacket& p) {
        return NewRecordDiction<Diction<int8_t, T>>(p);
    }
    template <PacketRecord T>
    static Diction<int32_t, T> PackReadDictionInt32(DynamicPacket& p) {
        return NewRecordDiction<Diction<int32_t, T>>(p);
    }
    template <PacketRecord T>
    static Diction<uint32_t, T> PackReadDictionUInt32(DynamicPacket& p) {
        return NewRecordDiction<Diction<uint32_t, T>>(p);
    }
    template <PacketRecord T>
    static Diction<uint64_t, T> PackReadDictionUInt64(DynamicPacket& p) {
        return NewRecordDiction<Diction<uint64_t, T>>(p);
    }
    template <PacketRecord T>
    static SortedDiction<uint8_t, T> PackReadSortedDictionByte(DynamicPacket& p) {
        return NewRecordDiction<SortedDiction<uint8_t, T>>(p);
    }
    template <PacketRecord T>
    static SortedDiction<int8_t, T> PackReadSortedDictionSByte(DynamicPacket& p) {
        return NewRecordDiction<SortedDiction<int8_t, T>>(p);
    }
    template <PacketRecord T>
    static SortedDiction<int32_t, T> PackReadSortedDictionInt32(DynamicPacket& p) {
        return NewRecordDiction<SortedDiction<int32_t, T>>(p);
    }
    template <PacketRecord T>
    static SortedDiction<uint32_t, T> PackReadSortedDictionUInt32(DynamicPacket& p) {
        return NewRecordDiction<SortedDiction<uint32_t, T>>(p);
    }
    template <PacketRecord T>
    static SortedDiction<uint64_t, T> PackReadSortedDictionUInt64(DynamicPacket& p) {
        return NewRecordDiction<SortedDiction<uint64_t, T>>(p);
    }
    // Dictionaries of record keys to records, ordered by the key record's operator<; a repeated key is a
    // duplicate-key error. There is no writer for the sorted form.
    template <PacketRecord TK, PacketRecord TV>
    static void PackWrite(DynamicPacket& p, const std::map<TK, TV>& diction) {
        WriteDiction<Record<TK>, Record<TV>>(p, diction);
    }
    template <PacketRecord TK, PacketRecord TV>
    static void PackRead(DynamicPacket& p, std::map<TK, TV>& diction) {
        diction.clear();
        ReadDiction<Record<TK>, Record<TV>, true>(p, diction);
    }
    template <PacketRecord TK, PacketRecord TV>
    static std::map<TK, TV> PackReadDiction(DynamicPacket& p) {
        std::map<TK, TV> out;
        ReadDiction<Record<TK>, Record<TV>, true>(p, out);
        return out;
    }
    template <PacketRecord TK, PacketRecord TV>
    static std::map<TK, TV> PackReadSortedDiction(DynamicPacket& p) {
        return PackReadDiction<TK, TV>(p);
    }

    // Bytes a memory packet has left to read; none for a packet over a caller's stream.
    static std::optional<int64_t> BytesLeft(const DynamicPacket& p);
    // How many elements of at least `minBytes` bytes each may be reserved for `count`: no more than the
    // data left can hold, and at most one chunk on a stream of unknown length.
    static size_t ReserveFor(const DynamicPacket& p, int64_t count, size_t minBytes);

private:
    template <typename K>
    using RecordKeyForm = std::conditional_t<std::same_as<K, std::string>, SevenBitText, K>;

    static int32_t ReadCount(DynamicPacket& p) { return static_cast<int32_t>(p.PackReadUInt32()); }

    template <typename E>
    static std::vector<typename Codec<E>::Value> ReadArray(DynamicPacket& p, int32_t count) {
        if (count < 0) throw PacketError(PacketErrorKind::InvalidSize, "negative array count");
        // Room for no more elements than the data can hold; a count beyond it fails where the data ends,
        // as it does on a stream.
        std::vector<typename Codec<E>::Value> out;
        out.reserve(ReserveFor(p, count, Codec<E>::MinBytes));
        for (int32_t i = 0; i < count; ++i) out.push_back(Codec<E>::Read(p));
        return out;
    }
    template <typename E>
    static std::vector<typename Codec<E>::Value> ReadArray(DynamicPacket& p) {
        return ReadArray<E>(p, ReadCount(p));
    }

    // Reads a count, then adds that many elements to `out` (append for vectors, insert for sets).
    template <typename E, typename Out>
    static void ReadInto(DynamicPacket& p, Out& out) {
        const int32_t n = ReadCount(p);
        if (n < 1) return;
        if constexpr (requires { out.reserve(size_t{}); })
            out.reserve(out.size() + ReserveFor(p, n, Codec<E>::MinBytes));
        for (int32_t i = 0; i < n; ++i) {
            if constexpr (requires { out.push_back(Codec<E>::Read(p)); })
                out.push_back(Codec<E>::Read(p));
            else
                out.insert(Codec<E>::Read(p));
        }
    }
    template <typename E>
    static std::vector<typename Codec<E>::Value> ReadList(DynamicPacket& p) {
        std::vector<typename Codec<E>::Value> out;
        ReadInto<E>(p, out);
        return out;
    }
    template <typename E>
    static Set<typename Codec<E>::Value> ReadSet(DynamicPacket& p) {
        Set<typename Codec<E>::Value> out;
        ReadInto<E>(p, out);
        return out;
    }

    // Reads a count, then that many entries; `addNew`: a key already present fails, otherwise the last
    // entry of a key wins.
    template <typename KE, typename VE, bool addNew, typename Map>
    static void ReadDiction(DynamicPacket& p, Map& out) {
        const int32_t n = ReadCount(p);
        if (n < 1) return;
        if constexpr (requires { out.reserve(size_t{}); })
            out.reserve(out.size() + ReserveFor(p, n, Codec<KE>::MinBytes + Codec<VE>::MinBytes));
        for (int32_t i = 0; i < n; ++i) {
            auto key = Codec<KE>::Read(p);
            auto value = Codec<VE>::Read(p);
            if constexpr (addNew) {
                if (!out.emplace(std::move(key), std::move(value)).second)
                    throw PacketError(PacketErrorKind::DuplicateKey, "a key occurs twice in the dictionary");
            } else {
                out.insert_or_assign(std::move(key), std::move(value));
            }
        }
    }
    template <typename KE, typename VE>
    static Diction<typename Codec<KE>::Value, typename Codec<VE>::Value> Last(DynamicPacket& p) {
        Diction<typename Codec<KE>::Value, typename Codec<VE>::Value> out;
        ReadDiction<KE, VE, false>(p, out);
        return out;
    }
    template <typename KE, typename VE>
    static SortedDiction<typename Codec<KE>::Value, typename Codec<VE>::Value> Sorted(DynamicPacket& p) {
        SortedDiction<typename Codec<KE>::Value, typename Codec<VE>::Value> out;
        ReadDiction<KE, VE, true>(p, out);
        return out;
    }
    template <typename Map>
    static Map NewRecordDiction(DynamicPacket& p) {
        Map out;
        ReadDiction<RecordKeyForm<typename Map::key_type>, Record<typename Map::mapped_type>, true>(p, out);
        return out;
    }

    static void WriteCount(DynamicPacket& p, size_t count);
    template <typename E, typename Range>
    static void WriteCounted(DynamicPacket& p, const Range& items) {
        WriteCount(p, items.size());
        for (const auto& item : items) Codec<E>::Write(p, item);
    }
    template <typename KE, typename VE, typename Map>
    static void WriteDiction(DynamicPacket& p, const Map& diction) {
        WriteCount(p, diction.size());
        for (const auto& [key, value] : diction) {
            Codec<KE>::Write(p, key);
            Codec<VE>::Write(p, value);
        }
    }
};

inline std::vector<std::string> packetform::Codec<packetform::Strings>::Read(DynamicPacket& p) {
    return DynamicPacketCollections::PackReadStrings(p);
}
