#pragma once
// A string-keyed message centre: handlers registered under a message type run, in the order added, for
// every message sent to that type. A handler is an object's operation or a plain function; adding one
// twice makes it run twice, and removing takes off its most recent registration.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "framework/KeyValuesUpdate.h"

class MessageCenter {
public:
    // The chain of handlers of one message type.
    using DelMessageDelivery = engine::Action<const KeyValuesUpdate&>;

    template <typename T, typename R>
    static void AddMsgListener(std::string_view messageType, T* obj,
                               R (T::*handler)(const KeyValuesUpdate&)) {
        Chain(messageType).Add(obj, handler);
    }
    static void AddMsgListener(std::string_view messageType, void (*handler)(const KeyValuesUpdate&)) {
        Chain(messageType).AddFunction(handler);
    }
    // Leaves the type's entry in place, possibly with an empty chain; nothing when the type has none.
    template <typename T, typename R>
    static void RemoveMsgListener(std::string_view messageType, T* obj,
                                  R (T::*handler)(const KeyValuesUpdate&)) {
        if (auto it = _dicMesage.find(messageType); it != _dicMesage.end()) it->second.Remove(obj, handler);
    }
    static void RemoveMsgListener(std::string_view messageType, void (*handler)(const KeyValuesUpdate&));
    // Runs the type's handlers with `kv` before returning; nothing when it has none.
    static void SendMessage(std::string_view messageType, const KeyValuesUpdate& kv);
    static void ClearAllMsgListener();

    // How many handlers a type has (0 for an unknown type).
    static size_t ListenerCount(std::string_view messageType);

private:
    static DelMessageDelivery& Chain(std::string_view messageType);

    static inline std::map<std::string, DelMessageDelivery, std::less<>> _dicMesage;
};
