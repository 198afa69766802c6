/*
 * Runs HTTP requests without blocking, all driven by one process-wide libcurl multi handle. Header
 * and body are set before Send, which configures an easy handle and hands it over; from then on
 * Multi::running shares ownership of the State, because libcurl holds raw pointers into it. IsDone
 * moves the transfers on, at most once a frame, and PollAll stores the outcome of the finished
 * ones. A result other than InProgress is final, and a request is sent once.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"
#include "engine/core/Time.h"

namespace engine {

// libcurl reads the body and writes the answer and error text through pointers into this object,
// so it must stay at one address until Release has run. The easy handle is set only between Send
// and Release.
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

// libcurl's functions, from the library opened by the first request: a run that sends none never loads
// libcurl and the TLS, name-resolution and compression libraries it brings.
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_setopt) multi_setopt = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    bool complete = false;

    Curl() {
        static SharedLibrary library("libcurl", {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});
        if (!library.Load()) return;
        // Stops at the first missing function and leaves the rest null, so nothing may be called
        // unless complete is true.
        complete = Bind(library, global_init, "curl_global_init") &&
                   Bind(library, global_cleanup, "curl_global_cleanup") &&
                   Bind(library, multi_init, "curl_multi_init") && Bind(library, multi_setopt, "curl_multi_setopt") &&
                   Bind(library, multi_cleanup, "curl_multi_cleanup") &&
                   Bind(library, multi_add_handle, "curl_multi_add_handle") &&
                   Bind(library, multi_remove_handle, "curl_multi_remove_handle") &&
                   Bind(library, multi_perform, "curl_multi_perform") &&
                   Bind(library, multi_info_read, "curl_multi_info_read") &&
                   Bind(library, easy_init, "curl_easy_init") && Bind(library, easy_setopt, "curl_easy_setopt") &&
                   Bind(library, easy_getinfo, "curl_easy_getinfo") &&
                   Bind(library, easy_cleanup, "curl_easy_cleanup") &&
                   Bind(library, easy_strerror, "curl_easy_strerror") &&
                   Bind(library, slist_append, "curl_slist_append") &&
                   Bind(library, slist_free_all, "curl_slist_free_all");
    }
    template <typename Fn>
    static bool Bind(SharedLibrary& library, Fn& fn, const char* name) {
        fn = library.Function<Fn>(name);
        return fn != nullptr;
    }
};

// The process-wide multi handle and the exchanges it drives; no handle when libcurl is absent (every
// request then fails as a connection error).
struct Multi {
    Curl curl;
    CURLM* handle = nullptr;
    std::unordered_map<CURL*, std::shared_ptr<HttpRequest::State>> running;
    int64_t lastPolledFrame = -1;

    Multi() {
        if (!curl.complete) return;
        curl.global_init(CURL_GLOBAL_DEFAULT);
        handle = curl.multi_init();
        // A few connections per host at a time; further requests wait their turn inside libcurl instead of
        // flooding a small server's accept queue.
        if (handle) curl.multi_setopt(handle, CURLMOPT_MAX_HOST_CONNECTIONS, 4L);
    }
    ~Multi() {
        if (!curl.complete) return;
        // Easy handles are released before the multi handle, and that before the global cleanup.
        // Release also clears each easy pointer, so a request that outlives this object finds
        // nothing left to free.
        for (auto& [easy, state] : running) Release(*state);
        running.clear();
        if (handle) curl.multi_cleanup(handle);
        curl.global_cleanup();
    }
    // The easy handle leaves the multi handle before it is cleaned up, and the header list goes
    // last since libcurl uses it without a copy. Cleared pointers make a second call do nothing.
    void Release(HttpRequest::State& state) {
        if (state.easy) {
            if (handle) curl.multi_remove_handle(handle, state.easy);
            curl.easy_cleanup(state.easy);
            state.easy = nullptr;
        }
        if (state.headers) {
            curl.slist_free_all(state.headers);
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

// Returning less than was offered makes libcurl end the transfer with a write error. The check
// comes before the append: with 16,777,000 bytes held, 1,000 more would pass the limit of
// 16,777,216, so that piece is refused and the answer keeps what it had.
size_t WriteAnswer(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<HttpRequest::State*>(user);
    if (state->answer.size() + size * count > kMaxAnswerBytes) {
        state->tooLarge = true;
        return 0;
    }
    state->answer.append(data, size * count);
    return size * count;
}

// A 204 is a success and a 304 a protocol error, though libcurl reports CURLE_OK for both. Codes
// not named here, such as a failed name lookup or a timeout, count as connection errors.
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
    // A request that is running, finished, failed or abandoned returns false here. The failures
    // below also set a result, so IsDone is true for them at once.
    if (s.easy || s.result != HttpResult::InProgress) return false;
    Multi& multi = TheMulti();
    if (!multi.handle) {
        s.error = multi.curl.complete ? "libcurl could not set up the request" : "libcurl is not available";
        s.result = HttpResult::ConnectionError;
        return false;
    }
    const Curl& curl = multi.curl;
    s.easy = curl.easy_init();
    if (!s.easy) {
        s.error = "libcurl could not set up the request";
        s.result = HttpResult::ConnectionError;
        return false;
    }
    CURL* e = s.easy;
    // The option calls are variadic, so numbers must have the exact type libcurl reads: long for
    // plain options, curl_off_t for the _LARGE one.
    curl.easy_setopt(e, CURLOPT_URL, s.url.c_str());
    curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(e, CURLOPT_CUSTOMREQUEST, s.method.c_str());
    // A POST without a body still sends an empty one. The explicit size lets the bytes contain
    // zeros, and libcurl reads them in place, so the body must not change until the transfer ends.
    if (!s.body.empty() || s.method == "POST") {
        curl.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(s.body.size()));
        curl.easy_setopt(e, CURLOPT_POSTFIELDS, s.body.data());
    }
    if (!s.headerLine.empty()) {
        s.headers = curl.slist_append(nullptr, s.headerLine.c_str());
        // libcurl would otherwise add its own content type and an Expect header.
        s.headers = curl.slist_append(s.headers, "Expect:");
        curl.easy_setopt(e, CURLOPT_HTTPHEADER, s.headers);
    }
    curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteAnswer);
    curl.easy_setopt(e, CURLOPT_WRITEDATA, mState.get());
    curl.easy_setopt(e, CURLOPT_ERRORBUFFER, s.errorBuffer);
    if (curl.multi_add_handle(multi.handle, e) != CURLM_OK) {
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
    const Curl& curl = multi.curl;
    int stillRunning = 0;
    curl.multi_perform(multi.handle, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl.multi_info_read(multi.handle, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = multi.running.find(msg->easy_handle);
        if (it == multi.running.end()) continue;
        // Holds a share of its own, as erasing the entry drops the one in the map.
        std::shared_ptr<State> state = it->second;
        multi.running.erase(it);
        curl.easy_getinfo(state->easy, CURLINFO_RESPONSE_CODE, &state->code);
        state->result = Classify(msg->data.result, state->code);
        // The fuller messages come first: an answer refused for size would otherwise read as a
        // plain write error. When libcurl wrote nothing to errorBuffer, its standard text for the
        // code is used.
        if (state->result == HttpResult::ProtocolError && msg->data.result == CURLE_OK)
            state->error = "HTTP status " + std::to_string(state->code) +
                           (state->code >= 300 && state->code < 400 ? " (redirects are not followed)" : "");
        else if (state->tooLarge)
            state->error = "answer refused for size (over " + std::to_string(kMaxAnswerBytes) + " bytes)";
        else if (state->result != HttpResult::Success)
            state->error = state->errorBuffer[0] ? state->errorBuffer : curl.easy_strerror(msg->data.result);
        // Must come last: msg and the easy handle are no longer valid once the handle is released.
        multi.Release(*state);
    }
}

// The first call in a frame polls for all requests and later ones just read their result, so ten
// waiting requests cost one poll. A loop that waits inside a single frame would poll only once. An
// unsent request returns false.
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

// Ends a running transfer by taking its handle out of libcurl. A finished result is kept; an
// unfinished one becomes Abandoned, which also bars a later Send.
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
