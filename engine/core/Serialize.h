#pragma once
// Serializer<T>: how one designer field value is written to and read from JSON. Covers numbers, texts,
// booleans, named enums, vectors, colours, lists, maps, nested records (types with a static
// Reflect(RecordBuilder<T>&)) and object references (Ref<T>), which the contexts resolve: a reference into
// the same file is a path inside it, a reference to an asset is its resource path.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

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
    std::function<nlohmann::json(const void* instance, WriteContext&)> write;
    std::function<void(void* instance, const nlohmann::json&, ReadContext&)> read;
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
void ReadFields(const std::vector<FieldInfo>& fields, void* instance, const nlohmann::json& j, ReadContext& ctx,
                std::string_view typeName);
// Logs a value that has the wrong JSON kind for its field.
void ReportBadValue(const nlohmann::json& j, std::string_view expected, ReadContext& ctx);

template <typename T, typename = void>
struct Serializer;

template <>
struct Serializer<bool> {
    static nlohmann::json Write(bool v, WriteContext&) { return v; }
    static void Read(bool& v, const nlohmann::json& j, ReadContext& ctx) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number()) v = j.get<double>() != 0;
        else ReportBadValue(j, "boolean", ctx);
    }
};

template <typename T>
struct Serializer<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static nlohmann::json Write(T v, WriteContext&) { return v; }
    static void Read(T& v, const nlohmann::json& j, ReadContext& ctx) {
        if (j.is_number()) v = j.get<T>();
        else if (j.is_boolean()) v = static_cast<T>(j.get<bool>());
        else ReportBadValue(j, "number", ctx);
    }
};

template <>
struct Serializer<std::string> {
    static nlohmann::json Write(const std::string& v, WriteContext&) { return v; }
    static void Read(std::string& v, const nlohmann::json& j, ReadContext& ctx) {
        if (j.is_string()) v = j.get<std::string>();
        else ReportBadValue(j, "text", ctx);
    }
};

template <typename E>
struct Serializer<E, std::enable_if_t<std::is_enum_v<E>>> {
    static nlohmann::json Write(E v, WriteContext&) {
        if constexpr (NamedEnum<E>) {
            if (EnumDefined(v)) return EnumName(v);
        }
        return static_cast<long long>(v);
    }
    static void Read(E& v, const nlohmann::json& j, ReadContext& ctx) {
        if (j.is_number_integer()) {
            v = static_cast<E>(j.get<long long>());
            return;
        }
        if constexpr (NamedEnum<E>) {
            if (j.is_string() && EnumParse(j.get<std::string>(), v)) return;
        }
        ReportBadValue(j, "enum value", ctx);
    }
};

namespace detail {
template <size_t N>
bool ReadFloats(const nlohmann::json& j, std::array<float, N>& out, size_t minCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > N) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace detail

template <>
struct Serializer<Vector2> {
    static nlohmann::json Write(Vector2 v, WriteContext&) { return {v.x, v.y}; }
    static void Read(Vector2& v, const nlohmann::json& j, ReadContext& ctx) {
        std::array<float, 2> a{v.x, v.y};
        if (detail::ReadFloats(j, a, 2)) v = {a[0], a[1]};
        else ReportBadValue(j, "[x, y]", ctx);
    }
};
template <>
struct Serializer<Vector3> {
    static nlohmann::json Write(Vector3 v, WriteContext&) { return {v.x, v.y, v.z}; }
    static void Read(Vector3& v, const nlohmann::json& j, ReadContext& ctx) {
        std::array<float, 3> a{0, 0, 0};
        if (detail::ReadFloats(j, a, 2)) v = {a[0], a[1], a[2]};
        else ReportBadValue(j, "[x, y, z]", ctx);
    }
};
template <>
struct Serializer<Vector4> {
    static nlohmann::json Write(Vector4 v, WriteContext&) { return {v.x, v.y, v.z, v.w}; }
    static void Read(Vector4& v, const nlohmann::json& j, ReadContext& ctx) {
        std::array<float, 4> a{0, 0, 0, 0};
        if (detail::ReadFloats(j, a, 4)) v = {a[0], a[1], a[2], a[3]};
        else ReportBadValue(j, "[x, y, z, w]", ctx);
    }
};
// Quaternions are written as Euler angles in degrees; four numbers are read as x, y, z, w.
template <>
struct Serializer<Quaternion> {
    static nlohmann::json Write(Quaternion q, WriteContext&) {
        Vector3 e = q.eulerAngles();
        return {e.x, e.y, e.z};
    }
    static void Read(Quaternion& q, const nlohmann::json& j, ReadContext& ctx) {
        std::array<float, 4> a{0, 0, 0, 1};
        if (j.is_array() && j.size() == 4 && detail::ReadFloats(j, a, 4)) q = Quaternion{a[0], a[1], a[2], a[3]}.normalized();
        else if (detail::ReadFloats(j, a, 3)) q = Quaternion::Euler(a[0], a[1], a[2]);
        else ReportBadValue(j, "[x, y, z] Euler angles", ctx);
    }
};
// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB[AA]".
template <>
struct Serializer<Color> {
    static nlohmann::json Write(Color c, WriteContext&) { return {c.r, c.g, c.b, c.a}; }
    static void Read(Color& c, const nlohmann::json& j, ReadContext& ctx) {
        std::array<float, 4> a{0, 0, 0, 1};
        if (j.is_string()) {
            if (!Color::TryParseHtml(j.get<std::string>().c_str(), c)) ReportBadValue(j, "#RRGGBB colour", ctx);
        } else if (detail::ReadFloats(j, a, 3)) {
            c = {a[0], a[1], a[2], a[3]};
        } else {
            ReportBadValue(j, "[r, g, b, a] colour", ctx);
        }
    }
};
template <>
struct Serializer<Rect> {
    static nlohmann::json Write(Rect r, WriteContext&) { return {r.x, r.y, r.width, r.height}; }
    static void Read(Rect& r, const nlohmann::json& j, ReadContext& ctx) {
        std::array<float, 4> a{};
        if (detail::ReadFloats(j, a, 4)) r = {a[0], a[1], a[2], a[3]};
        else ReportBadValue(j, "[x, y, width, height]", ctx);
    }
};

template <typename T>
struct Serializer<std::vector<T>> {
    static nlohmann::json Write(const std::vector<T>& v, WriteContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : v) out.push_back(Serializer<T>::Write(item, ctx));
        return out;
    }
    static void Read(std::vector<T>& v, const nlohmann::json& j, ReadContext& ctx) {
        if (!j.is_array()) {
            ReportBadValue(j, "list", ctx);
            return;
        }
        // Sized first so that references resolved later point at stable elements.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) Serializer<T>::Read(v[i], j[i], ctx);
    }
};

template <typename K, typename V>
struct Serializer<std::map<K, V>> {
    static std::string KeyText(const K& k) {
        if constexpr (std::is_same_v<K, std::string>) return k;
        else if constexpr (NamedEnum<K>) return EnumName(k);
        else if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<long long>(k));
        else return std::to_string(k);
    }
    static bool KeyFrom(const std::string& s, K& k) {
        if constexpr (std::is_same_v<K, std::string>) {
            k = s;
            return true;
        } else if constexpr (NamedEnum<K>) {
            if (EnumParse(s, k)) return true;
            char* end = nullptr;
            long long n = std::strtoll(s.c_str(), &end, 10);
            if (end == s.c_str() || *end) return false;
            k = static_cast<K>(n);
            return true;
        } else {
            char* end = nullptr;
            long long n = std::strtoll(s.c_str(), &end, 10);
            if (end == s.c_str() || *end) return false;
            k = static_cast<K>(n);
            return true;
        }
    }
    static nlohmann::json Write(const std::map<K, V>& m, WriteContext& ctx) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [k, v] : m) out[KeyText(k)] = Serializer<V>::Write(v, ctx);
        return out;
    }
    static void Read(std::map<K, V>& m, const nlohmann::json& j, ReadContext& ctx) {
        if (!j.is_object()) {
            ReportBadValue(j, "map", ctx);
            return;
        }
        m.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            K key{};
            if (!KeyFrom(it.key(), key)) {
                ReportBadValue(it.key(), "map key", ctx);
                continue;
            }
            Serializer<V>::Read(m[key], it.value(), ctx);
        }
    }
};

template <typename T>
struct Serializer<T, std::enable_if_t<ReflectedRecord<T>>> {
    static const std::vector<FieldInfo>& Fields();
    static nlohmann::json Write(const T& v, WriteContext& ctx) { return WriteFields(Fields(), &v, ctx); }
    static void Read(T& v, const nlohmann::json& j, ReadContext& ctx) { ReadFields(Fields(), &v, j, ctx, "record"); }
};

// The reflected type of T, when T is a registered Object type; nullptr for Object itself.
template <typename T>
const TypeInfo* StaticTypeOf() {
    if constexpr (requires { T::StaticType(); }) return &T::StaticType();
    else return nullptr;
}

template <typename T>
struct Serializer<Ref<T>> {
    static nlohmann::json Write(const Ref<T>& r, WriteContext& ctx) { return ctx.WriteObjectRef(r.get()); }
    static void Read(Ref<T>& r, const nlohmann::json& j, ReadContext& ctx) {
        r.Reset();
        if (j.is_null()) return;
        ctx.ResolveObject(j, StaticTypeOf<T>(), [&r](Object* o) { r = Ref<T>(dynamic_cast<T*>(o)); });
    }
};


template <typename T>
template <typename M>
RecordBuilder<T>& RecordBuilder<T>::Field(std::string name, M T::*member) {
    mFields.push_back(FieldInfo{
        std::move(name),
        [member](const void* instance, WriteContext& ctx) {
            return Serializer<M>::Write(static_cast<const T*>(instance)->*member, ctx);
        },
        [member](void* instance, const nlohmann::json& j, ReadContext& ctx) {
            Serializer<M>::Read(static_cast<T*>(instance)->*member, j, ctx);
        }});
    return *this;
}

template <typename T>
const std::vector<FieldInfo>& Serializer<T, std::enable_if_t<ReflectedRecord<T>>>::Fields() {
    static const std::vector<FieldInfo> fields = [] {
        std::vector<FieldInfo> f;
        RecordBuilder<T> builder(f);
        T::Reflect(builder);
        return f;
    }();
    return fields;
}

}  // namespace engine
