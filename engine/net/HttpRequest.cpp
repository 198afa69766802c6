#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

struct HttpRequest::State {
    std::string method;
    std::string url;
    std::string headerLine;
    std::string body;
    std::string answer;
    std::string error;
    long code = 0;
    bool tooLarge = false;  // the answer passed kMaxAnswerBytes and was cut off
    HttpResult result = HttpResult::InProgress;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

// The process-wide multi handle and the exchanges it drives.
struct Multi {
    CURLM* handle = nullptr;
    std::unordered_map<CURL*, std::shared_ptr<HttpRequest::State>> running;
    int64_t lastPolledFrame = -1;

    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
        // A few connections per host at a time; further requests wait their turn inside libcurl instead of
        // flooding a small server's accept queue.
        if (handle) curl_multi_setopt(handle, CURLMOPT_MAX_HOST_CONNECTIONS, 4L);
    }
    ~Multi() {
        for (auto& [easy, state] : running) Release(*state);
        running.clear();
        if (handle) curl_multi_cleanup(handle);
        curl_global_cleanup();
    }
    void Release(HttpRequest::State& state) {
        if (state.easy) {
            if (handle) curl_multi_remove_handle(handle, state.easy);
            curl_easy_cleanup(state.easy);
            state.easy = nullptr;
        }
        if (state.headers) {
            curl_slist_free_all(state.headers);
            state.headers = nullptr;
        }
    }
};

Multi& TheMulti() {
    static Multi multi;
    return multi;
}

// Answers beyond this are refused (a data-processing error) rather than held in memory.
constexpr size_t kMaxAnswerBytes = 16u << 20;

size_t WriteAnswer(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<HttpRequest::State*>(user);
    if (state->answer.size() + size * count > kMaxAnswerBytes) {
        state->tooLarge = true;
        return 0;
    }
    state->answer.append(data, size * count);
    return size * count;
}

HttpResult Classify(CURLcode code, long status) {
    switch (code) {
        case CURLE_OK:
            // Only a 2xx status is an answer: a redirect (not followed) or an error status is not.
            return status >= 200 && status < 300 ? HttpResult::Success : HttpResult::ProtocolError;
        case CURLE_HTTP_RETURNED_ERROR:
            return HttpResult::ProtocolError;
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_OUT_OF_MEMORY:
            return HttpResult::DataProcessingError;
        default:
            return HttpResult::ConnectionError;
    }
}

}  // namespace

HttpRequest::HttpRequest(std::string method, std::string url) : mState(std::make_shared<State>()) {
    mState->method = std::move(method);
    mState->url = std::move(url);
}

HttpRequest::~HttpRequest() { Abandon(); }

void HttpRequest::SetHeader(std::string name, std::string value) { mState->headerLine = name + ": " + value; }

void HttpRequest::SetBody(std::string bytes) { mState->body = std::move(bytes); }

bool HttpRequest::Send() {
    State& s = *mState;
    if (s.easy || s.result != HttpResult::InProgress) return false;
    Multi& multi = TheMulti();
    s.easy = curl_easy_init();
    if (!s.easy || !multi.handle) {
        s.error = "libcurl could not set up the request";
        s.result = HttpResult::ConnectionError;
        return false;
    }
    CURL* e = s.easy;
    curl_easy_setopt(e, CURLOPT_URL, s.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, s.method.c_str());
    if (!s.body.empty() || s.method == "POST") {
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(s.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, s.body.data());
    }
    if (!s.headerLine.empty()) {
        s.headers = curl_slist_append(nullptr, s.headerLine.c_str());
        // libcurl would otherwise add its own content type and an Expect header.
        s.headers = curl_slist_append(s.headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, s.headers);
    }
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteAnswer);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, mState.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, s.errorBuffer);
    if (curl_multi_add_handle(multi.handle, e) != CURLM_OK) {
        s.error = "libcurl refused the request";
        s.result = HttpResult::ConnectionError;
        multi.Release(s);
        return false;
    }
    multi.running.emplace(e, mState);
    return true;
}

void HttpRequest::PollAll() {
    Multi& multi = TheMulti();
    if (!multi.handle || multi.running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(multi.handle, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi.handle, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = multi.running.find(msg->easy_handle);
        if (it == multi.running.end()) continue;
        std::shared_ptr<State> state = it->second;
        multi.running.erase(it);
        curl_easy_getinfo(state->easy, CURLINFO_RESPONSE_CODE, &state->code);
        state->result = Classify(msg->data.result, state->code);
        if (state->result == HttpResult::ProtocolError && msg->data.result == CURLE_OK)
            state->error = "HTTP status " + std::to_string(state->code) +
                           (state->code >= 300 && state->code < 400 ? " (redirects are not followed)" : "");
        else if (state->tooLarge)
            state->error = "answer refused for size (over " + std::to_string(kMaxAnswerBytes) + " bytes)";
        else if (state->result != HttpResult::Success)
            state->error = state->errorBuffer[0] ? state->errorBuffer : curl_easy_strerror(msg->data.result);
        multi.Release(*state);
    }
}

bool HttpRequest::IsDone() {
    if (mState->result == HttpResult::InProgress && mState->easy) {
        Multi& multi = TheMulti();
        const int64_t frame = Time::frameCount();
        if (frame != multi.lastPolledFrame) {
            multi.lastPolledFrame = frame;
            PollAll();
        }
    }
    return mState->result != HttpResult::InProgress;
}

void HttpRequest::Abandon() {
    if (!mState) return;
    if (mState->easy) {
        Multi& multi = TheMulti();
        multi.running.erase(mState->easy);
        multi.Release(*mState);
    }
    if (mState->result == HttpResult::InProgress) mState->result = HttpResult::Abandoned;
}

HttpResult HttpRequest::Result() const { return mState->result; }
long HttpRequest::ResponseCode() const { return mState->code; }
const std::string& HttpRequest::Text() const { return mState->answer; }
const std::string& HttpRequest::Error() const { return mState->error; }
const std::string& HttpRequest::Url() const { return mState->url; }

std::string HttpRequest::RedactedUrl(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t end = url.find_first_of("/?#", start);
    const size_t at = url.rfind('@', end == std::string::npos ? url.size() : end);
    if (at == std::string::npos || at < start) return url;
    return url.substr(0, start) + url.substr(at + 1);
}

}  // namespace engine
