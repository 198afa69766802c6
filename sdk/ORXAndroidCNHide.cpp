/*
 * Reads the channel once, in Awake, so a later channel change does not alter the object's active
 * state.
 */
#include "sdk/ORXAndroidCNHide.h"

#include "engine/core/GameObject.h"
#include "sdk/ORXSDKManager.h"

ENGINE_REGISTER_TYPE(ORXAndroidCNHide) {}

void ORXAndroidCNHide::Awake() {
    if (!gameObject()) return;
    gameObject()->SetActive(ORXSDKManager::Instance()->GetChannel() == AppChannel::GooglePlay);
}
