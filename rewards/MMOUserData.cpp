#include "rewards/MMOUserData.h"

#include "engine/storage/StoreCodec.h"

namespace {
constexpr std::string_view kHasFirstLoaded = "mHasFirstLoaded";
constexpr std::string_view kHasBeenInvited = "mHasBeenInvited";

// A field that is present must hold the right kind; an absent one keeps its default.
template <typename V>
bool ReadOptional(const nlohmann::json& in, std::string_view name, V& value) {
    return !in.contains(name) || engine::ReadField(in, name, value);
}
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
    return ReadOptional(in, kHasFirstLoaded, mHasFirstLoaded) &&
           ReadOptional(in, kHasBeenInvited, mHasBeenInvited);
}
