// Fuzzes the save and preferences store: the document parse of both stores, then every record's field
// reader (player progress, level info, the reward module's user data) and the plain value readers over
// each stored value; and the same bytes read from disk through SaveStore and Prefs. A record that reads
// must write again and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/LevelInfo.h"
#include "data/UserData.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoreCodec.h"
#include "engine/storage/StoreDocument.h"
#include "rewards/MMOUserData.h"

namespace {

template <typename Record>
void ReadRecord(const nlohmann::json& value) {
    Record record;
    if (!engine::StoreCodec<Record>::Read(value, record)) return;
    nlohmann::json written;
    engine::StoreCodec<Record>::Write(written, record);
    Record again;
    if (!engine::StoreCodec<Record>::Read(written, again)) __builtin_trap();
    nlohmann::json rewritten;
    engine::StoreCodec<Record>::Write(rewritten, again);
    if (rewritten != written) __builtin_trap();
}

template <typename T>
void ReadValue(const nlohmann::json& value) {
    T decoded{};
    (void)engine::StoreCodec<T>::Read(value, decoded);
}

void ReadEveryWay(const nlohmann::json& value) {
    ReadRecord<UserData>(value);
    ReadRecord<LevelInfo>(value);
    ReadRecord<MMOUserData>(value);
    ReadValue<int>(value);
    ReadValue<int64_t>(value);
    ReadValue<uint8_t>(value);
    ReadValue<float>(value);
    ReadValue<double>(value);
    ReadValue<bool>(value);
    ReadValue<std::string>(value);
    ReadValue<std::vector<int>>(value);
    ReadValue<std::vector<std::string>>(value);
    ReadValue<std::map<int, int>>(value);
    ReadValue<std::map<std::string, std::vector<int>>>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const fuzz::Input input = fuzz::Split(data, size);
    const char* format = input.selector & 1 ? "prefs" : "savestore";
    std::string why;
    if (auto values = engine::StoreDocument::Parse(input.rest, format, why)) {
        for (auto it = values->begin(); it != values->end(); ++it) ReadEveryWay(it.value());
        (void)engine::StoreDocument::Serialize(*values, format);
    }
    ReadEveryWay(nlohmann::json::parse(input.rest, nullptr, false));

    if (input.selector & 2) {
        // Through the stores' own file reads, as a restart reads a file it finds.
        const std::filesystem::path folder = fuzz::Scratch() / "store";
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        if (input.selector & 1) {
            fuzz::WriteFile(folder / engine::Prefs::kFileName, input.rest);
            engine::Prefs::SetFile(folder / engine::Prefs::kFileName);
            (void)engine::Prefs::GetInt("Level", 1);
            (void)engine::Prefs::GetFloat("Volume", 1.0f);
            (void)engine::Prefs::GetString("Language", "en");
            engine::Prefs::ClearCache();
        } else {
            fuzz::WriteFile(folder / engine::SaveStore::kDefaultFile, input.rest);
            engine::SaveStore::SetRoot(folder);
            (void)engine::SaveStore::Load<UserData>(StorageBase<UserData>::RecordKey());
            (void)engine::SaveStore::Load<int>("Level", 1);
            (void)engine::SaveStore::Load<std::vector<int>>("Order");
            engine::SaveStore::ClearCache();
        }
    }
    return 0;
}
