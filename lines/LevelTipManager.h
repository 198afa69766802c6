#pragma once
// Draws a level's hint as a pulsing line, and (when the tip asset's isDebug is set) offers the debug box
// that captures the line just drawn as the level's hint and jumps to a typed level number.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gradient.h"
#include "framework/ComponentSingleton.h"
#include "lines/LvTipCfg.h"

namespace engine {
class GameObject;
class InputField;
class LineRenderer;
}  // namespace engine
class LevelTipConfig;

class LevelTipManager : public ComponentSingleton<LevelTipManager> {
    ENGINE_TYPE(LevelTipManager, engine::Behaviour)
public:
    static constexpr std::string_view NoTipText = "No hint for this level yet";
    static constexpr std::string_view NoTipLogText = "LevelTipManager: no hint stored for ";
    static constexpr std::string_view NotInGameText = "The debug box works only in the game scene";
    static constexpr std::string_view SavedText = ": hint saved";
    static constexpr std::string_view NothingCapturedText = "No line captured yet: nothing saved";
    static constexpr std::string_view BadNumberText = "Type a level number";
    static constexpr std::string_view InputChildName = "Input_Level";

    engine::Ref<LevelTipConfig> LvTipConfig;
    engine::Gradient lineColor;
    float lineWidth = 0.15f;
    float fadeTime = 0.6f;
    float minAlpha = 0.25f;
    engine::Ref<engine::GameObject> debugCanvas;
    engine::Ref<engine::InputField> levelInput;
    LvTipCfg capturedTip;
    engine::Ref<engine::LineRenderer> tipLine;

    void Start() override;
    void OnDestroy() override;

    void ShowLvTip(std::string_view lvName);
    std::vector<engine::Vector3> GetLvTipPath(std::string_view lvName);
    void CloseLvTip();
    // The debug box's buttons; each returns whether it did what it was asked.
    bool OnSaveClick();
    bool OnOkClick();
    void CeateTipLine(const std::vector<engine::Vector3>& points);
    void OnEndDraw(const std::any& arg);

private:
    bool InGameScene() const;
};
