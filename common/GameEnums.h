#pragma once
// The game's shared enums, declared with their value names so that logs, resource paths and data files
// can use the names: scene states, event ids, form kinds, level types and the framework's device and
// direction kinds.
#include "engine/core/Enum.h"

// The three scene states of the application object's state machine; each is also the name of its scene.
ENGINE_ENUM(SceneState, int, Start = 0, Main = 1, Game = 2)

// Game-flow events of the event bus.
ENGINE_ENUM(GameEventID, int, None = 0, StartDrag = 1, EndDrag = 2, TimerEnd = 3, SelectSkin = 4, GameWin = 5,
            GameFail = 6, WinTrigger = 7, FailTrigger = 8, EnterMMO = 9, SetLinePhysicsState = 10,
            StartMove = 11, EndMove = 12, EnterLv = 13, PlayerGetHurt = 14)

// Screen-refresh events of the event bus.
ENGINE_ENUM(UIEventID, int, None = 0, Coin = 1, OpenUIWin = 2, ChangeOutcoin = 3, IsReleaseSkill = 4)

// Layer of a form.
ENGINE_ENUM(UIFormType, int, Normal = 0, Fixed = 1, PopUp = 2)
// How showing a form treats the forms already shown.
ENGINE_ENUM(UIFormShoeMode, int, Normal = 0, ReversChange = 1, HideOther = 2)
// The mask behind a pop-up form.
ENGINE_ENUM(UIFormLucenyType, int, Lucency = 0, Translucence = 1, ImPenetrable = 2, Pentrate = 3)

// The two kinds of level progress.
ENGINE_ENUM(LevelType, int, Basic = 1, Rewards = 2)

// Strength of a vibration request.
ENGINE_ENUM(ShakeStrengthType, int, light = 0, medium = 1, heavy = 2)

// Performance tier of the device and the graphics quality chosen for it.
ENGINE_ENUM(DevicePerformanceLevel, int, Low = 0, Mid = 1, High = 2)
ENGINE_ENUM(QualityLevel, int, Low = 0, Mid = 1, High = 2)

// Where a target lies as seen from an object.
ENGINE_ENUM(DirectionType, int, Left = 0, Right = 1, Forward = 2, Back = 3)
