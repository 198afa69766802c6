/*
 * Turns a call stored as data into a real one: the target's reflected type is searched for the
 * operation by name, and the operation is invoked with its argument as JSON. A call that cannot be
 * resolved is skipped.
 */
#include "engine/core/SceneEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {
namespace detail {

void InvokePersistentCall(const PersistentCall& call, const nlohmann::json* dynamicArgument) {
    Object* target = call.target.get();
    if (!target) {
        // An entry the serializer rejected has neither target nor operation, so it is passed over
        // without a warning.
        if (!call.operation.empty()) Log::Format(LogLevel::Warning, "scene event: the target of '", call.operation, "' is gone");
        return;
    }
    const TypeInfo* type = target->GetTypeInfo();
    const OperationInfo* op = type ? type->FindOperation(call.operation) : nullptr;
    if (!op) {
        Log::Format(LogLevel::Error, "scene event: ", type ? type->name : std::string("?"), " has no operation '",
                    call.operation, "'");
        return;
    }
    // The fixed argument wins over the event's own. With neither, an operation that takes an
    // argument is handed null.
    const nlohmann::json* argument = call.hasArgument ? &call.argument : dynamicArgument;
    struct NoRefs : ReadContext {
        void ResolveObject(const nlohmann::json&, const TypeInfo*, std::function<void(Object*)> assign) override {
            // An object reference inside an argument comes out as null.
            assign(nullptr);
        }
        std::string Where() const override { return "scene event argument"; }
    } ctx;
    World::Guard("scene event", target, [&] { op->invoke(target, op->takesArgument ? argument : nullptr, ctx); });
}

nlohmann::json ToArgumentJson(bool v) { return v; }
nlohmann::json ToArgumentJson(int v) { return v; }
nlohmann::json ToArgumentJson(float v) { return v; }
nlohmann::json ToArgumentJson(const std::string& v) { return v; }
nlohmann::json ToArgumentJson(Vector2 v) { return {v.x, v.y}; }
nlohmann::json ToArgumentJson(Vector3 v) { return {v.x, v.y, v.z}; }

}  // namespace detail
}  // namespace engine
