#include "rewards/MMOSaveCopy.h"

#include <nlohmann/json.hpp>

#include "engine/storage/StoreDocument.h"
#include "rewards/MMOUserData.h"

bool MMOSaveCopy::Validate(std::string_view text, int64_t localVersion, std::string& why) {
    auto values = engine::StoreDocument::Parse(text, SaveFormat, why);
    if (!values) return false;
    auto record = values->find(MMOUserData::TypeName);
    if (record == values->end() || !record->is_object()) {
        why = "no module record in it";
        return false;
    }
    auto version = record->find(MMOUserData::DataVersionField);
    if (version == record->end() || !version->is_number_integer()) {
        why = "its module record has no version";
        return false;
    }
    if (version->get<int64_t>() <= localVersion) {
        why = "its module record is not newer than the local one";
        return false;
    }
    return true;
}
