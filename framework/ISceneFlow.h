#pragma once
// What the game controller needs of the scene flow above it: starting the SDK, the debug options page,
// and the scene-state machine with its three launchers. The flow installs its one implementation when
// the program starts; without one the controller logs and goes on with what it has.
#include <functional>

class FSMSystem;
class GameController;

class ISceneFlow {
public:
    virtual ~ISceneFlow() = default;
    // Starts the native SDK; `onReady` runs once on the main thread, whether the start succeeded or not.
    virtual void InitSdk(std::function<void()> onReady) = 0;
    // Registers the debug options page for `controller`.
    virtual void RegisterDebugOptions(GameController& controller) = 0;
    // Finds the launchers among the controller's children and sets its launcher fields.
    virtual void FindLaunchers(GameController& controller) = 0;
    // Adds the start, main and game states to `fsm`, each with its launcher.
    virtual void AddStates(GameController& controller, FSMSystem& fsm) = 0;

    static void Install(ISceneFlow* flow);
    static ISceneFlow* Installed();
};
