#pragma once
// A value that crosses between C++ and Java: an argument of a Java call, a call's result, or an argument
// that a Java proxy hands to native code. Texts are UTF-8; a missing text is Java null.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/java/JavaObject.h"

namespace engine::java {

struct JavaValue {
    enum class Kind { Void, Bool, Int, Long, Float, Double, Text, Object };

    Kind kind = Kind::Void;
    bool b = false;
    int32_t i = 0;
    int64_t l = 0;
    float f = 0;
    double d = 0;
    std::optional<std::string> text;
    JavaObject object;

    static JavaValue Bool(bool v) { JavaValue x; x.kind = Kind::Bool; x.b = v; return x; }
    static JavaValue Int(int32_t v) { JavaValue x; x.kind = Kind::Int; x.i = v; return x; }
    static JavaValue Long(int64_t v) { JavaValue x; x.kind = Kind::Long; x.l = v; return x; }
    static JavaValue Float(float v) { JavaValue x; x.kind = Kind::Float; x.f = v; return x; }
    static JavaValue Double(double v) { JavaValue x; x.kind = Kind::Double; x.d = v; return x; }
    static JavaValue Text(std::optional<std::string> v) {
        JavaValue x;
        x.kind = Kind::Text;
        x.text = std::move(v);
        return x;
    }
    static JavaValue Object(JavaObject v) {
        JavaValue x;
        x.kind = Kind::Object;
        x.object = std::move(v);
        return x;
    }

    // Java null: a missing text or an empty object.
    bool IsNull() const {
        return (kind == Kind::Text && !text) || (kind == Kind::Object && !object);
    }
};

}  // namespace engine::java
