// Cloud save against the loopback service: a newer copy restores the file and reloads, an older one is
// ignored, a corrupt or forged one is refused with nothing lost; uploads every 20 s of unscaled time and at
// focus changes, never after the manager is switched off.
#include <string>
#include <vector>

#include "RewardServerTest.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/storage/SaveStore.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMODataSyncManager.h"
#include "rewards/MMOEncrypt.h"
#include "rewards/MMORequestLogin.h"
#include "rewards/MMORespondLogin.h"

namespace {

// Returns the raw file content as one string, so tests can compare saves byte for byte. Without an
// argument it reads the store's default save; the restore tests pass the name of a file set aside.
std::string FileText(std::string_view file = engine::SaveStore::kDefaultFile) {
    const auto bytes = engine::SaveStore::ReadBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

// Each test writes a local save through MMOUserData, usually plants a copy on the loopback
// service, runs LoginAndSync and then compares the save file, the record in memory and the calls
// made on the agent.
class MMODataSyncTest : public RewardServerTest {
protected:
    void SetUp() override {
        RewardServerTest::SetUp();
        // The recording agent takes the game's place, so a restore shows up as a counted
        // "OverrideData" call.
        MMOAgentManager::Instance()->Init(&agent);
        MMOConstConfig::Instance()->IsEnabled = true;
    }
    void TearDown() override {
        // The upload test clears this flag on the shared instance; setting it here as well keeps
        // later tests independent of where that one ended.
        MMOConstConfig::Instance()->IsEnabled = true;
        RewardServerTest::TearDown();
    }

    // What the module does with a login answer: cache it, then synchronise.
    void LoginAndSync() {
        bool done = false;
        MMOAPIRequestManager::Instance()->SendRequest<MMORequestLogin, MMORespondLogin>(
            MMORequestLogin(), [&done](MMORespondLogin answer) {
                // SyncUserData is passed no answer, so the login answer has to be cached first.
                MMOAPIRequestManager::Instance()->SetData(answer);
                MMODataSyncManager::Instance()->SyncUserData();
                done = true;
            });
        // `done` is set after SyncUserData has returned, so the caller's checks see the outcome of
        // the sync and not just of the login.
        ASSERT_TRUE(WaitFor([&done] { return done; }));
    }

    // A save file as another device would have uploaded it: the user name and `saves` saves.
    static std::string RemoteCopy(const std::string& name, int saves, int64_t& version) {
        // Setting the name is the first save, which is why the loop below starts at 1: with
        // `saves` = 6 it adds five more, the sex going 1, 0, 1, 0, 1.
        MMOUserData::Instance()->SetUsername(name);
        for (int i = 1; i < saves; ++i) MMOUserData::Instance()->SetSex(i % 2);
        version = MMOUserData::Instance()->DataVersion();
        std::string text = FileText();
        // Both the file and the instance in memory must go. If either stayed, the local save that
        // the test makes next would start from the remote record.
        engine::SaveStore::DeleteFile();
        MMOUserData::ResetInstanceForTests();
        return text;
    }

    // Counts the uploads that have reached the service. Requests take time to arrive, so tests
    // wait for an expected count and pump before they check that nothing came.
    int Uploads() const { return mServer->RequestCount("setUserData"); }

    RecordingAgent agent;
};

TEST_F(MMODataSyncTest, ANewerCopyReplacesTheFileKeepsTheOldOneAsideAndTheGameReloads) {
    int64_t remoteVersion = 0;
    const std::string remote = RemoteCopy("Remote", 6, remoteVersion);
    mServer->SetSavedData(Uid(), *MMOEncrypt::MD5Encrypt(remote), remoteVersion);
    MMOUserData::Instance()->SetUsername("Local");
    const std::string local = FileText();
    // Guards the set-up: one local save against six remote ones. Were the local version not lower,
    // the sync would rightly ignore the copy and the checks below would mean nothing.
    ASSERT_LT(MMOUserData::Instance()->DataVersion(), remoteVersion);

    LoginAndSync();
    EXPECT_EQ(MMOUserData::Instance()->Username(), "Remote");
    // The count goes on from the copy's version and not from the local one, one step past it.
    EXPECT_EQ(MMOUserData::Instance()->DataVersion(), remoteVersion + 1);
    EXPECT_EQ(agent.Count("OverrideData"), 1);
    // The replaced save is kept unchanged, byte for byte.
    EXPECT_EQ(FileText(MMODataSyncManager::ReplacedFileName), local);
    EXPECT_TRUE(MMODataSyncManager::Instance()->IsSyncReady());
}

TEST_F(MMODataSyncTest, AnEqualOrOlderCopyIsIgnoredAndUploadsStart) {
    int64_t remoteVersion = 0;
    const std::string remote = RemoteCopy("Remote", 2, remoteVersion);
    for (int i = 0; i < 4; ++i) MMOUserData::Instance()->SetUsername("Local");
    // The answer claims exactly the local version, which is the boundary case: a copy has to be
    // strictly newer to be restored.
    mServer->SetSavedData(Uid(), *MMOEncrypt::MD5Encrypt(remote), MMOUserData::Instance()->DataVersion());
    const std::string local = FileText();
    LoginAndSync();
    EXPECT_EQ(FileText(), local);
    EXPECT_EQ(agent.Count("OverrideData"), 0);
    EXPECT_TRUE(MMODataSyncManager::Instance()->IsSyncReady());
}

// A save document around `values` (the JSON text of the values object), as a forged copy would be.
std::string Document(const std::string& values) {
    return "{\"format\":\"savestore\",\"version\":1,\"values\":" + values + "}";
}

TEST_F(MMODataSyncTest, CorruptOrForgedCopiesAreRefusedNothingIsLostAndUploadsGoOn) {
    int64_t remoteVersion = 0;
    const std::string remote = RemoteCopy("Remote", 2, remoteVersion);
    MMOUserData::Instance()->SetUsername("Local");
    // A well-formed module record, reused in the later cases so that the part next to it is the
    // only thing wrong with the document.
    const std::string module = "\"MMOUserData\":{\"mDataVersion\":500}";
    struct Case {
        const char* what;
        std::string data;
    };
    // The cases work inwards: the encoding, the key, the shape of the document, the module's
    // record, then the game's own progress records. A check at one layer does not cover the next.
    const Case cases[] = {
        {"not hex", "ZZ-01"},
        {"wrong key", *MMOEncrypt::MD5Encrypt(remote, {"", "", "WrongKey"})},
        {"not a save file", *MMOEncrypt::MD5Encrypt("{\"hello\":1}")},
        {"no module record", *MMOEncrypt::MD5Encrypt(Document("{}"))},
        {"60,000 deep", *MMOEncrypt::MD5Encrypt(Document("{" + module + ",\"x\":" + std::string(60000, '[') +
                                                         std::string(60000, ']') + "}"))},
        {"junk module field", *MMOEncrypt::MD5Encrypt(Document("{\"MMOUserData\":{\"mDataVersion\":\"many\"}}"))},
        {"junk progress record",
         *MMOEncrypt::MD5Encrypt(Document("{" + module + ",\"Storage_UserData\":{\"Key\":[1],\"LevelTypeInfoDic\":7}}"))},
        {"junk progress entry",
         *MMOEncrypt::MD5Encrypt(Document("{" + module + ",\"Storage_UserData\":{\"AcquiredMagicDic\":{\"0\":1e308}}}"))},
        {"junk flag", *MMOEncrypt::MD5Encrypt(Document("{" + module + ",\"StorageFirstDefault_UserData\":\"yes\"}"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so the error logged for an earlier copy cannot satisfy the
        // check for this one.
        engine::LogCapture log;
        // Version 1000 is far above the local one, so the copy is refused for its content and not
        // for its age.
        mServer->SetSavedData(Uid(), c.data, 1000);
        const std::string before = FileText();
        LoginAndSync();
        EXPECT_EQ(FileText(), before);
        EXPECT_EQ(MMOUserData::Instance()->Username(), "Local");
        EXPECT_TRUE(log.Contains(MMODataSyncManager::RefusedText, engine::LogLevel::Error));
        // A refused copy does not stop the backups: the local save goes up and replaces it.
        EXPECT_TRUE(MMODataSyncManager::Instance()->IsSyncReady());
    }
    // The service's own injected fault: an undecodable copy claiming a much newer version.
    {
        engine::LogCapture log;
        mServer->SetFault("login", RewardServer::Fault::BadSave);
        const std::string before = FileText();
        LoginAndSync();
        EXPECT_EQ(FileText(), before);
        EXPECT_TRUE(log.Contains(MMODataSyncManager::RefusedText, engine::LogLevel::Error));
        mServer->ClearFaults();
    }
    // Checked once for all the refusals above: no reload was asked for, and no file was set aside,
    // since that belongs to an accepted restore.
    EXPECT_EQ(agent.Count("OverrideData"), 0);
    EXPECT_FALSE(engine::SaveStore::Exists(MMODataSyncManager::ReplacedFileName));

    const int before = Uploads();
    // 20.5 s is just over one 20 s interval, so exactly one upload is due.
    RunFrames(20.5f);
    ASSERT_TRUE(WaitFor([&] { return Uploads() == before + 1; }));
    // If the uploaded text cannot be decrypted, value_or turns that into an empty string and a
    // failed comparison instead of a bad dereference.
    EXPECT_EQ(MMOEncrypt::MD5Decrypt(mServer->Find(Uid())->data).value_or(""), FileText());
}

// The version in the login answer decides, not the one inside the file: the copy holds two saves
// against six local ones, but the answer claims the local version plus 10.
TEST_F(MMODataSyncTest, ACopyWhoseInnerRecordIsOlderIsRestoredWhenTheAnswerIsNewer) {
    int64_t remoteVersion = 0;
    const std::string remote = RemoteCopy("Remote", 2, remoteVersion);
    for (int i = 0; i < 6; ++i) MMOUserData::Instance()->SetUsername("Local");
    ASSERT_GT(MMOUserData::Instance()->DataVersion(), remoteVersion);
    mServer->SetSavedData(Uid(), *MMOEncrypt::MD5Encrypt(remote), MMOUserData::Instance()->DataVersion() + 10);
    LoginAndSync();
    EXPECT_EQ(MMOUserData::Instance()->Username(), "Remote");
    EXPECT_EQ(agent.Count("OverrideData"), 1);
}

TEST_F(MMODataSyncTest, EveryRestoreKeepsTheReplacedFileUnderANewName) {
    std::vector<std::string> replaced;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        int64_t remoteVersion = 0;
        // RemoteCopy deletes only the default save, so the files set aside in earlier rounds are
        // still there and the next restore has to find a free name.
        const std::string remote = RemoteCopy("Remote" + std::to_string(round), 2, remoteVersion);
        MMOUserData::Instance()->SetUsername("Local" + std::to_string(round));
        replaced.push_back(FileText());
        mServer->SetSavedData(Uid(), *MMOEncrypt::MD5Encrypt(remote), MMOUserData::Instance()->DataVersion() + 100);
        LoginAndSync();
        EXPECT_EQ(MMOUserData::Instance()->Username(), "Remote" + std::to_string(round));
    }
    EXPECT_EQ(MMODataSyncManager::ReplacedName(1), MMODataSyncManager::ReplacedFileName);
    EXPECT_EQ(MMODataSyncManager::ReplacedName(2), "save_before_restore-2.json");
    // Names count from 1 and the vector from 0; a restore that overwrote an earlier file would
    // fail here for that round.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(FileText(MMODataSyncManager::ReplacedName(n)), replaced[n - 1]) << n;
}

TEST_F(MMODataSyncTest, UploadsEveryIntervalOfUnscaledTimeAndAtEachFocusChange) {
    MMOUserData::Instance()->SetUsername("Local");
    // Nothing goes out before the first login answer.
    MMODataSyncManager::Instance();
    engine::Engine::SetApplicationFocus(false);
    RunFrames(25);
    LoginAndSync();
    EXPECT_EQ(Uploads(), 0);

    // With the time scale at 0 a countdown on scaled time would stand still, so the upload below
    // proves that unscaled time is used.
    engine::Time::SetTimeScale(0);
    RunFrames(19.5f);
    // Gives a request sent too early the time to reach the service before the count is checked.
    Pump(0.1);
    EXPECT_EQ(Uploads(), 0);
    // Together with the 19.5 s above this passes the 20 s mark.
    RunFrames(0.6f);
    ASSERT_TRUE(WaitFor([this] { return Uploads() == 1; }));
    engine::Time::SetTimeScale(1);
    const auto copy = mServer->Find(Uid());
    EXPECT_EQ(MMOEncrypt::MD5Decrypt(copy->data).value_or(""), FileText());
    EXPECT_EQ(copy->version, MMOUserData::Instance()->DataVersion());

    // A focus loss and gain: two uploads, and the countdown starts again from each.
    RunFrames(10);
    engine::Engine::SetApplicationFocus(false);
    engine::Engine::SetApplicationFocus(true);
    ASSERT_TRUE(WaitFor([this] { return Uploads() == 3; }));
    // Ten seconds had already run, so without a restart the countdown would be near 10.
    EXPECT_NEAR(MMODataSyncManager::Instance()->UploadCountdown(), 20, 0.5);

    // The module switched off: nothing goes out.
    MMOConstConfig::Instance()->IsEnabled = false;
    RunFrames(25);
    engine::Engine::SetApplicationFocus(false);
    engine::Engine::SetApplicationFocus(true);
    // Switched on again so that from here only the inactive object can hold the uploads back.
    MMOConstConfig::Instance()->IsEnabled = true;
    // The manager's object deactivated (account deletion): never again.
    MMODataSyncManager::Instance()->gameObject()->SetActive(false);
    RunFrames(45);
    engine::Engine::SetApplicationFocus(false);
    engine::Engine::SetApplicationFocus(true);
    Pump(0.2);
    // Still the three from before, which covers both the disabled stretch and the 45 s, over two
    // intervals, with the object inactive.
    EXPECT_EQ(Uploads(), 3);
}

}  // namespace
