// The reward service's client against the loopback service: the wire form of the requests, answers
// reaching their own callbacks in any order, each injected fault's error code, the time-out on unscaled
// time, a failing answer callback, and the answer cache.
#include <nlohmann/json.hpp>

#include "RewardServerTest.h"
#include "engine/core/Log.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMOEncrypt.h"
#include "rewards/MMORequestDeleteUser.h"
#include "rewards/MMORequestInviteProgress.h"
#include "rewards/MMORequestLogin.h"
#include "rewards/MMORequestQueryRank.h"
#include "rewards/MMORequestSetLevel.h"
#include "rewards/MMORequestSetUserData.h"
#include "rewards/MMORespondInviteProgress.h"
#include "rewards/MMORespondLogin.h"
#include "rewards/MMORespondQueryRank.h"

namespace {

class MMOAPIRequestTest : public RewardServerTest {};

TEST_F(MMOAPIRequestTest, RequestsAreCompactJsonInMemberOrderAtTheServiceUrl) {
    EXPECT_EQ(MMORequestLogin().RequestJson(),
              R"({"uid":"device-1_com.elementlines.game","gameID":"com.elementlines.game"})");
    EXPECT_EQ(MMORequestSetLevel(12).RequestJson(),
              R"({"uid":"device-1_com.elementlines.game","gameID":"com.elementlines.game","level":"12"})");
    EXPECT_EQ(MMORequestSetUserData("0A-1B", 4294967296LL).RequestJson(),
              R"({"uid":"device-1_com.elementlines.game","gameID":"com.elementlines.game","data":"0A-1B",)"
              R"("version":4294967296})");
    EXPECT_EQ(MMORequestQueryRank().RequestURL(), mServer->Url() + "queryRank");
    MMOConstConfig::Instance()->ServerUrl = "https://other.example/api/";
    EXPECT_EQ(MMORequestDeleteUser("x").RequestURL(), "https://other.example/api/deleteUser");
}

TEST_F(MMOAPIRequestTest, BodyEncryptionMatchesThePartsSizesAndRoundTrips) {
    EXPECT_EQ(MMOEncrypt::AESEncrypt("a")->size(), 24u);
    EXPECT_EQ(MMOEncrypt::AESEncrypt("thirteen char")->size(), 44u);
    EXPECT_EQ(MMOEncrypt::AESDecrypt(*MMOEncrypt::AESEncrypt("{\"k\":\"\xC3\xA9\"}")).value(), "{\"k\":\"\xC3\xA9\"}");
    EXPECT_EQ(MMOEncrypt::MD5Encrypt("SaveData")->size(), 47u);
    EXPECT_EQ(MMOEncrypt::MD5Encrypt("").value(), "1D-47-1B-41-09-08-B5-71");
    EXPECT_EQ(MMOEncrypt::MD5Decrypt(" 1d-47 -1b-41-09-08-b5-71").value(), "");
    EXPECT_FALSE(MMOEncrypt::AESEncrypt(""));
    EXPECT_FALSE(MMOEncrypt::AESDecrypt(""));
    EXPECT_FALSE(MMOEncrypt::MD5Decrypt(""));
    EXPECT_FALSE(MMOEncrypt::MD5Decrypt("1D-47-1B-41-09-08-B5"));  // not whole blocks
    EXPECT_FALSE(MMOEncrypt::MD5Decrypt("1D-47-1B-41-09-08-B5-7G"));
}

TEST_F(MMOAPIRequestTest, FirstLoginCreatesTheIdentityAndTheUnitGoes) {
    std::optional<MMORespondLogin> answer;
    MMOAPIRequestManager::Instance()->SendRequest<MMORequestLogin, MMORespondLogin>(
        MMORequestLogin(), [&answer](MMORespondLogin r) { answer = std::move(r); }, [](int code) {
            ADD_FAILURE() << "error " << code;
        });
    EXPECT_EQ(MMOAPIRequestManager::Instance()->UnitCount(), 1u);
    ASSERT_TRUE(WaitFor([&] { return answer.has_value(); }));
    const auto identity = mServer->Find(Uid());
    ASSERT_TRUE(identity);
    EXPECT_EQ(answer->PlayerID(), identity->orvikId);
    EXPECT_EQ(answer->MyInviteCode(), identity->inviteCode);
    EXPECT_FALSE(answer->PlayerID().empty());
    EXPECT_EQ(answer->DataVersion(), 0);
    EXPECT_EQ(MMOAPIRequestManager::Instance()->UnitCount(), 0u);

    // A second login finds the same identity.
    std::optional<MMORespondLogin> again;
    MMOAPIRequestManager::Instance()->SendRequest<MMORequestLogin, MMORespondLogin>(
        MMORequestLogin(), [&again](MMORespondLogin r) { again = std::move(r); });
    ASSERT_TRUE(WaitFor([&] { return again.has_value(); }));
    EXPECT_EQ(again->PlayerID(), answer->PlayerID());
}

TEST_F(MMOAPIRequestTest, AnswersInFlightOutOfOrderReachTheirOwnCallbacks) {
    mServer->Hold("login");
    std::vector<std::string> order;
    auto* client = MMOAPIRequestManager::Instance();
    client->SendRequest<MMORequestLogin, MMORespondLogin>(
        MMORequestLogin(), [&order](MMORespondLogin r) { order.push_back("login " + r.orvik_id); });
    client->SendRequest<MMORequestQueryRank, MMORespondQueryRank>(
        MMORequestQueryRank(), [&order](MMORespondQueryRank r) { order.push_back("rank " + std::to_string(r.rank)); });
    client->SendRequest(MMORequestSetLevel(7), [&order](std::string text) { order.push_back("level " + text); });
    EXPECT_EQ(client->UnitCount(), 3u);
    ASSERT_TRUE(WaitFor([&] { return order.size() == 2; }));
    mServer->Release("login");
    ASSERT_TRUE(WaitFor([&] { return order.size() == 3; }));
    EXPECT_EQ(order.back(), "login " + mServer->Find(Uid())->orvikId);
    EXPECT_TRUE(std::count(order.begin(), order.end(), "rank 1") == 1);
    EXPECT_TRUE(std::count(order.begin(), order.end(), "level ok") == 1);
    EXPECT_EQ(client->UnitCount(), 0u);
}

TEST_F(MMOAPIRequestTest, EachInjectedFaultGivesItsErrorCode) {
    struct Case {
        RewardServer::Fault fault;
        int code;
        bool atTimeout;
    };
    using F = RewardServer::Fault;
    // An answer that arrives and cannot be decoded ends its request at once; only silence waits out
    // the time-out.
    const Case cases[] = {{F::Http500, 500, false},  {F::BadStatus, 2, false},  {F::Silence, -1, true},
                          {F::EmptyBody, -1, false}, {F::NotBase64, -1, false}, {F::WrongKey, -1, false},
                          {F::WrongDataType, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(RewardServer::FaultName(c.fault));
        mServer->SetFault("login", c.fault);
        engine::LogCapture log;
        int answers = 0, errors = 0, code = 0;
        const double sent = engine::Time::unscaledTimeAsDouble();
        double at = 0;
        MMOAPIRequestManager::Instance()->SendRequest<MMORequestLogin, MMORespondLogin>(
            MMORequestLogin(), [&answers](MMORespondLogin) { ++answers; },
            [&](int e) {
                ++errors;
                code = e;
                at = engine::Time::unscaledTimeAsDouble() - sent;
            });
        // The game's time scale does not stop the clock of a request.
        engine::Time::SetTimeScale(0);
        if (c.atTimeout) {
            // Give the service time to answer (or not), then run game time to the time-out.
            Pump(0.2);
            EXPECT_EQ(errors, 0);
            RunFrames(15.2f);
        } else {
            ASSERT_TRUE(WaitFor([&] { return errors > 0; }));
        }
        engine::Time::SetTimeScale(1);
        EXPECT_EQ(answers, 0);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(code, c.code);
        if (c.atTimeout) {
            EXPECT_NEAR(at, 15.0, 0.05);
            EXPECT_TRUE(log.Contains("MMOAPIRequest: login to ", engine::LogLevel::Error));
            EXPECT_TRUE(log.Contains("timed out after 15 s", engine::LogLevel::Error));
        } else {
            EXPECT_LT(at, 1.0);
        }
        if (c.code == 500) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        }
        EXPECT_EQ(MMOAPIRequestManager::Instance()->UnitCount(), 0u);
        // Nothing secret reaches the log.
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.text.find(MMOConstConfig::DefaultAESKeyText), std::string::npos);
            EXPECT_EQ(line.text.find("device-1"), std::string::npos) << line.text;
        }
    }
}

TEST_F(MMOAPIRequestTest, AnAnswerCallbackThatThrowsIsLoggedAndNoErrorFollows) {
    engine::LogCapture log;
    int errors = 0;
    bool called = false;
    MMOAPIRequestManager::Instance()->SendRequest<MMORequestLogin, MMORespondLogin>(
        MMORequestLogin(),
        [&called](MMORespondLogin) {
            called = true;
            throw std::runtime_error("boom");
        },
        [&errors](int) { ++errors; });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    RunFrames(16);
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(log.Contains("answer callback failed: boom", engine::LogLevel::Error));
    EXPECT_EQ(MMOAPIRequestManager::Instance()->UnitCount(), 0u);
}

TEST_F(MMOAPIRequestTest, TheCacheHoldsTheLastStoredAnswerOfEachType) {
    auto* client = MMOAPIRequestManager::Instance();
    EXPECT_EQ(client->GetData<MMORespondLogin>(), nullptr);
    MMORespondLogin login;
    login.orvik_id = "OV1";
    client->SetData(login);
    login.orvik_id = "OV2";
    client->SetData(login);
    ASSERT_NE(client->GetData<MMORespondLogin>(), nullptr);
    EXPECT_EQ(client->GetData<MMORespondLogin>()->PlayerID(), "OV2");
    EXPECT_EQ(client->GetData<MMORespondInviteProgress>(), nullptr);
}

TEST_F(MMOAPIRequestTest, AnswerRecordsReadDefaultsIgnoreExtrasAndRefuseWrongTypes) {
    MMORespondLogin login;
    EXPECT_TRUE(login.Read(nlohmann::json::parse(R"({"orvik_id":"OV9","extra":[1],"version":4294967296})")));
    EXPECT_EQ(login.orvik_id, "OV9");
    EXPECT_EQ(login.version, 4294967296LL);
    EXPECT_EQ(login.level, 0);
    EXPECT_FALSE(MMORespondLogin().Read(nlohmann::json::parse(R"({"version":"5"})")));
    EXPECT_FALSE(MMORespondLogin().Read(nlohmann::json::parse(R"({"level":4294967296})")));
    EXPECT_FALSE(MMORespondLogin().Read(nlohmann::json::parse("42")));
    MMORespondInviteProgress progress;
    EXPECT_TRUE(progress.Read(nlohmann::json::parse(R"({"allUser":[{"orvikID":"A","level":3},{}]})")));
    ASSERT_EQ(progress.UserList().size(), 2u);
    EXPECT_EQ(progress.UserList()[0].Level(), 3);
    EXPECT_FALSE(MMORespondInviteProgress().Read(nlohmann::json::parse(R"({"allUser":[1]})")));
}

}  // namespace
