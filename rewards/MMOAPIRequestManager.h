#pragma once
// The reward service's client: each SendRequest adds a request unit (MMOAPIRequestUnit) for that request
// alone, so any number may be in flight and answers may come in any order. It also keeps the last answer
// of each type that a caller stored (SetData / GetData); nothing is stored by the client itself.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "rewards/MMOAPIRequestUnit.h"
#include "rewards/MMOComponentSingleton.h"
#include "rewards/MMORequestBase.h"

class MMOAPIRequestManager : public MMOComponentSingleton<MMOAPIRequestManager> {
    ENGINE_TYPE(MMOAPIRequestManager, engine::Behaviour)
public:
    // U: an answer record (derived from MMORespondBase), or std::string for answers nobody reads.
    template <typename T, typename U>
    void SendRequest(const T& pRequestData, std::function<void(U)> pRespondCallback,
                     std::function<void(int)> pErrorCallback = {}) {
        Send(pRequestData, MakeDecoder<U>(std::move(pRespondCallback)), std::move(pErrorCallback));
    }
    template <typename T>
    void SendRequest(const T& pRequestData, std::function<void(std::string)> pRespondCallback = {},
                     std::function<void(int)> pErrorCallback = {}) {
        SendRequest<T, std::string>(pRequestData, std::move(pRespondCallback), std::move(pErrorCallback));
    }

    template <typename T>
    std::shared_ptr<T> GetData() const {
        auto it = mDataCache.find(std::type_index(typeid(T)));
        return it == mDataCache.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
    }
    template <typename T>
    void SetData(T data) {
        mDataCache[std::type_index(typeid(T))] = std::make_shared<T>(std::move(data));
    }

    void OnRequestOver(MMOAPIRequestUnit* unit);
    // The live units (tests).
    size_t UnitCount() const;

    // Whether `data` is a JSON string (the answers nobody reads); its text when it is.
    static bool ReadTextData(const nlohmann::json& data, std::string& out);

private:
    template <typename U>
    static MMOAPIRequestUnit::Decoder MakeDecoder(std::function<void(U)> callback) {
        return [callback = std::move(callback)](const nlohmann::json& data) -> std::optional<std::function<void()>> {
            U value{};
            if constexpr (std::is_same_v<U, std::string>) {
                if (!ReadTextData(data, value)) return std::nullopt;
            } else {
                if (!static_cast<MMORespondBase&>(value).Read(data)) return std::nullopt;
            }
            if (!callback) return std::function<void()>();
            return std::function<void()>([callback, value = std::move(value)]() { callback(value); });
        };
    }
    void Send(const MMORequestBase& request, MMOAPIRequestUnit::Decoder decode, std::function<void(int)> onError);

    std::vector<engine::Ref<MMOAPIRequestUnit>> mUnits;
    std::map<std::type_index, std::shared_ptr<MMORespondBase>> mDataCache;
};
