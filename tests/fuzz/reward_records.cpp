// Fuzzes the reward module's JSON records: the answer records read from any JSON value, and the reward
// table rows read from a table document.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "rewards/MMODataLevelDiamond.h"
#include "rewards/MMODataSkin.h"
#include "rewards/MMODataTask.h"
#include "rewards/MMORespondInviteProgress.h"
#include "rewards/MMORespondLogin.h"
#include "rewards/MMOTableFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_discarded()) {
        MMORespondLogin login;
        login.Read(json);
        MMORespondInviteProgress progress;
        progress.Read(json);
    }
    MMOTableFile::Parse("fuzz", text, [](const nlohmann::json& row) {
        MMODataTask task;
        MMODataSkin skin;
        MMODataLevelDiamond level;
        return task.Read(row) && skin.Read(row) && level.Read(row);
    });
    return 0;
}
