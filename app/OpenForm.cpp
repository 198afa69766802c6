/*
 * Checks a form name against the form path table and shows that form when the game gets to its
 * main state. IsKnown answers from the table alone and opens nothing. Install adds a system that
 * looks at the game's state at the end of each frame, acts once and then stays idle until it is
 * reset.
 */
#include "app/OpenForm.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/GameController.h"
#include "framework/UIManager.h"

namespace {

constexpr const char* kPathTable = "resources/ConfigInfos/UIFormConfigInfo.json";

class OpenFormSystem : public engine::EngineSystem {
public:
    explicit OpenFormSystem(std::string name) : mName(std::move(name)) {}
    void OnEndFrame() override {
        if (mDone) return;
        GameController* controller = GameController::Instance();
        if (!controller || controller->GameSceneState() != SceneState::Main) return;
        UIManager* ui = UIManager::GetInstance();
        if (!ui) return;
        // Set before the attempt, so a form that cannot be shown is logged once and not tried
        // again in each later frame.
        mDone = true;
        if (!ui->ShowUIForms(mName)) engine::Log::Format(engine::LogLevel::Error, "--open: could not show ", mName);
    }
    // After a reset the system waits for the main state anew and shows the form again.
    void OnReset() override { mDone = false; }

private:
    std::string mName;
    bool mDone = false;
};

}  // namespace

bool OpenForm::IsKnown(const std::string& name, std::string& error) {
    auto bytes = engine::Resources::ReadAssetFile(kPathTable);
    if (!bytes) {
        error = std::string("can't read the form path table ") + kPathTable;
        return false;
    }
    // Broken JSON gives a discarded value, which is no object, so it ends in the unknown name
    // message below.
    const nlohmann::json table = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (table.is_object() && table.contains("ConfigInfo") && table["ConfigInfo"].is_array())
        for (const auto& row : table["ConfigInfo"])
            if (row.is_object() && row.value("Key", std::string()) == name) return true;
    error = "unknown form name '" + name + "' (not in the form path table)";
    return false;
}

void OpenForm::Install(const std::string& name) {
    engine::Engine::AddSystem(std::make_shared<OpenFormSystem>(name));
}
