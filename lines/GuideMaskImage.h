#pragma once
// The tutorial overlay's dimming image: with one of the two hole materials it draws its rectangle minus
// the hole that the material's inputs describe (centre, and radius or half width and half height, in the
// root canvas's local units); with any other material it draws as a plain image.
#include <string_view>

#include "engine/ui/Image.h"

class GuideMaskImage : public engine::Image {
    ENGINE_TYPE(GuideMaskImage, engine::Image)
public:
    // Shader names of the two hole materials.
    static constexpr std::string_view RectShader = "UI/GuideRect";
    static constexpr std::string_view CircleShader = "UI/GuideCircle";

    void PopulateMesh(engine::UIMesh& mesh) const override;
};
