/*
 * Looks up the reward buttons and level bar at binding and passes both to the reward SDK on
 * display, so Binding has to run before SetData.
 */
#include "screens/UIFixed.h"

#include "framework/NodeHelp.h"
#include "sdk/SDKUtilityTool.h"

ENGINE_REGISTER_TYPE(UIFixed) {}

void UIFixed::Binding() {
    mMMOBtns = engine::Ref<MMOBtns>(NodeHelp::GetTheChildNodeComponentScripts<MMOBtns>(gameObject(), MMOBtnsName));
    sLevelBar = engine::Ref<MMOLevelBar>(
        NodeHelp::GetTheChildNodeComponentScripts<MMOLevelBar>(gameObject(), MMOLevelBarName));
}

void UIFixed::SetData() { CheckEnterMMOActive(); }

void UIFixed::CheckEnterMMOActive() { SDKUtilityTool::MMO_SetMMOUI(mMMOBtns.get(), sLevelBar.get()); }
