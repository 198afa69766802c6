#include "rewards/MMODataSyncManager.h"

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
    const int64_t local = MMOUserData::Instance()->DataVersion();
    if (login->DataVersion() > local) {
        auto text = MMOEncrypt::MD5Decrypt(login->Data());
        std::string why;
        if (!text) {
            engine::Log::Error(std::string(RefusedText) + MMOEncrypt::LastError());
            return;
        }
        if (!MMOSaveCopy::Validate(*text, local, why)) {
            engine::Log::Error(std::string(RefusedText) + why);
            return;
        }
        const auto previous = engine::SaveStore::ReadBytes();
        if (!previous.empty() && !engine::SaveStore::WriteBytes(ReplacedFileName, previous)) {
            engine::Log::Error(std::string(RefusedText) + "the local file could not be kept aside");
            return;
        }
        if (!engine::SaveStore::WriteBytes(engine::SaveStore::kDefaultFile, Bytes(*text))) {
            engine::Log::Error(std::string(RefusedText) + "the save file could not be written");
            return;
        }
        MMOUserData::Load();
        engine::Log::Info(std::string(RestoredText) + std::to_string(login->DataVersion()));
        MMOAgentManager::Instance()->OverrideData();
    }
    mIsSyncReady = true;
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
    mUploadCountdown = UploadInterval();
    if (!text) {
        engine::Log::Error("MMODataSyncManager: save file not encoded: " + MMOEncrypt::LastError());
        return;
    }
    MMOAPIRequestManager::Instance()->SendRequest(
        MMORequestSetUserData(std::move(*text), MMOUserData::Instance()->DataVersion()));
}
