#pragma once
// The level-map bundle: a resource byte file masked with Encypt's key, unmasked and opened from memory at
// start-up, and the assets taken from it by path (map templates and enemy models of the combat mode),
// each asked of the bundle once and cached for the run. A component placed in the first scene and found
// through Instance(). A missing or broken bundle is logged once and remembered: every load then gives
// nullptr without reading the file again, until LoadADAsset is called again on purpose.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"
#include "framework/ComponentSingleton.h"

class ABResourceManager : public ComponentSingleton<ABResourceManager> {
    ENGINE_TYPE(ABResourceManager, engine::Behaviour)
public:
    // Resource path of the masked bundle file (built by tools/build_bundle.cpp into the built assets as
    // resources/bundles/levelmap.bytes).
    static constexpr std::string_view BundleResourceName = "bundles/levelmap";

    // Error texts.
    static constexpr std::string_view BundleMissingText =
        "ABResourceManager: level-map bundle file missing: ";
    static constexpr std::string_view BundleBrokenText =
        "ABResourceManager: level-map bundle does not open (truncated or not a bundle): ";
    static constexpr std::string_view AssetMissingText = "ABResourceManager: not in the level-map bundle: ";

    // Keeps the object across scene loads and opens the bundle.
    void Initialize();
    // Loads the masked file, unmasks a copy and opens the bundle from it; logs and leaves no bundle when
    // the file is missing or does not open, and remembers that for later loads.
    void LoadADAsset();

    // The asset at `pPath` in the bundle as a T; nullptr when it is not there, is another type, or no
    // bundle opens. Opens the bundle first when no open was tried yet.
    template <typename T>
    T* LoadRes(std::string_view pPath) {
        return dynamic_cast<T*>(LoadRes(pPath, T::StaticType()));
    }
    engine::Object* LoadRes(std::string_view pPath, const engine::TypeInfo& type);

    // The opened bundle, or none.
    engine::Ref<engine::AssetBundle> assetBundle;
    // Asset path -> asset taken from the bundle (none for a path the bundle lacks).
    std::map<std::string, engine::Ref<engine::Object>, std::less<>> assetCache;

private:
    // The last open failed; loads don't try again.
    bool mOpenFailed = false;
};
