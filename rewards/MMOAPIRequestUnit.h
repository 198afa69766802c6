#pragma once
// One request to the reward service in flight, a component on the client's object for that request
// alone: encrypts the body, posts it, looks at the exchange once per frame and, when it completes,
// decrypts and unpacks the answer and tells one callback. 15 s of unscaled time after the send it gives
// up with LostCode (logged). An answer that arrives and cannot be decoded is logged and ends the request
// at once with LostCode. An answer callback that throws is logged and ends the request without the error
// callback.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "rewards/MMORespondBase.h"

namespace engine {
class HttpRequest;
}

class MMOAPIRequestUnit : public engine::Behaviour {
    ENGINE_TYPE(MMOAPIRequestUnit, engine::Behaviour)
public:
    static constexpr float REQUEST_TIMEOUT = 15.0f;
    // The error code of a request that got no usable answer (timed out, or an answer not decoded).
    static constexpr int LostCode = -1;
    static constexpr std::string_view RequestMethod = "POST";
    static constexpr std::string_view HeaderName = "Content-Type";
    static constexpr std::string_view HeaderValue = "text/plain; charset=utf-8";
    static constexpr std::string_view ResponseCodePrefix = "MMOAPIRequest: response code ";

    // Turns the envelope's `data` into a call of the answer callback; no value when `data` does not have
    // the answer's shape.
    using Decoder = std::function<std::optional<std::function<void()>>(const nlohmann::json& data)>;

    MMOAPIRequestUnit();
    ~MMOAPIRequestUnit() override;

    std::function<void(MMOAPIRequestUnit*)> DelOver;
    std::string RequestURL;

    // Sends `requestJson` to `url`; `decode` reads the answer, `pErrorCallback` gets the error code.
    void SendRequest(const std::string& requestJson, std::string url, std::string_view apiName, Decoder decode,
                     std::function<void(int)> pErrorCallback);

    // The answer envelope (decrypted JSON): `status` (1 is success; 0 when absent), `error_msg` (never
    // read) and `data`. False for text that is not an envelope.
    static bool ParseEnvelope(std::string_view text, int& status, nlohmann::json& data);

    bool IsWaiting() const { return mIsWaiting; }
    float Elapsed() const { return mElapsed; }

    void Update() override;
    void OnDestroy() override;

private:
    void HandleCompletion();
    void Timeout();
    // Ends the request with LostCode.
    void Fail();
    void Over();

    std::unique_ptr<engine::HttpRequest> mRequest;
    Decoder mDecode;
    std::function<void(int)> mErrorCallback;
    std::string mApiName;
    bool mIsWaiting = false;
    float mElapsed = 0;
};
