#include "rewards/MMOAPIRequestUnit.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "rewards/MMOEncrypt.h"

ENGINE_REGISTER_TYPE(MMOAPIRequestUnit) {}

bool MMOAPIRequestUnit::ParseEnvelope(std::string_view text, int& status, nlohmann::json& data) {
    nlohmann::json envelope = nlohmann::json::parse(text, nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object()) return false;
    status = 0;
    if (auto it = envelope.find("status"); it != envelope.end() && !it->is_null()) {
        if (!it->is_number_integer()) return false;
        const auto v = it->get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return false;
        status = static_cast<int>(v);
    }
    if (auto it = envelope.find("data"); it != envelope.end()) data = std::move(*it);
    return true;
}

MMOAPIRequestUnit::MMOAPIRequestUnit() = default;
MMOAPIRequestUnit::~MMOAPIRequestUnit() = default;

void MMOAPIRequestUnit::SendRequest(const std::string& requestJson, std::string url, std::string_view apiName,
                                    Decoder decode, std::function<void(int)> pErrorCallback) {
    mApiName = std::string(apiName);
    mIsWaiting = true;
    mElapsed = 0;
    mErrorCallback = std::move(pErrorCallback);
    mDecode = std::move(decode);
    RequestURL = std::move(url);
    auto body = MMOEncrypt::AESEncrypt(requestJson);
    if (!body) {
        // Nothing to send; the time-out reports the request as lost.
        engine::Log::Error("MMOAPIRequest: " + mApiName + ": body not encrypted: " + MMOEncrypt::LastError());
        return;
    }
    mRequest = std::make_unique<engine::HttpRequest>(std::string(RequestMethod), RequestURL);
    mRequest->SetBody(std::move(*body));
    mRequest->SetHeader(std::string(HeaderName), std::string(HeaderValue));
    if (!mRequest->Send())
        engine::Log::Error("MMOAPIRequest: " + mApiName + ": not sent: " + mRequest->Error());
}

void MMOAPIRequestUnit::Update() {
    if (!mIsWaiting) return;
    if (mRequest && mRequest->IsDone() && mRequest->Result() != engine::HttpResult::Abandoned) {
        engine::Ref<MMOAPIRequestUnit> self(this);
        HandleCompletion();
        if (!self || !mIsWaiting) return;
    }
    mElapsed += engine::Time::unscaledDeltaTime();
    if (mElapsed >= REQUEST_TIMEOUT) Timeout();
}

void MMOAPIRequestUnit::HandleCompletion() {
    std::unique_ptr<engine::HttpRequest> request = std::move(mRequest);
    const long code = request->ResponseCode();
    engine::Log::Info(std::string(ResponseCodePrefix) + std::to_string(code) + " (" + mApiName + ")");
    engine::Ref<MMOAPIRequestUnit> self(this);
    if (request->Result() != engine::HttpResult::Success) {
        if (mErrorCallback) mErrorCallback(static_cast<int>(code));
        engine::Log::Error("MMOAPIRequest: " + mApiName + " to " + engine::HttpRequest::RedactedUrl(RequestURL) +
                           " failed: " + request->Error());
        if (self) Over();
        return;
    }
    auto plain = MMOEncrypt::AESDecrypt(request->Text());
    int status = 0;
    nlohmann::json data;
    if (!plain || !ParseEnvelope(*plain, status, data)) {
        engine::Log::Error("MMOAPIRequest: " + mApiName + ": answer could not be decoded" +
                           (plain ? std::string(" (not an envelope)") : ": " + MMOEncrypt::LastError()));
        Fail();
        return;
    }
    if (status != 1) {
        if (mErrorCallback) mErrorCallback(status);
        if (self) Over();
        return;
    }
    auto call = mDecode ? mDecode(data) : std::optional<std::function<void()>>(std::function<void()>());
    if (!call) {
        engine::Log::Error("MMOAPIRequest: " + mApiName + ": answer data has the wrong shape");
        Fail();
        return;
    }
    try {
        if (*call) (*call)();
    } catch (const std::exception& e) {
        engine::Log::Error("MMOAPIRequest: " + mApiName + ": answer callback failed: " + e.what());
    } catch (...) {
        engine::Log::Error("MMOAPIRequest: " + mApiName + ": answer callback failed");
    }
    if (self) Over();
}

void MMOAPIRequestUnit::Timeout() {
    engine::Log::Error("MMOAPIRequest: " + mApiName + " to " + engine::HttpRequest::RedactedUrl(RequestURL) +
                       " timed out after " + std::to_string(static_cast<int>(REQUEST_TIMEOUT)) + " s");
    if (mRequest) mRequest->Abandon();
    mRequest.reset();
    Fail();
}

void MMOAPIRequestUnit::Fail() {
    engine::Ref<MMOAPIRequestUnit> self(this);
    if (mErrorCallback) mErrorCallback(LostCode);
    if (self) Over();
}

void MMOAPIRequestUnit::Over() {
    mIsWaiting = false;
    if (DelOver) DelOver(this);
}

void MMOAPIRequestUnit::OnDestroy() {
    if (mRequest) mRequest->Abandon();
    mRequest.reset();
}
