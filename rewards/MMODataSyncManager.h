#pragma once
// The cloud copy of the player's whole save file. After each login answer a newer copy from the service
// replaces the local file (once it is checked: it must be a save document whose module record is newer
// than the local one; the replaced file is kept aside) and the game reloads; from then on the whole file
// is uploaded every UploadInterval seconds of unscaled time and at every focus change while the module is
// on. Deactivating the object stops the uploads.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMOComponentSingleton.h"

class MMODataSyncManager : public MMOComponentSingleton<MMODataSyncManager> {
    ENGINE_TYPE(MMODataSyncManager, engine::Behaviour)
public:
    // The replaced save file is kept under this name in the save folder.
    static constexpr std::string_view ReplacedFileName = "save_before_restore.json";
    static constexpr std::string_view RestoredText = "MMODataSyncManager: restored the save copy of version ";
    static constexpr std::string_view RefusedText = "MMODataSyncManager: refused the service's save copy: ";

    void Initialize() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    // Called by the login answer, once it is in the client's cache.
    void SyncUserData();
    bool IsSyncReady() const { return mIsSyncReady; }
    float UploadCountdown() const { return mUploadCountdown; }

private:
    void UploadUserData();
    static bool ModuleEnabled();
    static float UploadInterval();

    bool mIsSyncReady = false;
    float mUploadCountdown = 20;
};
