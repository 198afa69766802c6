// Packet collections: the wire layout each reader expects, the rules for repeated keys and elements, the
// writers' fixed-count and text forms (including the ones their readers do not read back), records, and
// corrupt counts that must fail cleanly without allocating what the data can't hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/DynamicPacket.h"
#include "tests/data/PacketTestHelpers.h"
#include "data/DynamicPacketCollections.h"

namespace {

using packet_test::Bytes;
using C = DynamicPacketCollections;

using packet_test::ErrorOf;
using packet_test::Written;

// Little-endian bytes of 32-bit values.
Bytes Ints(std::initializer_list<int64_t> values) {
    Bytes out;
    for (int64_t v : values)
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A record of one int32 and one 7-bit text.
struct Item : IDynamicData {
    Item() = default;
    Item(int32_t i, std::string n) : id(i), name(std::move(n)) {}
    int32_t id = 0;
    std::string name;
    void Deserialize(DynamicPacket& p) override {
        id = p.PackReadInt32();
        name = p.PackRead7BitString();
    }
    void Serialize(DynamicPacket& p) const override {
        p.PackWrite(id);
        p.PackWrite7BitString(name);
    }
    bool operator<(const Item& o) const { return id < o.id; }
    bool operator==(const Item& o) const { return id == o.id && name == o.name; }
};

TEST(PacketCollections, DictionaryKeyRules) {
    const Bytes twoOfOne = Ints({2, 1, 10, 1, 20});
    {
        DynamicPacket p(twoOfOne);
        const auto d = C::PackReadDictionInt32Int32(p);
        EXPECT_EQ(d, (C::Diction<int32_t, int32_t>{{1, 20}}));  // the last entry wins
        EXPECT_EQ(p.PackGetPosition(), 20);
    }
    {
        DynamicPacket p(twoOfOne);
        EXPECT_EQ(ErrorOf([&] { C::PackReadSortedDictionInt32Int32(p); }), PacketErrorKind::DuplicateKey);
    }
    {
        DynamicPacket p(twoOfOne);
        C::Diction<int32_t, int32_t> d{{5, 5}};
        EXPECT_EQ(ErrorOf([&] { C::PackRead(p, d); }), PacketErrorKind::DuplicateKey);
        EXPECT_EQ(d, (C::Diction<int32_t, int32_t>{{1, 10}}));  // emptied first; the entry before stays
    }
    // Text to text: int32-length UTF-8 both sides; the filling reader keeps what the dictionary holds
    // and fails on a key among them.
    const Bytes texts = Concat({Ints({1, 1}), {'a'}, Ints({1}), {'x'}});
    {
        DynamicPacket p(texts);
        C::Diction<std::string, std::string> d{{"b", "y"}};
        C::PackRead(p, d);
        EXPECT_EQ(d, (C::Diction<std::string, std::string>{{"a", "x"}, {"b", "y"}}));
    }
    {
        DynamicPacket p(texts);
        C::SortedDiction<std::string, std::string> d{{"a", "old"}};
        EXPECT_EQ(ErrorOf([&] { C::PackRead(p, d); }), PacketErrorKind::DuplicateKey);
        EXPECT_EQ(d.at("a"), "old");
    }
    {
        DynamicPacket p(Concat({Ints({2, 1}), {'k'}, Ints({0, 1}), {'k'}, Ints({0})}));
        EXPECT_EQ(ErrorOf([&] { C::PackReadDictionStringStrings(p); }), PacketErrorKind::DuplicateKey);
    }
    // Sorted readers give ascending keys.
    DynamicPacket p(Ints({3, 9, 90, 2, 20, 5, 50}));
    const auto sorted = C::PackReadSortedDictionUInt32UInt32(p);
    std::vector<uint32_t> keys;
    for (const auto& [k, v] : sorted) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<uint32_t>{2, 5, 9}));
}

TEST(PacketCollections, CountsBelowOneAndSets) {
    const Bytes minusOne = {0xFF, 0xFF, 0xFF, 0xFF, 0x07};
    const std::function<size_t(DynamicPacket&)> empties[] = {
        [](DynamicPacket& p) { return C::PackReadListInt32(p).size(); },
        [](DynamicPacket& p) { return C::PackReadListString(p).size(); },
        [](DynamicPacket& p) { return C::PackReadSetUInt64(p).size(); },
        [](DynamicPacket& p) { return C::PackReadDictionUInt32String(p).size(); },
        [](DynamicPacket& p) { return C::PackReadSortedDictionStringString(p).size(); },
        [](DynamicPacket& p) { return C::PackReadList<Item>(p).size(); },
        [](DynamicPacket& p) { return C::PackReadDictionUInt64<Item>(p).size(); },
    };
    for (const auto& read : empties) {
        DynamicPacket p(minusOne);
        EXPECT_EQ(read(p), 0u);
        EXPECT_EQ(p.PackGetPosition(), 4);  // nothing more is read
    }
    for (const auto& read : std::vector<std::function<void(DynamicPacket&)>>{
             [](DynamicPacket& p) { C::PackReadInts(p); }, [](DynamicPacket& p) { C::PackReadStrings(p); },
             [](DynamicPacket& p) { C::PackReadArray<Item>(p); },
             [](DynamicPacket& p) { C::PackReadInts(p, -1); }}) {
        DynamicPacket p(minusOne);
        EXPECT_EQ(ErrorOf([&] { read(p); }), PacketErrorKind::InvalidSize);
    }

    DynamicPacket set(Ints({3, 1, 1, 2}));
    EXPECT_EQ(C::PackReadSetInt32(set), (C::Set<int32_t>{1, 2}));
    EXPECT_EQ(set.PackGetPosition(), 16);

    // Appending and emptying list readers.
    const Bytes one8 = Ints({1, 8});
    std::vector<int32_t> list{7};
    DynamicPacket a(one8);
    C::PackReadListInt32(a, list);
    EXPECT_EQ(list, (std::vector<int32_t>{7, 8}));
    list = {7};
    DynamicPacket b(one8);
    C::PackRead(b, list);
    EXPECT_EQ(list, (std::vector<int32_t>{8}));
}

TEST(PacketCollections, WriterForms) {
    const std::vector<int32_t> ints{1, 2};
    EXPECT_EQ(Written([&](DynamicPacket& p) { C::PackWrite<int32_t>(p, ints, 3); }), Ints({1, 2, 0}));
    EXPECT_EQ(Written([&](DynamicPacket& p) { C::PackWrite<int32_t>(p, ints, 1); }), Ints({1}));
    EXPECT_EQ(Written([&](DynamicPacket& p) { C::PackWrite<int32_t>(p, ints, 0); }), Bytes{});
    const std::vector<int16_t> shorts{1};
    EXPECT_EQ(Written([&](DynamicPacket& p) { C::PackWrite<int16_t>(p, shorts, 3); }),
              (Bytes{1, 0, 0, 0, 0, 0}));
    const std::vector<int8_t> sbytes{-1};
    EXPECT_EQ(Written([&](DynamicPacket& p) { C::PackWrite<int8_t>(p, sbytes, 2); }), (Bytes{0xFF, 0}));
    EXPECT_EQ(Written([](DynamicPacket& p) { C::PackWrite(p, std::vector<float>{1.0f}); }),
              (Bytes{1, 0, 0, 0, 0, 0, 0x80, 0x3F}));

    // Texts are written UTF-16; the list reader takes the first bytes for an int32 length instead.
    const Bytes ab = Written([](DynamicPacket& p) { C::PackWrite(p, std::vector<std::string>{"ab"}); });
    EXPECT_EQ(ab, (Bytes{1, 0, 0, 0, 4, 0, 'a', 0, 'b', 0}));
    DynamicPacket back(ab);
    EXPECT_EQ(ErrorOf([&] { C::PackReadListString(back); }), PacketErrorKind::EndOfData);

    // uint8-keyed text values are 7-bit UTF-8 and read back; uint32-keyed ones are UTF-16 and do not.
    const Bytes small = Written([](DynamicPacket& p) {
        C::PackWrite(p, C::Diction<uint8_t, std::string>{{4, "hi"}});
    });
    EXPECT_EQ(small, (Bytes{1, 0, 0, 0, 4, 2, 'h', 'i'}));
    DynamicPacket smallBack(small);
    EXPECT_EQ(C::PackReadDictionByteString(smallBack), (C::Diction<uint8_t, std::string>{{4, "hi"}}));
    const Bytes wide = Written([](DynamicPacket& p) {
        C::PackWrite(p, C::Diction<uint32_t, std::string>{{4, "hi"}});
    });
    EXPECT_EQ(wide, Concat({Ints({1, 4}), {4, 0, 'h', 0, 'i', 0}}));
    DynamicPacket wideBack(wide);
    EXPECT_NE(C::PackReadDictionUInt32String(wideBack), (C::Diction<uint32_t, std::string>{{4, "hi"}}));

    // Number dictionaries and sets read back.
    const C::Diction<uint16_t, int32_t> numbers{{1, -5}, {300, 7}};
    const Bytes nb = Written([&](DynamicPacket& p) { C::PackWrite(p, numbers); });
    DynamicPacket nbBack(nb);
    EXPECT_EQ(C::PackReadDictionUInt16Int32(nbBack), numbers);
    const C::Set<uint64_t> set{3, 1ull << 40};
    const Bytes sb = Written([&](DynamicPacket& p) { C::PackWrite(p, set); });
    DynamicPacket sbBack(sb);
    C::Set<uint64_t> filled{99};
    C::PackRead(sbBack, filled);
    EXPECT_EQ(filled, set);
}

TEST(PacketCollections, RecordCollections) {
    const std::vector<Item> items{Item(1, "one"), Item(2, "two")};
    const Bytes list = Written([&](DynamicPacket& p) { C::PackWrite(p, items); });
    EXPECT_EQ(list, Concat({Ints({2, 1}), {3, 'o', 'n', 'e'}, Ints({2}), {3, 't', 'w', 'o'}}));
    DynamicPacket listBack(list);
    EXPECT_EQ(C::PackReadList<Item>(listBack), items);
    DynamicPacket arrayBack(list);
    EXPECT_EQ(C::PackReadArray<Item>(arrayBack), items);

    EXPECT_EQ(Written([](DynamicPacket& p) { C::PackWrite(p, std::vector<Item>{}); }), Ints({0}));
    DynamicPacket empty(Ints({0}));
    EXPECT_TRUE(C::PackReadList<Item>(empty).empty());

    // A fixed count beyond the array fails after the records before it are written.
    DynamicPacket beyond;
    EXPECT_EQ(ErrorOf([&] { C::PackWrite<Item>(beyond, std::span<const Item>(items), 3); }),
              PacketErrorKind::OutOfRange);
    EXPECT_EQ(beyond.PackGetLength(), static_cast<int32_t>(list.size() - 4));

    // Text-keyed record dictionaries use 7-bit keys both ways; a repeated key fails.
    const C::Diction<std::string, Item> byName{{"a", items[0]}, {"b", items[1]}};
    const Bytes named = Written([&](DynamicPacket& p) { C::PackWrite(p, byName); });
    DynamicPacket namedBack(named);
    C::Diction<std::string, Item> read{{"stale", Item{}}};
    C::PackRead(namedBack, read);
    EXPECT_EQ(read, byName);
    const C::SortedDiction<uint32_t, Item> byId{{1, items[0]}};
    EXPECT_EQ(Written([&](DynamicPacket& p) { C::PackWriteDiction<Item>(p, byId); }),
              Written([&](DynamicPacket& p) { C::PackWrite(p, byId); }));
    DynamicPacket twice(Concat({Ints({2, 1, 1}), {0}, Ints({1, 2}), {0}}));
    EXPECT_EQ(ErrorOf([&] { C::PackReadDictionUInt32<Item>(twice); }), PacketErrorKind::DuplicateKey);

    // Record keys to records.
    const std::map<Item, Item> pairs{{items[1], items[0]}, {items[0], items[1]}};
    const Bytes pb = Written([&](DynamicPacket& p) { C::PackWrite(p, pairs); });
    DynamicPacket pbBack(pb);
    EXPECT_EQ((C::PackReadSortedDiction<Item, Item>(pbBack)), pairs);
}

// Counts far beyond the data: nothing beyond the data is reserved, and every collection fails where the
// data ends, on a memory packet and on a stream alike, keeping what a filling reader had added.
TEST(PacketCollections, CorruptCountsFailCleanly) {
    const Bytes huge = Concat({Ints({0x7FFFFFFF, 5, 6})});
    const std::function<void(DynamicPacket&)> readers[] = {
        [](DynamicPacket& p) { C::PackReadInts(p); },
        [](DynamicPacket& p) { C::PackReadULongs(p); },
        [](DynamicPacket& p) { C::PackReadStrings(p); },
        [](DynamicPacket& p) { C::PackReadArray<Item>(p); },
        [](DynamicPacket& p) { C::PackReadListUInt64(p); },
        [](DynamicPacket& p) { C::PackReadSetFloat(p); },
        [](DynamicPacket& p) { C::PackReadDictionUInt32UInt32(p); },
        [](DynamicPacket& p) { C::PackReadDictionStringStrings(p); },
        [](DynamicPacket& p) { C::PackReadList<Item>(p); },
    };
    for (const auto& read : readers) {
        DynamicPacket memory(huge);
        EXPECT_EQ(ErrorOf([&] { read(memory); }), PacketErrorKind::EndOfData);
        EXPECT_EQ(memory.PackGetPosition(), static_cast<int64_t>(huge.size()));
        std::istringstream in(std::string(huge.begin(), huge.end()));
        DynamicPacket stream(in);
        EXPECT_EQ(ErrorOf([&] { read(stream); }), PacketErrorKind::EndOfData);
    }
    std::vector<int32_t> kept;
    DynamicPacket p(huge);
    EXPECT_EQ(ErrorOf([&] { C::PackRead(p, kept); }), PacketErrorKind::EndOfData);
    EXPECT_EQ(kept, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(C::ReserveFor(p, 0x7FFFFFFF, 4), 0u);
}

}  // namespace
