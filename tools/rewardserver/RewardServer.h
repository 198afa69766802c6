#pragma once
// A loopback reward service that speaks the game's wire (AES/Base64 bodies, the answer envelope, the
// eight APIs): identities by uid made at first login with an id and an invitation code, the last saved
// copy and version returned at login, level reports, invitation progress and codes, a rank. Each API can
// be told to fail in one of several ways, or to hold its answers until released. Runs on its own thread;
// tests start it in-process, tools/reward_server.cpp runs it for a person. Logs API names and outcomes
// only, never bodies or keys.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rewards/MMOEncrypt.h"

class RewardServer {
public:
    enum class Fault {
        None,
        Http500,        // HTTP status 500
        BadStatus,      // an envelope with status 2
        Silence,        // no answer until well past the client's 15 s time-out
        EmptyBody,      // HTTP 200 with nothing in it
        NotBase64,      // a body that is not Base64
        WrongKey,       // the envelope encrypted with another key
        WrongDataType,  // `data` a JSON number where a string or record belongs
        BadSave,        // login only: a saved copy that does not decode
    };
    static std::optional<Fault> ParseFault(const std::string& name);
    static const char* FaultName(Fault fault);

    struct Identity {
        std::string uid;
        std::string orvikId;
        std::string inviteCode;
        std::string whoInvite;
        std::string outworldId;
        std::string data;
        int64_t version = 0;
        int level = 0;
    };

    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;  // 0: any free port
        MMOEncrypt::Keys keys;
        double silenceSeconds = 16;
        bool verbose = false;  // one line per request on stdout
        // Off: every connection closes after one answer, so Stop() never waits for idle clients.
        bool keepAlive = true;
    };

    explicit RewardServer(Options options);
    ~RewardServer();
    RewardServer(const RewardServer&) = delete;
    RewardServer& operator=(const RewardServer&) = delete;

    // Binds and starts serving; false when the address cannot be bound.
    bool Start();
    void Stop();
    int Port() const;
    // "http://host:port/".
    std::string Url() const;

    void SetFault(const std::string& api, Fault fault);
    void ClearFaults();
    // While an API is held its answers wait; Release lets the waiting ones go.
    void Hold(const std::string& api);
    void Release(const std::string& api);

    std::optional<Identity> Find(const std::string& uid) const;
    // Puts a saved copy (and its version) on an identity, making it when needed.
    void SetSavedData(const std::string& uid, const std::string& data, int64_t version);
    // The APIs of the requests that arrived, in order.
    std::vector<std::string> Requests() const;
    int RequestCount(const std::string& api) const;

    struct Impl;

private:
    std::unique_ptr<Impl> mImpl;
};
