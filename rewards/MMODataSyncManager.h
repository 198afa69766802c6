#pragma once
// The cloud copy of the player's whole save file. After each login answer a copy of a newer version from
// the service replaces the local file (once it is checked: it must read whole as the game reads its save,
// see MMOSaveCopy; the replaced file is kept under a name of its own) and the game reloads. From the first
// login answer on, refused copy or not, the whole file is uploaded every UploadInterval seconds of
// unscaled time and at every focus change while the module is on. Deactivating the object stops the
// uploads.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMOComponentSingleton.h"

class MMODataSyncManager : public MMOComponentSingleton<MMODataSyncManager> {
    ENGINE_TYPE(MMODataSyncManager, engine::Behaviour)
public:
    // The replaced save file is kept under this name in the save folder; later restores keep theirs as
    // "save_before_restore-2.json", "-3", ...: an earlier kept file is never overwritten.
    static constexpr std::string_view ReplacedFileName = "save_before_restore.json";
    // The name the n-th kept file gets (n from 1).
    static std::string ReplacedName(int n);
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
    // The first kept-file name nothing in the save folder holds; empty when there is none.
    static std::string FreeReplacedName();
    static bool ModuleEnabled();
    static float UploadInterval();

    bool mIsSyncReady = false;
    float mUploadCountdown = 20;
};
