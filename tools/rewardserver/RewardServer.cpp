#include "tools/rewardserver/RewardServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "rewards/MMOConstConfig.h"

namespace {

using Json = nlohmann::ordered_json;

const std::map<std::string, RewardServer::Fault>& FaultNames() {
    static const std::map<std::string, RewardServer::Fault> names = {
        {"none", RewardServer::Fault::None},           {"http500", RewardServer::Fault::Http500},
        {"status", RewardServer::Fault::BadStatus},    {"silence", RewardServer::Fault::Silence},
        {"empty", RewardServer::Fault::EmptyBody},     {"notbase64", RewardServer::Fault::NotBase64},
        {"wrongkey", RewardServer::Fault::WrongKey},   {"wrongtype", RewardServer::Fault::WrongDataType},
        {"badsave", RewardServer::Fault::BadSave},
    };
    return names;
}

constexpr const char* kApis[] = {"login",     "setLevel",   "deleteUser",    "inviteProgress",
                                 "queryRank", "setInvite",  "setOutworldId", "setUserData"};

std::string Text(const Json& request, const char* name) {
    auto it = request.find(name);
    return it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

struct RewardServer::Impl {
    Options options;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    bool running = false;

    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::map<std::string, Fault> faults;
    std::map<std::string, bool> held;
    std::map<std::string, Identity> identities;  // by uid
    std::vector<std::string> requests;
    int nextId = 100001;

    // The answer body: the envelope as JSON, encrypted and Base64'd (with a fault applied).
    std::string Answer(Fault fault, int status, Json data) const {
        Json envelope = Json::object();
        envelope["status"] = fault == Fault::BadStatus ? 2 : status;
        envelope["error_msg"] = status == 1 ? "" : "refused";
        envelope["data"] = fault == Fault::WrongDataType ? Json(42) : std::move(data);
        MMOEncrypt::Keys keys = options.keys;
        if (fault == Fault::WrongKey) keys.aesKey = "NotTheRightKey16";
        return MMOEncrypt::AESEncrypt(envelope.dump(), keys).value_or(std::string());
    }

    Identity& Ensure(const std::string& uid) {
        auto it = identities.find(uid);
        if (it != identities.end()) return it->second;
        Identity id;
        id.uid = uid;
        const int n = nextId++;
        id.orvikId = "OV" + std::to_string(n);
        static constexpr char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
        for (int v = n, i = 0; i < 6; ++i, v /= 32) id.inviteCode += kLetters[v % 32];
        return identities.emplace(uid, std::move(id)).first->second;
    }

    // Serves one decoded request; fills status and data. Caller holds the lock.
    void Serve(const std::string& api, const Json& request, Fault fault, int& status, Json& data) {
        const std::string uid = Text(request, "uid");
        status = 1;
        data = "ok";
        if (uid.empty()) {
            status = 3;
            return;
        }
        if (api == "login") {
            Identity& id = Ensure(uid);
            data = Json::object();
            data["index_id"] = std::to_string(nextId);
            data["user_id"] = id.uid;
            data["invite_code"] = id.inviteCode;
            data["who_invite"] = id.whoInvite;
            data["data"] = fault == Fault::BadSave ? std::string("ZZ-not-hex") : id.data;
            data["level"] = id.level;
            data["outworld_id"] = id.outworldId;
            data["orvik_id"] = id.orvikId;
            data["version"] = fault == Fault::BadSave ? id.version + 1000 : id.version;
        } else if (api == "setLevel") {
            Identity& id = Ensure(uid);
            id.level = std::atoi(Text(request, "level").c_str());
        } else if (api == "deleteUser") {
            auto it = identities.find(uid);
            if (it == identities.end() || it->second.orvikId != Text(request, "orvik_id"))
                status = 2;
            else
                identities.erase(it);
        } else if (api == "inviteProgress") {
            const std::string code = Text(request, "code");
            Json users = Json::array();
            for (const auto& [key, other] : identities)
                if (!code.empty() && other.whoInvite == code)
                    users.push_back(Json{{"orvikID", other.orvikId}, {"level", other.level}});
            data = Json{{"allUser", std::move(users)}};
        } else if (api == "queryRank") {
            const int level = Ensure(uid).level;
            int rank = 1;
            for (const auto& [key, other] : identities)
                if (other.level > level) ++rank;
            data = Json{{"rank", rank}};
        } else if (api == "setInvite") {
            Identity& id = Ensure(uid);
            const std::string code = Text(request, "code");
            bool known = false;
            for (const auto& [key, other] : identities)
                if (other.inviteCode == code && key != uid) known = true;
            if (!known || !id.whoInvite.empty())
                status = 3;
            else
                id.whoInvite = code;
        } else if (api == "setOutworldId") {
            Ensure(uid).outworldId = Text(request, "outworldId");
        } else if (api == "setUserData") {
            Identity& id = Ensure(uid);
            auto it = request.find("version");
            if (it == request.end() || !it->is_number_integer()) {
                status = 3;
                return;
            }
            id.data = Text(request, "data");
            id.version = it->get<int64_t>();
        }
    }

    void Handle(const std::string& api, const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(mutex);
        requests.push_back(api);
        const auto faultIt = faults.find(api);
        const Fault fault = faultIt == faults.end() ? Fault::None : faultIt->second;
        wake.wait(lock, [&] { return stopping || !held[api]; });
        if (options.verbose) {
            std::printf("reward_server: %s (fault: %s)\n", api.c_str(), FaultName(fault));
            std::fflush(stdout);
        }
        if (fault == Fault::Http500) {
            res.status = 500;
            res.set_content("server error", "text/plain");
            return;
        }
        if (fault == Fault::Silence) {
            wake.wait_for(lock, std::chrono::duration<double>(options.silenceSeconds), [&] { return stopping; });
            res.status = 504;
            return;
        }
        if (fault == Fault::EmptyBody) {
            res.set_content("", "text/plain");
            return;
        }
        if (fault == Fault::NotBase64) {
            res.set_content("this is not base64 at all!", "text/plain");
            return;
        }
        auto plain = MMOEncrypt::AESDecrypt(req.body, options.keys);
        Json request = plain ? Json::parse(*plain, nullptr, false) : Json();
        if (!plain || request.is_discarded() || !request.is_object()) {
            res.status = 400;
            res.set_content("request could not be decoded", "text/plain");
            return;
        }
        int status = 1;
        Json data;
        Serve(api, request, fault, status, data);
        res.set_content(Answer(fault, status, std::move(data)), "text/plain; charset=utf-8");
    }
};

RewardServer::RewardServer(Options options) : mImpl(std::make_unique<Impl>()) {
    if (options.keys.aesKey.empty()) {
        options.keys = {std::string(MMOConstConfig::DefaultAESKeyText), std::string(MMOConstConfig::DefaultAESIVText),
                        std::string(MMOConstConfig::DefaultDESKeyText)};
    }
    mImpl->options = std::move(options);
    for (const char* api : kApis) {
        const std::string name = api;
        mImpl->server.Post("/" + name, [impl = mImpl.get(), name](const httplib::Request& req, httplib::Response& res) {
            impl->Handle(name, req, res);
        });
    }
}

RewardServer::~RewardServer() { Stop(); }

bool RewardServer::Start() {
    if (mImpl->running) return true;
    Impl& impl = *mImpl;
    impl.stopping = false;
    impl.server.new_task_queue = [] { return new httplib::ThreadPool(8); };
    if (!impl.options.keepAlive) impl.server.set_keep_alive_max_count(1);
    impl.server.set_keep_alive_timeout(2);
    impl.server.set_tcp_nodelay(true);
    if (impl.options.port == 0)
        impl.port = impl.server.bind_to_any_port(impl.options.host);
    else
        impl.port = impl.server.bind_to_port(impl.options.host, impl.options.port) ? impl.options.port : -1;
    if (impl.port <= 0) return false;
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    while (!impl.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    impl.running = true;
    return true;
}

void RewardServer::Stop() {
    if (!mImpl->running) return;
    {
        std::lock_guard lock(mImpl->mutex);
        mImpl->stopping = true;
    }
    mImpl->wake.notify_all();
    mImpl->server.stop();
    if (mImpl->thread.joinable()) mImpl->thread.join();
    mImpl->running = false;
}

int RewardServer::Port() const { return mImpl->port; }
std::string RewardServer::Url() const {
    return "http://" + mImpl->options.host + ":" + std::to_string(mImpl->port) + "/";
}

void RewardServer::SetFault(const std::string& api, Fault fault) {
    std::lock_guard lock(mImpl->mutex);
    mImpl->faults[api] = fault;
}
void RewardServer::ClearFaults() {
    std::lock_guard lock(mImpl->mutex);
    mImpl->faults.clear();
}
void RewardServer::Hold(const std::string& api) {
    std::lock_guard lock(mImpl->mutex);
    mImpl->held[api] = true;
}
void RewardServer::Release(const std::string& api) {
    {
        std::lock_guard lock(mImpl->mutex);
        mImpl->held[api] = false;
    }
    mImpl->wake.notify_all();
}

std::optional<RewardServer::Identity> RewardServer::Find(const std::string& uid) const {
    std::lock_guard lock(mImpl->mutex);
    auto it = mImpl->identities.find(uid);
    if (it == mImpl->identities.end()) return std::nullopt;
    return it->second;
}

void RewardServer::SetSavedData(const std::string& uid, const std::string& data, int64_t version) {
    std::lock_guard lock(mImpl->mutex);
    Identity& id = mImpl->Ensure(uid);
    id.data = data;
    id.version = version;
}

std::vector<std::string> RewardServer::Requests() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->requests;
}

int RewardServer::RequestCount(const std::string& api) const {
    std::lock_guard lock(mImpl->mutex);
    int n = 0;
    for (const auto& r : mImpl->requests) n += r == api;
    return n;
}

std::optional<RewardServer::Fault> RewardServer::ParseFault(const std::string& name) {
    auto it = FaultNames().find(name);
    if (it == FaultNames().end()) return std::nullopt;
    return it->second;
}

const char* RewardServer::FaultName(Fault fault) {
    for (const auto& [name, value] : FaultNames())
        if (value == fault) return name.c_str();
    return "none";
}
