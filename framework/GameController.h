#pragma once
// The application object: the one component that starts the game, owns the scene-state machine and
// changes scenes. It sits on a root object of the start scene whose children carry the three launchers,
// the object pool, the audio manager and the win effect, and keeps that object across scene loads.
// When created it only sets the frame rate and asks the SDK facade to start the SDK; the rest of the
// start-up (Init) runs when the facade calls back. A scene change fades the transition form in, loads
// the scene named after the state, switches the state half a second later and fades out.
#include <memory>
#include <string_view>

#include "data/ConfigManager.h"
#include "data/SkinInfoDataConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ComponentSingleton.h"
#include "framework/FSMSystem.h"
#include "common/GameEnums.h"

class LauncherStart;
class LauncherMain;
class LauncherGame;
class ObjectPool;
class UIManager;

class GameController : public ComponentSingleton<GameController> {
    ENGINE_TYPE(GameController, engine::Behaviour)
public:
    static constexpr int TargetFrameRate = 60;
    // Name of the child that carries the win effect.
    static constexpr std::string_view WinFxNodeName = "WinFx";
    // The configuration tables file.
    static constexpr std::string_view CfgDataFileName = ConfigManager::CfgDataFileName;
    // Seconds between the scene load and the state switch of a scene change.
    static constexpr float StateSwitchDelay = 0.5f;

    // Log texts.
    static constexpr std::string_view InitTwiceText =
        "GameController: Init called again; the start-up already ran";
    static constexpr std::string_view InitText = "GameController: start-up continues";
    static constexpr std::string_view InitStoppedText =
        "GameController: start-up stopped: the UI can't be set up";
    static constexpr std::string_view NoBundleLoaderText =
        "GameController: no asset-bundle loader in the scene";
    static constexpr std::string_view NoLauncherText = "GameController: no launcher found: ";
    static constexpr std::string_view NoPoolText = "GameController: no object pool among the children";
    static constexpr std::string_view NoWinFxText = "GameController: no win effect on the child ";
    static constexpr std::string_view NoAudioText = "GameController: no audio manager among the children";
    static constexpr std::string_view NoTablesText =
        "GameController: the configuration tables did not load: ";
    static constexpr std::string_view NoTransitionText =
        "GameController: no transition form to change the scene with; the change to {0} is dropped";
    static constexpr std::string_view NoStateMachineText =
        "GameController: scene change to {0} before the start-up built the state machine";
    static constexpr std::string_view ChangeSceneText = "GameController: change scene to ";

    // Set by Init (the launchers by the scene flow, see ISceneFlow).
    engine::Ref<ObjectPool> mObjectPool;
    engine::Ref<LauncherStart> mLauncherStart;
    engine::Ref<LauncherMain> mLauncherMain;
    engine::Ref<LauncherGame> mLauncherGame;
    engine::Ref<engine::ParticleSystem> WinFx;
    std::unique_ptr<FSMSystem> mFSM;
    // Designer data: the skin table (SkinInfoDataConfig) and the blend-skill table (BlendSkillConfig).
    engine::Ref<SkinInfoDataConfig> skinData;
    engine::Ref<engine::ScriptableObject> blendSkillConfigData;

    // Sets the frame rate and starts the SDK.
    void Awake() override;
    // Asks the SDK facade to start the SDK, with Init as the continuation.
    void SdkInit();
    // The rest of the start-up; runs once (a second call is logged and ignored).
    void Init();
    // Starts a scene change to `sceneState`; returns at once.
    void ChangeSceneState(SceneState sceneState);
    // Replays the win effect from its beginning.
    void PlayWinFx();

    // The UI form manager (UIManager::GetInstance()).
    UIManager* UI() const;
    ObjectPool* ObjPool() const;
    // The current scene state; Start until the state machine exists.
    SceneState GameSceneState() const;
    SkinInfoDataConfig* PlayerSkinInfoData() const { return skinData.get(); }
    // Whether the skin table of the scene's controller has a row for `skinID`; the player progress asks
    // it before adding a skin (wired when the controller is created).
    static bool HasSkinCfg(int skinID);
    engine::ScriptableObject* BlendSkillConfigData() const { return blendSkillConfigData.get(); }

    // Start-up progress, for observers: the SDK was asked to start; Init has run (whatever it reached).
    bool IsSdkInitRequested() const { return mIsSdkInitRequested; }
    bool IsInitDone() const { return mIsInitDone; }

private:
    void CheckUserInfo();

    bool mIsSdkInitRequested = false;
    bool mIsInitDone = false;
};
