/*
 * Awake takes the level's name from the grandparent object, and uses it both as the preference key
 * and to look up the hint. If the hint is still due, it has the manager draw the line and keeps a
 * copy of the path for Update to follow. The end of a drawing hides the marker, while a win stores
 * the flag.
 */
#include "lines/LevelTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "common/EventUtil.h"
#include "common/GameConst.h"
#include "common/GameEnums.h"
#include "common/TextFormat.h"
#include "lines/LevelTipManager.h"

using namespace engine;

ENGINE_REGISTER_TYPE(LevelTip) { t.Field("speed", &LevelTip::speed); }

void LevelTip::Awake() {
    GameObject* parent = gameObject()->parent();
    GameObject* grand = parent ? parent->parent() : nullptr;
    tipKey = grand ? text::ReplaceAll(grand->name(), GameConst::InstanceNameSuffix, GameConst::DefaultText)
                   : std::string();
    LevelTipManager* manager = LevelTipManager::Instance();
    if (Prefs::GetInt(tipKey, 0) != 0 || !manager) {
        // Leaving here keeps mListening false, so OnDestroy has nothing to remove.
        gameObject()->SetActive(false);
        return;
    }
    EventUtil::AddListener(GameEventID::EndDrag, this, &LevelTip::OnEndDraw);
    EventUtil::AddListener(GameEventID::GameWin, this, &LevelTip::OnGameWin);
    mListening = true;
    manager->ShowLvTip(tipKey);
    tipPath = manager->GetLvTipPath(tipKey);
    if (!tipPath.empty()) {
        transform()->SetPosition(tipPath.front());
        mMoving = tipPath.size() > 1;
    }
}

void LevelTip::OnDestroy() {
    if (!mListening) return;
    EventUtil::RemoveListener(GameEventID::EndDrag, this, &LevelTip::OnEndDraw);
    EventUtil::RemoveListener(GameEventID::GameWin, this, &LevelTip::OnGameWin);
}

void LevelTip::Update() {
    // speed is the number of seconds for one full run; zero or less would keep the wrapping loop
    // below from ending.
    if (!mMoving || speed <= 0) return;
    float total = 0;
    for (size_t i = 1; i < tipPath.size(); ++i) total += Vector3::Distance(tipPath[i - 1], tipPath[i]);
    if (total <= 0) return;
    mElapsed += Time::deltaTime();
    while (mElapsed >= speed) mElapsed -= speed;
    // With points at x = 0, 3 and 4, speed 2 and 1.5 s elapsed, along is 3: the end of the first
    // segment. At 1.75 s it is 3.5, so 0.5 remains for the second segment and x is 3.5.
    float along = mElapsed / speed * total;
    for (size_t i = 1; i < tipPath.size(); ++i) {
        const float seg = Vector3::Distance(tipPath[i - 1], tipPath[i]);
        // The last segment is accepted regardless, so rounding cannot leave the marker without a
        // position.
        if (along <= seg || i + 1 == tipPath.size()) {
            transform()->SetPosition(Vector3::Lerp(tipPath[i - 1], tipPath[i], seg > 0 ? along / seg : 1));
            return;
        }
        along -= seg;
    }
}

void LevelTip::OnEndDraw(const std::any&) {
    mMoving = false;
    gameObject()->SetActive(false);
}

// OnEndDraw hides the object but keeps the subscriptions, since the win comes after the drawing.
void LevelTip::OnGameWin(const std::any&) { Prefs::SetInt(tipKey, 1); }
