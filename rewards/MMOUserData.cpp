#include "rewards/MMOUserData.h"

#include "engine/storage/StoreCodec.h"

namespace {
constexpr std::string_view kHasFirstLoaded = "mHasFirstLoaded";
constexpr std::string_view kHasBeenInvited = "mHasBeenInvited";

}  // namespace

void MMOUserData::FinishLoading() {
    mHasFirstLoaded = true;
    Save();
}

void MMOUserData::SetHasBeenInvited(bool value) {
    mHasBeenInvited = value;
    Save();
}

void MMOUserData::WriteFields(nlohmann::json& out) const {
    engine::WriteField(out, kHasFirstLoaded, mHasFirstLoaded);
    engine::WriteField(out, kHasBeenInvited, mHasBeenInvited);
}

bool MMOUserData::ReadFields(const nlohmann::json& in) {
    engine::ReadRecordField(in, kHasFirstLoaded, mHasFirstLoaded);
    engine::ReadRecordField(in, kHasBeenInvited, mHasBeenInvited);
    return true;
}
