#pragma once
// The tutorial overlay: a full-screen dimming image with a hole around one target control at a time.
// Taps inside the target pass through to the controls beneath (it is the image's raycast filter); taps
// elsewhere stop here. The steps below it frame their targets through it, and the last step hides it and
// saves the completion flag under saveString.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lines/CircleGuide.h"
#include "lines/GuideType.h"
#include "lines/RectGuide.h"

class GuideController : public engine::Behaviour, public engine::ICanvasRaycastFilter {
    ENGINE_TYPE(GuideController, engine::Behaviour)
public:
    // Name of the overlay object below the combat HUD's form, by which the HUD finds it.
    static constexpr std::string_view ObjectName = "GuideController";
    // Resource path of the overlay's template (its root carries this component).
    static constexpr std::string_view TemplatePath = "ui/GuideOverlay";
    static constexpr std::string_view MissingImageText = "GuideController: the overlay object has no image";
    static constexpr std::string_view MissingMaterialText =
        "GuideController: the overlay needs both its rectangle and its circle material";

    std::string saveString;
    engine::Ref<CircleGuide> circleGuide;
    engine::Ref<RectGuide> rectGuide;
    engine::Ref<engine::Material> rectMat;
    engine::Ref<engine::Material> circleMat;
    engine::Ref<engine::Image> maskImage;
    engine::Ref<engine::RectTransform> currentTarget;

    void Awake() override;

    // Shows or hides the overlay object, and with it its steps.
    void SetActive(bool isActive);
    void Guide(engine::Canvas* canvas, engine::RectTransform* target, GuideType type);
    void Guide(engine::Canvas* canvas, engine::RectTransform* target, GuideType type, float scale, float time);
    // Stores true under saveString in the save-game store.
    void SetSaveCompleteGuide();

    bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* eventCamera) override;

private:
    // The shape for `type` with the overlay's material switched to it; nullptr for other types or a
    // broken overlay.
    GuideBase* ShapeFor(GuideType type);
    bool mReady = false;
};
