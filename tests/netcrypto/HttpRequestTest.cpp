// HTTP exchanges over loopback against an in-process server: method, header and body arrive; answers
// come back in any order; error statuses, refused connections and abandoned requests are told apart.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/HttpRequest.h"
#include "support/EngineTest.h"

namespace {

int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size);
    ::close(fd);
    return ntohs(addr.sin_port);
}

class HttpRequestTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mServer.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        mServer.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            while (!mRelease) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            res.set_content("slow", "text/plain");
        });
        mServer.Post("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string((16u << 20) + 1, 'x'), "text/plain");
        });
        mServer.Post("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/echo", 302);
        });
        mServer.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        mServer.set_keep_alive_max_count(1);
        mPort = mServer.bind_to_any_port("127.0.0.1");
        ASSERT_GT(mPort, 0);
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        while (!mServer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        mRelease = true;
        mServer.stop();
        if (mThread.joinable()) mThread.join();
        EngineTest::TearDown();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(mPort) + path; }

    // Ticks frames until the request is over or the wall-clock limit passes.
    static bool Wait(engine::HttpRequest& request, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            engine::Engine::Tick(0.02f);
            if (request.IsDone()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    httplib::Server mServer;
    std::thread mThread;
    int mPort = 0;
    std::atomic<bool> mRelease{false};
};

TEST_F(HttpRequestTest, PostCarriesMethodOneHeaderAndRawBody) {
    engine::HttpRequest request("POST", Url("/echo"));
    request.SetHeader("Content-Type", "text/plain; charset=utf-8");
    request.SetBody(std::string("a\0b", 3));
    ASSERT_TRUE(request.Send());
    EXPECT_FALSE(request.IsDone());
    ASSERT_TRUE(Wait(request));
    EXPECT_EQ(request.Result(), engine::HttpResult::Success);
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_EQ(request.Text(), std::string("POST|text/plain; charset=utf-8|a\0b", 34));
}

TEST_F(HttpRequestTest, SeveralInFlightCompleteInTheirOwnOrder) {
    engine::HttpRequest slow("POST", Url("/slow"));
    engine::HttpRequest fast("POST", Url("/echo"));
    ASSERT_TRUE(slow.Send());
    ASSERT_TRUE(fast.Send());
    ASSERT_TRUE(Wait(fast));
    EXPECT_FALSE(slow.IsDone());
    mRelease = true;
    ASSERT_TRUE(Wait(slow));
    EXPECT_EQ(slow.Text(), "slow");
}

TEST_F(HttpRequestTest, ErrorStatusRefusedConnectionAndAbandon) {
    engine::HttpRequest failing("POST", Url("/fail"));
    ASSERT_TRUE(failing.Send());
    ASSERT_TRUE(Wait(failing));
    EXPECT_EQ(failing.Result(), engine::HttpResult::ProtocolError);
    EXPECT_EQ(failing.ResponseCode(), 500);
    EXPECT_FALSE(failing.Error().empty());

    // A port nobody listens on: one the kernel handed out and took back.
    const int closedPort = ClosedPort();
    engine::HttpRequest refused("POST", "http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    ASSERT_TRUE(refused.Send());
    ASSERT_TRUE(Wait(refused));
    EXPECT_EQ(refused.Result(), engine::HttpResult::ConnectionError);
    EXPECT_EQ(refused.ResponseCode(), 0);

    engine::HttpRequest dropped("POST", Url("/slow"));
    ASSERT_TRUE(dropped.Send());
    dropped.Abandon();
    EXPECT_TRUE(dropped.IsDone());
    EXPECT_EQ(dropped.Result(), engine::HttpResult::Abandoned);

    engine::HttpRequest big("POST", Url("/big"));
    ASSERT_TRUE(big.Send());
    ASSERT_TRUE(Wait(big));
    EXPECT_EQ(big.Result(), engine::HttpResult::DataProcessingError);
    EXPECT_NE(big.Error().find("answer refused for size"), std::string::npos) << big.Error();

    // A redirect is not followed, and not an answer either.
    engine::HttpRequest moved("POST", Url("/moved"));
    ASSERT_TRUE(moved.Send());
    ASSERT_TRUE(Wait(moved));
    EXPECT_EQ(moved.Result(), engine::HttpResult::ProtocolError);
    EXPECT_EQ(moved.ResponseCode(), 302);
    EXPECT_NE(moved.Error().find("redirects are not followed"), std::string::npos) << moved.Error();

    engine::HttpRequest notHttp("POST", "file:///etc/passwd");
    ASSERT_TRUE(notHttp.Send());
    ASSERT_TRUE(Wait(notHttp));
    EXPECT_EQ(notHttp.Result(), engine::HttpResult::ConnectionError);
    EXPECT_TRUE(notHttp.Text().empty());
}

TEST(HttpRequestUrl, RedactedUrlDropsCredentials) {
    EXPECT_EQ(engine::HttpRequest::RedactedUrl("https://user:secret@host:8/api/"), "https://host:8/api/");
    EXPECT_EQ(engine::HttpRequest::RedactedUrl("http://127.0.0.1:9/a@b"), "http://127.0.0.1:9/a@b");
    EXPECT_EQ(engine::HttpRequest::RedactedUrl("host/api"), "host/api");
}

}  // namespace
