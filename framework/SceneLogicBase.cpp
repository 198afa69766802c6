/*
 * Fixes the launcher's set-up order, so listeners and data can rely on what Binding found.
 */
#include "framework/SceneLogicBase.h"

ENGINE_REGISTER_TYPE(SceneLogicBase) {}

void SceneLogicBase::Init() {
    Binding();
    ListenerAdd();
    SetData();
}

void SceneLogicBase::Clear() { ListenerRemove(); }

void SceneLogicBase::SetActive(bool isActive) { gameObject()->SetActive(isActive); }
