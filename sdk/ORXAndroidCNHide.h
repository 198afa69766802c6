#pragma once
// Shows its object only on the Google Play channel: when the component is created, the object is made
// active on GooglePlay and inactive on every other channel.
#include "engine/core/Component.h"

class ORXAndroidCNHide : public engine::Behaviour {
    ENGINE_TYPE(ORXAndroidCNHide, engine::Behaviour)
public:
    void Awake() override;
};
