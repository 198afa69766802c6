#pragma once
// One HTTP exchange over libcurl's multi interface: a method, a URL, one header, a raw body and a buffered
// answer. Send() starts it without blocking; IsDone() drives every exchange in flight (at most once per
// frame) and tells whether this one has completed. Any number may be in flight. Abandon() (or destroying
// the request) drops the exchange and ignores whatever comes later. HTTPS peers and host names are
// verified; only http and https URLs are followed, and redirects are not.
#include <memory>
#include <string>

namespace engine {

// How an exchange ended.
enum class HttpResult {
    InProgress,          // not sent yet, or still running
    ConnectionError,     // no answer: refused, unreachable, name not found, TLS failure, broken transfer
    ProtocolError,       // an answer with a status other than 2xx (a redirect included: none is followed)
    DataProcessingError, // an answer that could not be taken in (over 16 MB, or a broken encoding)
    Success,             // an answer with a 2xx status
    Abandoned,           // dropped by Abandon()
};

class HttpRequest {
public:
    HttpRequest(std::string method, std::string url);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Before Send(): the one request header and the raw upload.
    void SetHeader(std::string name, std::string value);
    void SetBody(std::string bytes);

    // Starts the exchange; false (with Error() set) when libcurl refused to set it up.
    bool Send();
    // True once the exchange is over (any result but InProgress).
    bool IsDone();
    void Abandon();

    HttpResult Result() const;
    // The HTTP status of the answer; 0 when no answer arrived.
    long ResponseCode() const;
    // The downloaded body.
    const std::string& Text() const;
    // libcurl's description of a failure (empty on success).
    const std::string& Error() const;
    const std::string& Url() const;

    // Drives every exchange in flight once; IsDone() calls it at most once per frame.
    static void PollAll();
    // The URL with any user name and password removed, for logs.
    static std::string RedactedUrl(const std::string& url);

    struct State;

private:
    std::shared_ptr<State> mState;
};

}  // namespace engine
