#pragma once
// The reward module's saved record (key "MMOUserData" in the save store's default file). In use even with
// the module switched off: the start-up loading screen reads the first-load flag and the start-of-level
// hook sets it. This build holds the flags that the start-up road reads.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "rewards/MMOStorageBase.h"

class MMOUserData : public MMOStorageBase<MMOUserData> {
public:
    static constexpr std::string_view TypeName = "MMOUserData";

    MMOUserData() = default;

    // The module's first loading screen has gone through.
    bool HasFirstLoaded() const { return mHasFirstLoaded; }
    // Sets the first-load flag and saves.
    void FinishLoading();

    // The service accepted another player's invitation code for this player.
    bool HasBeenInvited() const { return mHasBeenInvited; }
    // Stores the value and saves.
    void SetHasBeenInvited(bool value);

protected:
    void WriteFields(nlohmann::json& out) const override;
    bool ReadFields(const nlohmann::json& in) override;

private:
    bool mHasFirstLoaded = false;
    bool mHasBeenInvited = false;
};
