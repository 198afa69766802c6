#pragma once
// What the level driver needs of the line-drawing HUD above it: a refill at every level load. The HUD
// form implements it.
class ILevelHud {
public:
    virtual ~ILevelHud() = default;
    // Fills the HUD for the level about to load: number, title, buttons and the countdown's reset.
    virtual void RefreshUI() = 0;
};
