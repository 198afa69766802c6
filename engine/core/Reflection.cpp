/*
 * Looks up reflected types by name and moves their fields to and from JSON. TypeRegistrar objects
 * fill the registry during static initialisation; later lookups return the same TypeInfo pointers,
 * whose base links lead from a derived type to its ancestors. Readers go through the keys present
 * in the JSON and hand each value to the matching field's read function, logging what they can't
 * use, so one bad value doesn't stop the rest of a load.
 */
#include "engine/core/Reflection.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneVersions.h"

namespace engine {

namespace {
// A function-local static is built on first use, so registrars in other .cpp files can call Add
// whatever order static initialisers run in. std::less<> lets Find search with a string_view
// without making a string.
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> registry;
    return registry;
}
}  // namespace

// Searches from the type itself towards the root, so a derived field hides a base field of the
// same name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& op : t->operations)
            if (op.name == operationName) return &op;
    return nullptr;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (base) base->ForEachField(fn);
    for (const auto& f : fields) fn(f);
}

void TypeRegistry::Add(const TypeInfo* type) {
    auto& registry = Registry();
    // emplace keeps the first entry: a different type under a taken name is logged and not stored,
    // while adding the same type again does nothing.
    auto [it, inserted] = registry.emplace(type->name, type);
    if (!inserted && it->second != type) Log::Format(LogLevel::Error, "type registered twice: ", type->name);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, type] : Registry()) out.push_back(type);
    return out;
}

nlohmann::json WriteFields(const std::vector<FieldInfo>& fields, const void* instance, WriteContext& ctx) {
    nlohmann::json out;
    WriteFieldsInto(fields, instance, out, ctx);
    return out;
}

void WriteFieldsInto(const std::vector<FieldInfo>& fields, const void* instance, nlohmann::json& out, WriteContext& ctx) {
    // Starting from an empty object makes a record without fields come out as {} and not null, and
    // drops whatever out held before.
    out = nlohmann::json::object();
    for (const auto& f : fields) f.writeInto(instance, out[f.name], ctx);
}

void ReadFields(const std::vector<FieldInfo>& fields, void* instance, const nlohmann::json& j, ReadContext& ctx,
                std::string_view typeName) {
    if (!j.is_object()) {
        ReportBadValue(j, "record", ctx);
        return;
    }
    // Driven by the JSON's keys, not by the field list: a field the JSON leaves out keeps its
    // current value.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* field = nullptr;
        for (const auto& f : fields)
            if (f.name == it.key()) field = &f;
        if (!field) {
            Log::Format(LogLevel::Warning, ctx.Where(), ": ", typeName, " has no field '", it.key(), "'");
            continue;
        }
        // A value that makes the reader throw costs only this field; the loop goes on with the
        // next key.
        try {
            field->read(instance, it.value(), ctx);
        } catch (const std::exception& e) {
            Log::Format(LogLevel::Error, ctx.Where(), ": bad value for '", it.key(), "': ", e.what());
        }
    }
}

// Unlike ReadFields, this searches the base types too and doesn't check the shape of j. The caller
// must pass an object, as it.key() throws for an array; BuildJsonAsset tests is_object() first.
void ReadTypeFields(const TypeInfo& type, void* instance, const nlohmann::json& j, ReadContext& ctx) {
    SceneVersions::UITreeChanged();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "type") continue;
        const FieldInfo* field = type.FindField(it.key());
        if (!field) {
            Log::Format(LogLevel::Warning, ctx.Where(), ": ", type.name, " has no field '", it.key(), "'");
            continue;
        }
        try {
            field->read(instance, it.value(), ctx);
        } catch (const std::exception& e) {
            Log::Format(LogLevel::Error, ctx.Where(), ": bad value for ", type.name, ".", it.key(), ": ", e.what());
        }
    }
}

void ReportBadValue(const nlohmann::json& j, std::string_view expected, ReadContext& ctx) {
    Log::Format(LogLevel::Error, ctx.Where(), ": expected ", expected, ", found ", j.dump());
}

}  // namespace engine
