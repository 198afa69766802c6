/*
 * Draws a level's stored hint as a pulsing line and clears it when the player finishes a stroke.
 * In debug mode it also records hints: the end of a stroke captures the first drawn line under the
 * level's name, and OnSaveClick writes that capture into the loaded config. OnOkClick jumps to a
 * level typed into the debug box. The line renderer is fetched on demand, because a marker's Awake
 * may ask for a hint before Start has run here.
 */
#include "lines/LevelTipManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/InputField.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "common/TextFormat.h"
#include "lines/BasicLevelLogic.h"
#include "lines/LevelTipConfig.h"
#include "lines/Line.h"
#include "lines/LinesDrawer.h"
#include "sdk/ADHelper.h"

using namespace engine;

namespace {
// Without the ad helper the message goes to the log.
void ShowTip(const std::string& text) {
    if (ADHelper* ad = ADHelper::Instance())
        ad->ShowTipByStr(text);
    else
        Log::Info(text);
}
}  // namespace

ENGINE_REGISTER_TYPE(LevelTipManager) {
    t.Field("LvTipConfig", &LevelTipManager::LvTipConfig);
    t.Field("lineColor", &LevelTipManager::lineColor);
    t.Field("lineWidth", &LevelTipManager::lineWidth);
    t.Field("fadeTime", &LevelTipManager::fadeTime);
    t.Field("minAlpha", &LevelTipManager::minAlpha);
    t.Field("debugCanvas", &LevelTipManager::debugCanvas);
    t.Operation("CloseLvTip", &LevelTipManager::CloseLvTip);
    t.Operation("OnSaveClick", &LevelTipManager::OnSaveClick);
    t.Operation("OnOkClick", &LevelTipManager::OnOkClick);
}

void LevelTipManager::Start() {
    tipLine = GetComponent<LineRenderer>();
    if (GameObject* box = debugCanvas.get()) {
        if (GameObject* input = box->FindChild(InputChildName)) levelInput = input->GetComponent<InputField>();
        // The debug box stays hidden unless a config is present and has its debug flag set.
        box->SetActive(LvTipConfig && LvTipConfig->isDebug);
    }
    EventUtil::AddListener(GameEventID::EndDrag, this, &LevelTipManager::OnEndDraw);
}

void LevelTipManager::OnDestroy() { EventUtil::RemoveListener(GameEventID::EndDrag, this, &LevelTipManager::OnEndDraw); }

// A missing hint is shown to the player as well as logged; GetLvTipPath just logs it and returns
// an empty path.
void LevelTipManager::ShowLvTip(std::string_view lvName) {
    LvTipCfg cfg;
    if (!LvTipConfig || !LvTipConfig->GetLvCfg(lvName, cfg)) {
        ShowTip(std::string(NoTipText));
        Log::Format(LogLevel::Error, NoTipLogText, lvName);
        return;
    }
    CeateTipLine(cfg.linePoints);
}

std::vector<Vector3> LevelTipManager::GetLvTipPath(std::string_view lvName) {
    LvTipCfg cfg;
    if (!LvTipConfig || !LvTipConfig->GetLvCfg(lvName, cfg)) {
        Log::Format(LogLevel::Error, NoTipLogText, lvName);
        return {};
    }
    return cfg.linePoints;
}

void LevelTipManager::CloseLvTip() {
    if (!tipLine) tipLine = GetComponent<LineRenderer>();
    // Zero points make the line invisible while the renderer stays ready for the next hint.
    if (LineRenderer* line = tipLine.get()) line->SetPositionCount(0);
}

void LevelTipManager::CeateTipLine(const std::vector<Vector3>& points) {
    if (!tipLine) tipLine = GetComponent<LineRenderer>();
    LineRenderer* line = tipLine.get();
    if (!line) return;
    Material* material = line->material();
    // The fade loops without end, so the previous one must be stopped or two tweens would drive
    // the same material's alpha.
    if (material) Tween::Kill(material);
    line->SetColorGradient(lineColor);
    line->SetStartWidth(lineWidth);
    line->SetEndWidth(lineWidth);
    line->SetPositions(points);
    if (material) {
        // A stopped fade can leave the alpha anywhere in its range; starting again from 1 gives
        // the new pulse its full span.
        Color c = material->color();
        c.a = 1;
        material->SetColorMain(c);
        // Yoyo runs the fade forwards and then back, so a full pulse takes twice fadeTime: 2 s for
        // a fadeTime of 1.
        Tweens::Fade(material, minAlpha, fadeTime).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    }
}

// Clearing the hint applies to all players; the capture below is for debug mode.
void LevelTipManager::OnEndDraw(const std::any&) {
    CloseLvTip();
    if (!LvTipConfig || !LvTipConfig->isDebug) return;
    BasicLevelLogic* logic = BasicLevelLogic::Instance();
    LinesDrawer* drawer = LinesDrawer::Instance();
    // The running level is taken to be the first child of the level logic's object.
    GameObject* level = logic && logic->gameObject()->childCount() > 0 ? logic->gameObject()->GetChild(0) : nullptr;
    GameObject* lineObject = drawer ? drawer->FirstLine() : nullptr;
    LineRenderer* renderer = lineObject ? lineObject->GetComponent<LineRenderer>() : nullptr;
    if (!level || !renderer) return;
    LvTipCfg cfg;
    cfg.LvName = level->name();
    // World positions keep the points valid without the drawn line's own transform, and LevelTip
    // places its marker in world space too.
    for (int i = 0; i < renderer->positionCount(); ++i) cfg.linePoints.push_back(renderer->GetWorldPosition(i));
    // A later stroke replaces the capture, so saving stores the latest one.
    capturedTip = cfg;
}

// The check compares names: the active scene must be called exactly as the enumerator Game, so
// renaming either one disables both debug buttons.
bool LevelTipManager::InGameScene() const {
    Scene* scene = SceneManager::GetActiveScene();
    return scene && scene->name() == EnumName(SceneState::Game);
}

bool LevelTipManager::OnSaveClick() {
    if (!InGameScene()) {
        ShowTip(std::string(NotInGameText));
        return false;
    }
    // Without a captured line there is nothing to save, and the box says so instead of reporting a save.
    if (capturedTip.LvName.empty() || !LvTipConfig) {
        ShowTip(std::string(NothingCapturedText));
        return false;
    }
    // An existing hint for the level is overwritten; otherwise a new one is added.
    LvTipConfig->SetlvTipCfgs(capturedTip.LvName, capturedTip);
    ShowTip(capturedTip.LvName + std::string(SavedText));
    return true;
}

bool LevelTipManager::OnOkClick() {
    if (!InGameScene()) {
        ShowTip(std::string(NotInGameText));
        return false;
    }
    // A missing input field counts as empty text, handled with the other bad input below.
    const std::optional<int> number = text::ParseInt(levelInput ? levelInput->text() : std::string());
    // The empty result is tested first, because the comparisons dereference it. Accepted numbers
    // run from 1 to 100000, so 0 and 100001 are refused.
    if (!number || *number < 1 || *number > 100000) {
        ShowTip(std::string(BadNumberText));
        return false;
    }
    if (BasicLevelLogic* logic = BasicLevelLogic::Instance()) logic->Skip2Lv(*number);
    return true;
}
