/*
 * Keeps handler runs on the thread of the frame loop: a send made there walks the event's chain at
 * once, while a send from another thread is posted to the engine and calls itself again from
 * there. An engine system refreshes the stored thread id on input and on reset, and a reset also
 * empties the handler store.
 */
#include "common/EventUtil.h"

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "common/GameConst.h"
#include "common/TextFormat.h"

namespace {

// Static initialisation runs on the main thread; every frame confirms which thread runs the loop.
std::atomic<std::thread::id> gMainThread{std::this_thread::get_id()};

class EventBusSystem : public engine::EngineSystem {
public:
    void OnInput() override { gMainThread.store(std::this_thread::get_id()); }
    void OnReset() override {
        gMainThread.store(std::this_thread::get_id());
        EventUtil::Clear();
    }
};

const bool kRegistered = [] {
    engine::Engine::AddSystem(std::make_shared<EventBusSystem>());
    return true;
}();

}  // namespace

EventUtil::Sender& EventUtil::sender() {
    static Sender* store = new Sender();  // lives for the process; handlers may run during teardown
    return *store;
}

bool EventUtil::OnMainThread() { return gMainThread.load() == std::this_thread::get_id(); }

void EventUtil::SendMessage(EnumKey eventType, std::any eventArg) {
    if (!OnMainThread()) {
        // The argument moves into the task, since this call returns before the task runs;
        // `mutable` lets the task move it on.
        engine::Engine::Post(
            [eventType, arg = std::move(eventArg)]() mutable { SendMessage(eventType, std::move(arg)); });
        return;
    }
    // If the second of three handlers throws, the third is skipped and the sender still returns
    // normally.
    try {
        sender().SendMessage(eventType, eventArg);
    } catch (const std::exception& e) {
        engine::Log::Error(text::Fill(GameConst::EventHandlerFailedText, {eventType.Name()}) +
                           e.what());
    } catch (...) {
        engine::Log::Error(text::Fill(GameConst::EventHandlerFailedText, {eventType.Name()}));
    }
}
