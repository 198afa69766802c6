/*
 * Ties a JNI global reference to a shared_ptr whose deleter asks JavaRuntime for an environment at
 * drop time, not at adoption.
 */
#include "engine/java/JavaObject.h"

#include <jni.h>

#include "engine/java/JavaRuntime.h"

namespace engine::java {

JavaObject JavaObject::AdoptGlobal(_jobject* globalRef) {
    JavaObject object;
    if (!globalRef) return object;
    object.mRef = std::shared_ptr<_jobject>(globalRef, [](_jobject* ref) {
        if (JNIEnv* env = JavaRuntime::Env()) env->DeleteGlobalRef(ref);
    });
    return object;
}

}  // namespace engine::java
