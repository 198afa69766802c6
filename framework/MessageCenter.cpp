/*
 * Keeps one handler chain per message type in a static map: adding creates the chain on demand,
 * while removing, sending and counting only look it up.
 */
#include "framework/MessageCenter.h"

MessageCenter::DelMessageDelivery& MessageCenter::Chain(std::string_view messageType) {
    auto it = _dicMesage.find(messageType);
    if (it == _dicMesage.end()) it = _dicMesage.emplace(std::string(messageType), DelMessageDelivery()).first;
    return it->second;
}

void MessageCenter::RemoveMsgListener(std::string_view messageType, void (*handler)(const KeyValuesUpdate&)) {
    if (auto it = _dicMesage.find(messageType); it != _dicMesage.end()) it->second.RemoveFunction(handler);
}

void MessageCenter::SendMessage(std::string_view messageType, const KeyValuesUpdate& kv) {
    auto it = _dicMesage.find(messageType);
    if (it == _dicMesage.end() || it->second.Empty()) return;
    // A copy, so that a handler may add or remove handlers of this type (or clear the centre) meanwhile.
    DelMessageDelivery chain = it->second;
    // Runs the snapshot: a handler removed by an earlier one still gets this message, and one
    // added now waits for the next.
    chain.Invoke(kv);
}

void MessageCenter::ClearAllMsgListener() { _dicMesage.clear(); }

size_t MessageCenter::ListenerCount(std::string_view messageType) {
    auto it = _dicMesage.find(messageType);
    return it == _dicMesage.end() ? 0 : it->second.Count();
}
