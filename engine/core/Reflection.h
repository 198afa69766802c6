#pragma once
// The one registry of reflected types: each component, asset or record type registers its name, its
// designer fields and its callable operations once (ENGINE_TYPE in the class, ENGINE_REGISTER_TYPE in its
// .cpp). Templates, scenes, data assets, cloning, scene events and delayed calls by name all use it. JSON
// values are only named here (nlohmann/json_fwd.hpp); a unit that builds or reads JSON itself includes
// <nlohmann/json.hpp>.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Serialize.h"

namespace engine {

class Object;

struct OperationInfo {
    std::string name;
    bool takesArgument = false;
    // Calls the operation on `instance`; `argument` is null for an operation without one.
    std::function<void(Object* instance, const nlohmann::json* argument, ReadContext& ctx)> invoke;
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<Object*()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Which per-frame hooks the type overrides; types without them stay out of the frame lists.
    bool hasUpdate = false, hasFixedUpdate = false, hasLateUpdate = false;

    bool IsA(const TypeInfo* other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == other) return true;
        return false;
    }
    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    // Fields of the base types first, then this type's own.
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

// Reads the fields of `instance` (of reflected `type`) from a JSON object, skipping the "type" key;
// unknown fields and bad values are logged and skipped.
void ReadTypeFields(const TypeInfo& type, void* instance, const nlohmann::json& j, ReadContext& ctx);

class TypeRegistry {
public:
    static void Add(const TypeInfo* type);
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

// Collects the fields and operations of T inside its Reflect function.
template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : mInfo(info) {}

    template <typename M, typename C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        mInfo.fields.push_back(FieldInfo{
            std::move(name),
            [member](const void* instance, nlohmann::json& out, WriteContext& ctx) {
                FieldKindOf<M>::Write(&(static_cast<const T*>(instance)->*member), out, ctx);
            },
            [member](void* instance, const nlohmann::json& j, ReadContext& ctx) {
                FieldKindOf<M>::Read(&(static_cast<T*>(instance)->*member), j, ctx);
            }});
        return *this;
    }

    // A field reached through accessors (for values kept in another form inside the object).
    template <typename V>
    TypeBuilder& Property(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set) {
        mInfo.fields.push_back(FieldInfo{
            std::move(name),
            [get](const void* instance, nlohmann::json& out, WriteContext& ctx) {
                const V value = get(*static_cast<const T*>(instance));
                FieldKindOf<V>::Write(&value, out, ctx);
            },
            [set](void* instance, const nlohmann::json& j, ReadContext& ctx) {
                V value{};
                FieldKindOf<V>::Read(&value, j, ctx);
                set(*static_cast<T*>(instance), std::move(value));
            }});
        return *this;
    }

    template <typename C, typename R>
    TypeBuilder& Operation(std::string name, R (C::*op)()) {
        mInfo.operations.push_back(OperationInfo{std::move(name), false,
            [op](Object* instance, const nlohmann::json*, ReadContext&) {
                if (auto* self = dynamic_cast<T*>(instance)) (self->*op)();
            }});
        return *this;
    }
    template <typename C, typename R, typename A>
    TypeBuilder& Operation(std::string name, R (C::*op)(A)) {
        using Arg = std::remove_cvref_t<A>;
        mInfo.operations.push_back(OperationInfo{std::move(name), true,
            [op](Object* instance, const nlohmann::json* argument, ReadContext& ctx) {
                auto* self = dynamic_cast<T*>(instance);
                if (!self) return;
                Arg value{};
                if (argument) FieldKindOf<Arg>::Read(&value, *argument, ctx);
                (self->*op)(value);
            }});
        return *this;
    }

private:
    TypeInfo& mInfo;
};

namespace detail {
template <typename T, typename = void>
struct HookFlags {
    static void Fill(TypeInfo&) {}
};

template <typename T>
TypeInfo MakeTypeInfo(const char* name, const TypeInfo* base) {
    TypeInfo info;
    info.name = name;
    info.base = base;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = []() -> Object* { return new T(); };
    HookFlags<T>::Fill(info);
    TypeBuilder<T> builder(info);
    T::Reflect(builder);
    return info;
}
struct TypeRegistrar {
    explicit TypeRegistrar(const TypeInfo& type) { TypeRegistry::Add(&type); }
};
}  // namespace detail

}  // namespace engine

// Inside a reflected class: declares its type information. `Base` is its reflected base class.
#define ENGINE_TYPE(Type, Base)                                                             \
public:                                                                                     \
    using Super = Base;                                                                     \
    static const ::engine::TypeInfo& StaticType();                                          \
    const ::engine::TypeInfo* GetTypeInfo() const override { return &Type::StaticType(); } \
    static void Reflect(::engine::TypeBuilder<Type>& t);                                    \
                                                                                            \
private:

// In the class's .cpp: defines the type information and registers it by name at start-up. Follow it
// with the body of Reflect, e.g. `ENGINE_REGISTER_TYPE(Foo) { t.Field("mSpeed", &Foo::mSpeed); }`.
#define ENGINE_REGISTER_TYPE(Type)                                                              \
    const ::engine::TypeInfo& Type::StaticType() {                                              \
        static const ::engine::TypeInfo info =                                                  \
            ::engine::detail::MakeTypeInfo<Type>(#Type, &Type::Super::StaticType());           \
        return info;                                                                            \
    }                                                                                           \
    static const ::engine::detail::TypeRegistrar kRegistrar_##Type{Type::StaticType()};        \
    void Type::Reflect([[maybe_unused]] ::engine::TypeBuilder<Type>& t)
