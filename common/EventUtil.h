#pragma once
// The game's event bus: events named by enum values (GameEventID, UIEventID; the enum type is part of
// the key) with one untyped argument. Every handler of the event runs inside the send, in the order
// added (see EventSender for changes during a send). A send from another thread is handed to the main
// thread and runs at the start of the next frame.
#include <any>
#include <cstdint>
#include <utility>

#include "common/EnumKey.h"
#include "common/EventSender.h"

class EventUtil {
public:
    using Sender = EventSender<EnumKey, std::any>;

    // Adds a handler: (obj, &Type::Method) with a `const std::any&` or `std::any` argument, a plain
    // function, or any callable (then the returned token removes it). An empty handler is ignored.
    template <typename... Handler>
    static decltype(auto) AddListener(EnumKey eventType, Handler&&... handler) {
        return sender().AddListener(eventType, std::forward<Handler>(handler)...);
    }
    // Removes every registration of the handler (the same object and operation, function or token).
    template <typename... Handler>
    static void RemoveListener(EnumKey eventType, Handler&&... handler) {
        sender().RemoveListener(eventType, std::forward<Handler>(handler)...);
    }
    static bool HasListener(EnumKey eventType) { return sender().HasListener(eventType); }
    static void Clear() { sender().Clear(); }

    static void SendMessage(EnumKey eventType) { SendMessage(eventType, std::any()); }
    // Runs the handlers of `eventType` with `eventArg`. A handler's error is logged and ends this send.
    static void SendMessage(EnumKey eventType, std::any eventArg);

    // True on the thread that runs the frame loop.
    static bool OnMainThread();

private:
    static Sender& sender();
};
