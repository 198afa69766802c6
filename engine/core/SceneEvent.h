#pragma once
// Persistent events set up in scene and template files: a list of calls (target object, operation by
// name, optional fixed argument) run in order, plus listeners added by code. SceneEvent<A> passes its
// argument to calls without a fixed one. In files: [{"target": {"ref": "path", "component": "Type"},
// "op": "Name", "arg": value}].
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Serialize.h"

namespace engine {

struct PersistentCall {
    Ref<Object> target;
    std::string operation;
    bool hasArgument = false;
    nlohmann::json argument;
};

namespace detail {
// Runs one persistent call; `dynamicArgument` is used when the call has no fixed argument.
void InvokePersistentCall(const PersistentCall& call, const nlohmann::json* dynamicArgument);
nlohmann::json ToArgumentJson(bool v);
nlohmann::json ToArgumentJson(int v);
nlohmann::json ToArgumentJson(float v);
nlohmann::json ToArgumentJson(const std::string& v);
nlohmann::json ToArgumentJson(Vector2 v);
nlohmann::json ToArgumentJson(Vector3 v);
}  // namespace detail

template <typename... Args>
class SceneEvent {
    static_assert(sizeof...(Args) <= 1, "scene events take at most one argument");

public:
    std::vector<PersistentCall> calls;
    Action<Args...> listeners;

    void AddListener(std::function<void(Args...)> fn, const Object* owner = nullptr) { listeners.Add(std::move(fn), owner); }
    template <typename T, typename R>
    void AddListener(T* obj, R (T::*method)(Args...)) { listeners.Add(obj, method); }
    template <typename T, typename R>
    void RemoveListener(T* obj, R (T::*method)(Args...)) { listeners.Remove(obj, method); }
    // Removes the listeners added by code; the calls set up in files stay.
    void RemoveAllListeners() { listeners.Clear(); }
    size_t GetPersistentEventCount() const { return calls.size(); }

    void Invoke(Args... args) {
        if constexpr (sizeof...(Args) == 0) {
            for (const auto& call : calls) detail::InvokePersistentCall(call, nullptr);
        } else {
            nlohmann::json dynamic = detail::ToArgumentJson(args...);
            for (const auto& call : calls) detail::InvokePersistentCall(call, &dynamic);
        }
        listeners.Invoke(args...);
    }
};

template <typename... Args>
struct Serializer<SceneEvent<Args...>> {
    static nlohmann::json Write(const SceneEvent<Args...>& e, WriteContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& call : e.calls) {
            nlohmann::json c = {{"target", ctx.WriteObjectRef(call.target.get())}, {"op", call.operation}};
            if (call.hasArgument) c["arg"] = call.argument;
            out.push_back(std::move(c));
        }
        return out;
    }
    static void Read(SceneEvent<Args...>& e, const nlohmann::json& j, ReadContext& ctx) {
        e.calls.clear();
        if (!j.is_array()) {
            ReportBadValue(j, "list of calls", ctx);
            return;
        }
        e.calls.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            const auto& c = j[i];
            PersistentCall& call = e.calls[i];
            if (!c.is_object() || !c.contains("op") || !c["op"].is_string()) {
                ReportBadValue(c, "{target, op, arg}", ctx);
                continue;
            }
            call.operation = c["op"].get<std::string>();
            if (c.contains("arg")) {
                call.hasArgument = true;
                call.argument = c["arg"];
            }
            if (c.contains("target"))
                ctx.ResolveObject(c["target"], nullptr, [&call](Object* o) { call.target = Ref<Object>(o); });
        }
    }
};

}  // namespace engine
