#pragma once
// A shader, known by name only: materials name the shader they draw with and the front-end picks its
// drawing for that name. Shader objects live for the whole run.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"

namespace engine {

class Shader : public Asset {
    ENGINE_TYPE(Shader, Asset)
public:
    // The shader of that name (the same object on every call); nullptr for an empty name.
    static Shader* Find(std::string_view name);
    // Adds a name to the shaders the front-end draws (the built-in ones are known from the start).
    static void RegisterSupported(std::string_view name);
    // Whether the front-end has a drawing of its own for this shader; others draw as "Standard".
    bool isSupported() const;

    // A stable number for a property name, the same for the whole run; names are case-sensitive.
    static int PropertyToID(std::string_view name);
    // The name behind a number from PropertyToID; empty for an unknown number.
    static std::string PropertyName(int id);
};

}  // namespace engine
