#pragma once
// A Java object kept across calls: a JNI global reference shared by copies and deleted when the last copy
// goes (from whichever thread, attached for the purpose). An empty JavaObject is Java null. After the Java
// runtime has shut down, dropping a reference does nothing.
#include <memory>

class _jobject;

namespace engine::java {

class JavaObject {
public:
    JavaObject() = default;
    // Takes ownership of a JNI global reference (null gives an empty object).
    static JavaObject AdoptGlobal(_jobject* globalRef);

    _jobject* get() const { return mRef.get(); }
    explicit operator bool() const { return mRef != nullptr; }

private:
    std::shared_ptr<_jobject> mRef;
};

}  // namespace engine::java
