#pragma once
// Named text constants of the game framework whose values the game chooses: object names, resource
// paths, save keys, native method names and log texts. Texts with "{0}" take one value (see
// Utilities::FormatText).
#include <string_view>

#include "engine/core/Template.h"

class GameConst {
public:
    // The empty text: the reset value of texts and the default argument of verdicts.
    static constexpr std::string_view DefaultText = "";
    // Removed from the names of created copies so that a copy carries its template's name.
    static constexpr std::string_view InstanceNameSuffix = engine::kCloneSuffix;

    // Objects made by the framework and kept across scene loads.
    static constexpr std::string_view FrameTaskHostName = "FrameTaskHost";
    static constexpr std::string_view UnbiasedTimeName = "UnbiasedTime";

    // Data assets.
    static constexpr std::string_view ConstConfigPath = "config/ConstConfig";

    // Preference keys of the two audio volumes.
    static constexpr std::string_view MusicVolumeKey = "AudioBackgroundVolumns";
    static constexpr std::string_view EffectVolumeKey = "AudioEffectVolumns";

    // The Android native class used for sharing and vibration, and its methods.
    static constexpr std::string_view NativeClassName = "com.game.elementlines.NativeTool";
    static constexpr std::string_view NativeInstanceMethod = "getInstance";
    static constexpr std::string_view NativeShareMethod = "share";
    static constexpr std::string_view NativeVibrateMethod = "vibrate";

    // State machine log texts.
    static constexpr std::string_view FSMDuplicateStateText = "FSM: state {0} is already added";
    static constexpr std::string_view FSMUnknownStateText = "FSM: no state {0} to change to";
    static constexpr std::string_view FSMMissingStateText = "FSM: no state {0} to remove";
    static constexpr std::string_view FSMEmptyStateText = "FSM: empty state given for {0}";

    // Written when a delayed call of Utilities::SetByTime runs; followed by its delay.
    static constexpr std::string_view SetByTimeText = "SetByTime done after ";
    // Written when the constants asset can't be loaded.
    static constexpr std::string_view ConstConfigMissingText =
        "LogTool: constants asset missing, logging stays on: ";
    // Written when an event send is ended by a handler's error.
    static constexpr std::string_view EventHandlerFailedText = "EventUtil: a handler of {0} failed: ";
    // Written when a read-only map is asked to change.
    static constexpr std::string_view ReadOnlyDictionaryText = "This dictionary is read-only";
    static constexpr std::string_view ReadOnlyKeyMissingText = "ReadOnlyDictionary: key not found";
    static constexpr std::string_view ReadOnlyCopyToText = "ReadOnlyDictionary: CopyTo target too small";
    // Written when an offline time stamp can't be read.
    static constexpr std::string_view BadOfflineTimeText = "GetOfflineTime: not a time stamp: ";
    // Written when a direction test is given no object.
    static constexpr std::string_view NoDirectionObjectText = "CheckTargetDirForMe: no object given";
    // Written when a helper is given no label, graphic, particle effect or rectangle, or finds no root
    // canvas or main camera.
    static constexpr std::string_view NoLabelText = "Utilities: no label given";
    static constexpr std::string_view NoGraphicText = "Utilities: no graphic given";
    static constexpr std::string_view NoParticleText = "Utilities: no particle effect given";
    static constexpr std::string_view NoRectText = "Utilities: no rectangle given";
    static constexpr std::string_view NoRootCanvasText = "Utilities: no UI root canvas";
    static constexpr std::string_view NoMainCameraText = "Utilities: no main camera";
    // Written when a path of a negative number of points is asked for.
    static constexpr std::string_view BadPathPointCountText = "GetPathPoints: negative point count ";
    // Default format of CommonTool's click counter.
    static constexpr std::string_view CommonToolFormat = "{0}";
};
