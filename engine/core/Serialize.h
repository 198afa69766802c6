#pragma once
// How one designer field value is written to and read from JSON. Covers numbers, texts, booleans, named
// enums, vectors, colours, lists, maps, nested records (types with a static Reflect(RecordBuilder<T>&)) and
// object references (Ref<T>), which the contexts resolve: a reference into the same file is a path inside
// it, a reference to an asset is its resource path.
//
// This header names JSON values only by reference (nlohmann/json_fwd.hpp): the code of each field kind is
// defined once, in FieldKinds.cpp, and the generic kinds (lists, maps, enums, references, records) are
// built from it. A type with a JSON form of its own specialises Serializer<T> (static Write returning the
// JSON value, static Read) in a header that includes <nlohmann/json.hpp>.
#include <cstddef>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct TypeInfo;

class WriteContext {
public:
    virtual ~WriteContext() = default;
    // {"ref": path, "component": type} inside the written tree, {"asset": path} for assets,
    // {"id": instance id} for a live object elsewhere, null for none.
    virtual nlohmann::json WriteObjectRef(const Object* object) = 0;
};

class ReadContext {
public:
    virtual ~ReadContext() = default;
    // Resolves a written reference once the whole tree exists, then calls `assign` with the object (or
    // nullptr). `wanted` picks the component of a referenced game object (nullptr: the game object).
    virtual void ResolveObject(const nlohmann::json& j, const TypeInfo* wanted, std::function<void(Object*)> assign) = 0;
    // Path of the value being read, for error messages ("Root/Child:Image.color").
    virtual std::string Where() const { return {}; }
};

// One designer field: how to write it from and read it into an instance of its type.
struct FieldInfo {
    std::string name;
    std::function<void(const void* instance, nlohmann::json& out, WriteContext&)> writeInto;
    std::function<void(void* instance, const nlohmann::json&, ReadContext&)> read;
    // The field's value of `instance` as JSON.
    nlohmann::json write(const void* instance, WriteContext& ctx) const;
};

template <typename T>
class RecordBuilder {
public:
    explicit RecordBuilder(std::vector<FieldInfo>& fields) : mFields(fields) {}
    template <typename M>
    RecordBuilder& Field(std::string name, M T::*member);

private:
    std::vector<FieldInfo>& mFields;
};

template <typename T>
concept ReflectedRecord = requires(RecordBuilder<T>& b) { T::Reflect(b); } && !std::is_base_of_v<Object, T>;

// Writes/reads the fields of a record; logs and skips values of the wrong kind.
nlohmann::json WriteFields(const std::vector<FieldInfo>& fields, const void* instance, WriteContext& ctx);
void WriteFieldsInto(const std::vector<FieldInfo>& fields, const void* instance, nlohmann::json& out, WriteContext& ctx);
void ReadFields(const std::vector<FieldInfo>& fields, void* instance, const nlohmann::json& j, ReadContext& ctx,
                std::string_view typeName);
// Logs a value that has the wrong JSON kind for its field.
void ReportBadValue(const nlohmann::json& j, std::string_view expected, ReadContext& ctx);

// A type's own JSON form (see the top of this file).
template <typename T, typename = void>
struct Serializer;

// The code of one field kind: writes the value at `value` into `out`, reads it back from `in`.
struct FieldKind {
    void (*write)(const void* value, nlohmann::json& out, WriteContext& ctx);
    void (*read)(void* value, const nlohmann::json& in, ReadContext& ctx);
};

// The JSON steps the generic kinds are built from, defined once in FieldKinds.cpp.
namespace fieldjson {
void WriteValue(bool v, nlohmann::json& out);
void WriteValue(long long v, nlohmann::json& out);
void WriteValue(unsigned long long v, nlohmann::json& out);
void WriteValue(double v, nlohmann::json& out);
void WriteValue(const std::string& v, nlohmann::json& out);
void WriteValue(Vector2 v, nlohmann::json& out);
void WriteValue(Vector3 v, nlohmann::json& out);
void WriteValue(Vector4 v, nlohmann::json& out);
void WriteValue(Quaternion v, nlohmann::json& out);
void WriteValue(Color v, nlohmann::json& out);
void WriteValue(Rect v, nlohmann::json& out);
void ReadValue(bool& v, const nlohmann::json& in, ReadContext& ctx);
void ReadValue(long long& v, const nlohmann::json& in, ReadContext& ctx);
void ReadValue(unsigned long long& v, const nlohmann::json& in, ReadContext& ctx);
void ReadValue(double& v, const nlohmann::json& in, ReadContext& ctx);
void ReadValue(std::string& v, const nlohmann::json& in, ReadContext& ctx);
void ReadValue(Vector2& v, const nlohmann::json& in, ReadContext& ctx);
void ReadValue(Vector3& v, const nlohmann::json& in, ReadContext& ctx);
void ReadValue(Vector4& v, const nlohmann::json& in, ReadContext& ctx);
void ReadValue(Quaternion& v, const nlohmann::json& in, ReadContext& ctx);
void ReadValue(Color& v, const nlohmann::json& in, ReadContext& ctx);
void ReadValue(Rect& v, const nlohmann::json& in, ReadContext& ctx);
// A number read as its kind: false (logged) when `in` is neither a number nor a boolean.
bool ReadNumber(const nlohmann::json& in, double& real, long long& integer, bool& isInteger, ReadContext& ctx);
// Enums: an integer, or a name that `parse` knows.
bool ReadEnum(const nlohmann::json& in, long long& out, bool (*parse)(const std::string&, long long&), ReadContext& ctx);
void WriteNull(nlohmann::json& out);
// Lists.
void MakeList(nlohmann::json& out);
nlohmann::json& Append(nlohmann::json& list);
bool ListSize(const nlohmann::json& in, size_t& size, ReadContext& ctx);  // false (logged) when not a list
const nlohmann::json& ListItem(const nlohmann::json& in, size_t index);
// Maps with text keys.
void MakeMap(nlohmann::json& out);
nlohmann::json& Member(nlohmann::json& map, const std::string& key);
bool ForEachMember(const nlohmann::json& in, const std::function<void(const std::string&, const nlohmann::json&)>& fn,
                   ReadContext& ctx);  // false (logged) when not a map
void ReportBadKey(const std::string& key, ReadContext& ctx);
// Records: false (logged) when `in` is not an object; the member named `name`, or null.
bool IsRecord(const nlohmann::json& in, ReadContext& ctx);
const nlohmann::json* Find(const nlohmann::json& in, std::string_view name);
// References.
void WriteRef(const Object* object, nlohmann::json& out, WriteContext& ctx);
void ReadRef(const nlohmann::json& in, const TypeInfo* wanted, std::function<void(Object*)> assign, ReadContext& ctx);
}  // namespace fieldjson

template <typename T>
struct FieldKindOf;

// The reflected type of T, when T is a registered Object type; nullptr for Object itself.
template <typename T>
const TypeInfo* StaticTypeOf() {
    if constexpr (requires { T::StaticType(); }) return &T::StaticType();
    else return nullptr;
}

namespace detail {
template <typename T>
struct IsList : std::false_type {};
template <typename T, typename A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsTextMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsTextMap<std::map<K, V, C, A>> : std::true_type {};
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};
template <typename T>
concept HasOwnSerializer = requires { Serializer<T>::Read; };
template <typename T>
concept PlainValue = requires(T& v, const T& c, nlohmann::json& out, const nlohmann::json& in, ReadContext& ctx) {
    fieldjson::WriteValue(c, out);
    fieldjson::ReadValue(v, in, ctx);
};

// A record that lists its fields once for the save store and designer data (see StoreCodec.h).
template <typename T>
concept FieldListRecord = requires(T& value, const T& constValue) {
    T::StoreFields(value, [](std::string_view, auto&) {});
    T::StoreFields(constValue, [](std::string_view, const auto&) {});
};

template <typename K>
std::string KeyText(const K& k) {
    if constexpr (std::is_same_v<K, std::string>) return k;
    else if constexpr (NamedEnum<K>) return EnumName(k);
    else if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<long long>(k));
    else return std::to_string(k);
}
template <typename K>
bool KeyFrom(const std::string& s, K& k) {
    if constexpr (std::is_same_v<K, std::string>) {
        k = s;
        return true;
    } else {
        if constexpr (NamedEnum<K>) {
            if (EnumParse(s, k)) return true;
        }
        char* end = nullptr;
        long long n = std::strtoll(s.c_str(), &end, 10);
        if (end == s.c_str() || *end) return false;
        k = static_cast<K>(n);
        return true;
    }
}
template <typename E>
bool ParseEnumName(const std::string& name, long long& out) {
    if constexpr (NamedEnum<E>) {
        E value{};
        if (!EnumParse(name, value)) return false;
        out = static_cast<long long>(value);
        return true;
    } else {
        return false;
    }
}
}  // namespace detail

template <typename T>
struct FieldKindOf {
    static void Write(const void* value, nlohmann::json& out, WriteContext& ctx) {
        const T& v = *static_cast<const T*>(value);
        if constexpr (detail::HasOwnSerializer<T>) {
            out = Serializer<T>::Write(v, ctx);
        } else if constexpr (std::is_same_v<T, bool> || detail::PlainValue<T>) {
            fieldjson::WriteValue(v, out);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            fieldjson::WriteValue(static_cast<long long>(v), out);
        } else if constexpr (std::is_integral_v<T>) {
            fieldjson::WriteValue(static_cast<unsigned long long>(v), out);
        } else if constexpr (std::is_floating_point_v<T>) {
            fieldjson::WriteValue(static_cast<double>(v), out);
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (NamedEnum<T>) {
                if (EnumDefined(v)) {
                    fieldjson::WriteValue(EnumName(v), out);
                    return;
                }
            }
            fieldjson::WriteValue(static_cast<long long>(v), out);
        } else if constexpr (detail::IsList<T>::value) {
            fieldjson::MakeList(out);
            for (const auto& item : v) FieldKindOf<typename T::value_type>::Write(&item, fieldjson::Append(out), ctx);
        } else if constexpr (detail::IsTextMap<T>::value) {
            fieldjson::MakeMap(out);
            for (const auto& [k, item] : v)
                FieldKindOf<typename T::mapped_type>::Write(&item, fieldjson::Member(out, detail::KeyText(k)), ctx);
        } else if constexpr (detail::IsRef<T>::value) {
            fieldjson::WriteRef(v.get(), out, ctx);
        } else if constexpr (ReflectedRecord<T>) {
            WriteFieldsInto(RecordFields(), &v, out, ctx);
        } else if constexpr (detail::FieldListRecord<T>) {
            fieldjson::MakeMap(out);
            T::StoreFields(v, [&out, &ctx](std::string_view name, const auto& field) {
                using F = std::remove_cvref_t<decltype(field)>;
                FieldKindOf<F>::Write(&field, fieldjson::Member(out, std::string(name)), ctx);
            });
        } else {
            static_assert(sizeof(T) == 0, "no field kind for this type: give it Reflect or a Serializer");
        }
    }

    static void Read(void* value, const nlohmann::json& in, ReadContext& ctx) {
        T& v = *static_cast<T*>(value);
        if constexpr (detail::HasOwnSerializer<T>) {
            Serializer<T>::Read(v, in, ctx);
        } else if constexpr (std::is_same_v<T, bool> || detail::PlainValue<T>) {
            fieldjson::ReadValue(v, in, ctx);
        } else if constexpr (std::is_arithmetic_v<T>) {
            double real = 0;
            long long integer = 0;
            bool isInteger = false;
            if (!fieldjson::ReadNumber(in, real, integer, isInteger, ctx)) return;
            if constexpr (std::is_integral_v<T>) v = isInteger ? static_cast<T>(integer) : static_cast<T>(real);
            else v = isInteger ? static_cast<T>(integer) : static_cast<T>(real);
        } else if constexpr (std::is_enum_v<T>) {
            long long number = 0;
            if (fieldjson::ReadEnum(in, number, &detail::ParseEnumName<T>, ctx)) v = static_cast<T>(number);
        } else if constexpr (detail::IsList<T>::value) {
            size_t size = 0;
            if (!fieldjson::ListSize(in, size, ctx)) return;
            // Sized first so that references resolved later point at stable elements.
            v.clear();
            v.resize(size);
            for (size_t i = 0; i < size; ++i)
                FieldKindOf<typename T::value_type>::Read(&v[i], fieldjson::ListItem(in, i), ctx);
        } else if constexpr (detail::IsTextMap<T>::value) {
            using K = typename T::key_type;
            T fresh;
            const bool isMap = fieldjson::ForEachMember(
                in,
                [&](const std::string& text, const nlohmann::json& item) {
                    K key{};
                    if (!detail::KeyFrom(text, key)) {
                        fieldjson::ReportBadKey(text, ctx);
                        return;
                    }
                    FieldKindOf<typename T::mapped_type>::Read(&fresh[key], item, ctx);
                },
                ctx);
            if (isMap) v = std::move(fresh);
        } else if constexpr (detail::IsRef<T>::value) {
            using Target = std::remove_cvref_t<decltype(*v.get())>;
            v.Reset();
            fieldjson::ReadRef(in, StaticTypeOf<Target>(), [&v](Object* o) { v = T(dynamic_cast<Target*>(o)); }, ctx);
        } else if constexpr (ReflectedRecord<T>) {
            ReadFields(RecordFields(), &v, in, ctx, "record");
        } else if constexpr (detail::FieldListRecord<T>) {
            if (!fieldjson::IsRecord(in, ctx)) return;
            T::StoreFields(v, [&in, &ctx](std::string_view name, auto& field) {
                using F = std::remove_cvref_t<decltype(field)>;
                if (const nlohmann::json* item = fieldjson::Find(in, name)) FieldKindOf<F>::Read(&field, *item, ctx);
            });
        } else {
            static_assert(sizeof(T) == 0, "no field kind for this type: give it Reflect or a Serializer");
        }
    }

    static const FieldKind& Get() {
        static const FieldKind kind{&Write, &Read};
        return kind;
    }

    // The fields of a record type.
    static const std::vector<FieldInfo>& RecordFields()
        requires ReflectedRecord<T>
    {
        static const std::vector<FieldInfo> fields = [] {
            std::vector<FieldInfo> f;
            RecordBuilder<T> builder(f);
            T::Reflect(builder);
            return f;
        }();
        return fields;
    }
};

template <typename T>
template <typename M>
RecordBuilder<T>& RecordBuilder<T>::Field(std::string name, M T::*member) {
    mFields.push_back(FieldInfo{
        std::move(name),
        [member](const void* instance, nlohmann::json& out, WriteContext& ctx) {
            FieldKindOf<M>::Write(&(static_cast<const T*>(instance)->*member), out, ctx);
        },
        [member](void* instance, const nlohmann::json& j, ReadContext& ctx) {
            FieldKindOf<M>::Read(&(static_cast<T*>(instance)->*member), j, ctx);
        }});
    return *this;
}

}  // namespace engine
