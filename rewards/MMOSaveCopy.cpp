/*
 * Checks a save text without changing the local save. It parses the document, reads the known
 * records into throwaway objects through the game's own codec, then checks the flags. The first
 * failure ends the check and puts its reason in why.
 */
#include "rewards/MMOSaveCopy.h"

#include <nlohmann/json.hpp>

#include "data/UserData.h"
#include "engine/storage/StoreCodec.h"
#include "engine/storage/StoreDocument.h"
#include "rewards/MMOUserData.h"

namespace {

// Reads `stored` as a T as the record's own load would; false when it fails or any field or entry had to
// keep its default.
template <typename T>
bool ReadsWhole(const nlohmann::json& stored) {
    T record{};
    // The counter keeps running across reads, so the difference counts here: 4 before and 5 after
    // means one field fell back to its default, and the record is not whole even though Read
    // returned true.
    const int defaultedBefore = engine::storage_detail::DefaultedFieldCount();
    bool ok = false;
    try {
        ok = engine::StoreCodec<T>::Read(stored, record);
    } catch (const std::exception&) {
        ok = false;
    }
    return ok && engine::storage_detail::DefaultedFieldCount() == defaultedBefore;
}

}  // namespace

bool MMOSaveCopy::Validate(std::string_view text, std::string& why) {
    auto values = engine::StoreDocument::Parse(text, SaveFormat, why);
    if (!values) return false;
    auto record = values->find(MMOUserData::TypeName);
    // The module's record is required, while the progress record below may be absent.
    if (record == values->end() || !record->is_object()) {
        why = "no module record in it";
        return false;
    }
    if (!ReadsWhole<MMOUserData>(*record)) {
        why = "its module record does not read whole";
        return false;
    }
    const std::string progressKey = UserData::RecordKey();
    if (auto progress = values->find(progressKey); progress != values->end() && !ReadsWhole<UserData>(*progress)) {
        why = "its record " + progressKey + " does not read whole";
        return false;
    }
    // Flag keys are found by prefix because their endings vary. Keys that match neither prefix and
    // are not one of the two records pass unchecked.
    for (const auto& [key, value] : values->items()) {
        const bool flag = key.starts_with(UserData::FirstRunKeyPrefix) || key.starts_with(UserData::BuildKeyPrefix);
        if (flag && !value.is_boolean()) {
            why = "its flag " + key + " is not a flag";
            return false;
        }
    }
    return true;
}
