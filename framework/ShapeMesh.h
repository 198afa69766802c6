#pragma once
// The debug drawing shared by the shape tests: a triangle fan from the first vertex on a named debug
// object made on first use.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

class ShapeMesh {
public:
    static constexpr std::string_view SolidShader = "Unlit/Color";
    static constexpr std::string_view CircleShader = "Unlit/Transparent";
    static constexpr std::string_view CircleColorProperty = "_TintColor";

    // Fan indices (0, i - 1, i) for i = 2 .. n - 1.
    static std::vector<int> Fan(size_t vertexCount);
    static engine::GameObject* Build(engine::Ref<engine::GameObject>& go, engine::Ref<engine::MeshFilter>& mf,
                                     engine::Ref<engine::MeshRenderer>& mr, engine::Ref<engine::Shader>& shader,
                                     std::string_view objectName, engine::Vector3 at, std::string_view shaderName,
                                     std::string_view colorProperty, engine::Color color,
                                     const std::vector<engine::Vector3>& vertices);
};
