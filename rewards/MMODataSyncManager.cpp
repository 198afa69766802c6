/*
 * Keeps the local save file and the service's copy in step. Once a login answer is in the request
 * client's cache, SyncUserData sets mIsSyncReady and may put a newer copy in place of the local
 * file. From then on Update and OnApplicationFocus lead to UploadUserData, which encodes the raw
 * file bytes with MMOEncrypt and sends them with the current data version. No path uploads before
 * that, so a save not yet compared with the service's copy cannot overwrite it.
 */
#include "rewards/MMODataSyncManager.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveStore.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOEncrypt.h"
#include "rewards/MMORequestSetUserData.h"
#include "rewards/MMORespondLogin.h"
#include "rewards/MMOSaveCopy.h"
#include "rewards/MMOUserData.h"

ENGINE_REGISTER_TYPE(MMODataSyncManager) {}

namespace {
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
}  // namespace

bool MMODataSyncManager::ModuleEnabled() {
    const MMOConstConfig* config = MMOConstConfig::Instance();
    return config && config->IsEnabled;
}

float MMODataSyncManager::UploadInterval() {
    const MMOConstConfig* config = MMOConstConfig::Instance();
    return static_cast<float>(config ? config->UploadInterval : 20);
}

void MMODataSyncManager::Initialize() { mUploadCountdown = UploadInterval(); }

void MMODataSyncManager::SyncUserData() {
    auto login = MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>();
    if (!login) return;
    // Whatever becomes of the service's copy, the local save is uploaded from now on: a refused copy is
    // then replaced by the good local one instead of being refused again at every login.
    mIsSyncReady = true;
    const int64_t local = MMOUserData::Instance()->DataVersion();
    // Only a strictly newer copy goes on: with local version 7, a service version of 7 keeps the
    // local file and 8 replaces it.
    if (login->DataVersion() <= local) return;
    auto text = MMOEncrypt::MD5Decrypt(login->Data());
    if (!text) {
        engine::Log::Error(std::string(RefusedText) + MMOEncrypt::LastError());
        return;
    }
    std::string why;
    if (!MMOSaveCopy::Validate(*text, why)) {
        engine::Log::Error(std::string(RefusedText) + why);
        return;
    }
    const auto previous = engine::SaveStore::ReadBytes();
    // The old bytes are set aside before the save is overwritten, and a failure here leaves the
    // save as it was. No bytes means nothing to keep.
    if (!previous.empty()) {
        const std::string kept = FreeReplacedName();
        if (kept.empty() || !engine::SaveStore::WriteBytes(kept, previous)) {
            engine::Log::Error(std::string(RefusedText) + "the local file could not be kept aside");
            return;
        }
    }
    if (!engine::SaveStore::WriteBytes(engine::SaveStore::kDefaultFile, Bytes(*text))) {
        engine::Log::Error(std::string(RefusedText) + "the save file could not be written");
        return;
    }
    // Loaded after the write, so that memory holds the restored state before OverrideData runs.
    MMOUserData::Load();
    engine::Log::Info(std::string(RestoredText) + std::to_string(login->DataVersion()));
    MMOAgentManager::Instance()->OverrideData();
}

std::string MMODataSyncManager::ReplacedName(int n) {
    if (n <= 1) return std::string(ReplacedFileName);
    const std::string_view name = ReplacedFileName;
    const size_t dot = name.rfind('.');
    // For n = 3 the name splits at its last dot and "-3" goes between, giving
    // "save_before_restore-3.json"; ReplacedFileName therefore has to contain a dot.
    return std::string(name.substr(0, dot)) + "-" + std::to_string(n) + std::string(name.substr(dot));
}

// symlink_status looks at the entry itself, so a link whose target is gone counts as taken too.
// With 99999 names taken the result is empty and the restore is refused.
std::string MMODataSyncManager::FreeReplacedName() {
    const std::filesystem::path root = engine::SaveStore::Root();
    if (root.empty()) return {};
    for (int n = 1; n < 100000; ++n) {
        std::string name = ReplacedName(n);
        std::error_code ec;
        // Any entry under the name counts as taken, so nothing there is ever replaced.
        if (!std::filesystem::exists(std::filesystem::symlink_status(root / name, ec))) return name;
    }
    return {};
}

void MMODataSyncManager::Update() {
    if (!ModuleEnabled() || !mIsSyncReady) return;
    mUploadCountdown -= engine::Time::unscaledDeltaTime();
    if (mUploadCountdown < 0) UploadUserData();
}

void MMODataSyncManager::OnApplicationFocus(bool) {
    if (ModuleEnabled()) UploadUserData();
}

void MMODataSyncManager::UploadUserData() {
    if (!mIsSyncReady) return;
    const auto bytes = engine::SaveStore::ReadBytes();
    auto text = MMOEncrypt::MD5Encrypt(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Restarted before the encoding check, so a save that fails to encode is tried again after a
    // full interval, not on the next frame.
    mUploadCountdown = UploadInterval();
    if (!text) {
        engine::Log::Error("MMODataSyncManager: save file not encoded: " + MMOEncrypt::LastError());
        return;
    }
    MMOAPIRequestManager::Instance()->SendRequest(
        MMORequestSetUserData(std::move(*text), MMOUserData::Instance()->DataVersion()));
}
