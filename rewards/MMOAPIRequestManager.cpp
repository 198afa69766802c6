/*
 * Gives each request its own unit component, held in mUnits until the unit reports its end through
 * DelOver and is destroyed. ReadTextData stands apart and reads a text value from JSON.
 */
#include "rewards/MMOAPIRequestManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"

ENGINE_REGISTER_TYPE(MMOAPIRequestManager) {}

void MMOAPIRequestManager::Send(const MMORequestBase& request, MMOAPIRequestUnit::Decoder decode,
                                std::function<void(int)> onError) {
    MMOAPIRequestUnit* unit = gameObject()->AddComponent<MMOAPIRequestUnit>();
    mUnits.emplace_back(unit);
    // Set before sending, so that even a request that ends at once is reported and removed.
    unit->DelOver = engine::BindAlive(this, &MMOAPIRequestManager::OnRequestOver);
    unit->SendRequest(request.RequestJson(), request.RequestURL(), request.APIName(), std::move(decode),
                      std::move(onError));
}

void MMOAPIRequestManager::OnRequestOver(MMOAPIRequestUnit* unit) {
    auto it = std::find(mUnits.begin(), mUnits.end(), engine::Ref<MMOAPIRequestUnit>(unit));
    // A unit no longer listed is ignored, so a second report does not destroy it again.
    if (it == mUnits.end()) return;
    mUnits.erase(it);
    engine::Object::Destroy(unit);
}

size_t MMOAPIRequestManager::UnitCount() const {
    return static_cast<size_t>(std::count_if(mUnits.begin(), mUnits.end(), [](const auto& u) { return bool(u); }));
}

bool MMOAPIRequestManager::ReadTextData(const nlohmann::json& data, std::string& out) {
    // Null counts as success and leaves out unchanged, while a number or an object fails.
    if (data.is_null()) return true;
    if (!data.is_string()) return false;
    out = data.get<std::string>();
    return true;
}
