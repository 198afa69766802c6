/*
 * Awake only subscribes, leaving the object on its present layer until OnStart writes layerType as
 * the layer number.
 */
#include "lines/AwaitStartResetLayer.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER_TYPE(AwaitStartResetLayer) { t.Field("layerType", &AwaitStartResetLayer::layerType); }

void AwaitStartResetLayer::Awake() { Subscribe(); }

void AwaitStartResetLayer::OnStart() { gameObject()->SetLayer(static_cast<int>(layerType)); }
