/*
 * Links Java interface proxies to C++ functions through a number: New stores the function in a map
 * under a fresh handle and gives that handle to the Java handler class, whose object carries it in
 * a long field. When Java calls the proxy, NativeInvoke reads the handle back, finds the function,
 * converts the arguments, runs it and converts the answer. NativeRelease takes the function out of
 * the map again. Register must have succeeded before any of this, since it binds the two native
 * methods and fills the cached classes and ids that the conversions use.
 */
#include "engine/java/JavaProxy.h"

#include <atomic>
#include <exception>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/java/JavaRuntime.h"
#include "engine/java/JniSupport.h"

namespace engine::java {
namespace {

// Guards gFunctions only and is not held while a handler function runs or is destroyed, so a
// handler may itself call New or LiveCount without deadlock on this non-recursive mutex.
std::mutex gLock;
std::map<jlong, std::shared_ptr<JavaProxyFunction>> gFunctions;
// Handles count up from 1 and are not reused, so a late release of an old proxy cannot remove a
// newer proxy's function.
std::atomic<jlong> gNextHandle{1};

// What the native methods need, looked up once when they are registered.
struct Cache {
    jclass handler = nullptr;
    jfieldID handle = nullptr;
    jmethodID newProxy = nullptr;
    jmethodID methodName = nullptr;
    jclass string = nullptr, integer = nullptr, boolean = nullptr, longClass = nullptr, floatClass = nullptr,
           doubleClass = nullptr, runtimeException = nullptr;
    jmethodID intValue = nullptr, booleanValue = nullptr, longValue = nullptr, floatValue = nullptr,
              doubleValue = nullptr, integerOf = nullptr, booleanOf = nullptr;
};
Cache gCache;
bool gRegistered = false;

// Hands out a shared copy rather than a reference, so a release on another thread during a call
// leaves the running function alive until that call ends.
std::shared_ptr<JavaProxyFunction> Find(jlong handle) {
    std::lock_guard guard(gLock);
    auto it = gFunctions.find(handle);
    return it == gFunctions.end() ? nullptr : it->second;
}

// Unboxes by the object's runtime class, since a proxy passes each argument as an Object. Null
// carries no class, so a null String arrives as an empty Object value, not as a missing Text;
// IsNull answers true for both. Other boxes, such as Short or Character, stay Java objects.
JavaValue FromJava(JNIEnv* env, jobject value) {
    if (!value) return JavaValue::Object({});
    const Cache& c = gCache;
    if (env->IsInstanceOf(value, c.string)) return JavaValue::Text(JniSupport::ToText(env, static_cast<jstring>(value)));
    if (env->IsInstanceOf(value, c.integer)) return JavaValue::Int(env->CallIntMethod(value, c.intValue));
    if (env->IsInstanceOf(value, c.boolean))
        return JavaValue::Bool(env->CallBooleanMethod(value, c.booleanValue) == JNI_TRUE);
    if (env->IsInstanceOf(value, c.longClass)) return JavaValue::Long(env->CallLongMethod(value, c.longValue));
    if (env->IsInstanceOf(value, c.floatClass)) return JavaValue::Float(env->CallFloatMethod(value, c.floatValue));
    if (env->IsInstanceOf(value, c.doubleClass))
        return JavaValue::Double(env->CallDoubleMethod(value, c.doubleValue));
    // A global reference of its own lets the handler keep the argument after the call, when the
    // local one is gone.
    return JavaValue::Object(JavaObject::AdoptGlobal(env->NewGlobalRef(value)));
}

jobject ToJava(JNIEnv* env, const JavaValue& v) {
    switch (v.kind) {
        case JavaValue::Kind::Bool:
            return env->CallStaticObjectMethod(gCache.boolean, gCache.booleanOf, v.b ? JNI_TRUE : JNI_FALSE);
        case JavaValue::Kind::Int: return env->CallStaticObjectMethod(gCache.integer, gCache.integerOf, v.i);
        case JavaValue::Kind::Text: return JniSupport::NewString(env, v.text);
        // The answer owns its global reference and is destroyed as NativeInvoke returns, so Java
        // gets a separate local one.
        case JavaValue::Kind::Object: return v.object ? env->NewLocalRef(v.object.get()) : nullptr;
        default: return nullptr;
    }
}

// NativeInvocationHandler.invoke: every C++ exception stops here and goes back as a Java exception.
jobject JNICALL NativeInvoke(JNIEnv* env, jobject self, jobject proxy, jobject method, jobjectArray args) {
    try {
        jlong handle = env->GetLongField(self, gCache.handle);
        auto nameString = static_cast<jstring>(env->CallObjectMethod(method, gCache.methodName));
        // Returning with the exception still pending lets it surface in the Java caller; the same
        // holds for the checks below.
        if (env->ExceptionCheck()) return nullptr;
        auto name = JniSupport::ToText(env, nameString);
        std::string methodName = name.value_or("");
        // Java passes a null array, not an empty one, when the interface method takes no
        // arguments.
        jsize count = args ? env->GetArrayLength(args) : 0;
        // The methods of java.lang.Object, answered here.
        if (methodName == "toString" && count == 0) {
            std::string text = "NativeProxy#" + std::to_string(handle);
            return JniSupport::NewString(env, text);
        }
        // Folds the 64-bit handle into an int: handle 5 gives 5, and 0x100000002 gives 2 ^ 1 = 3.
        // The value stays the same for the proxy's life, as hashed collections need.
        if (methodName == "hashCode" && count == 0)
            return env->CallStaticObjectMethod(gCache.integer, gCache.integerOf,
                                               static_cast<jint>(handle ^ (handle >> 32)));
        if (methodName == "equals" && count == 1) {
            jobject other = env->GetObjectArrayElement(args, 0);
            if (env->ExceptionCheck()) return nullptr;
            // Identity is compared against the proxy, not `self`, because the handler is a
            // different object from the one the Java caller holds.
            bool same = env->IsSameObject(proxy, other) == JNI_TRUE;
            return env->CallStaticObjectMethod(gCache.boolean, gCache.booleanOf, same ? JNI_TRUE : JNI_FALSE);
        }
        std::vector<JavaValue> values;
        values.reserve(static_cast<size_t>(count));
        for (jsize k = 0; k < count; ++k) {
            jobject arg = env->GetObjectArrayElement(args, k);
            if (env->ExceptionCheck()) return nullptr;
            values.push_back(FromJava(env, arg));
            // Frees the slot at once, so a long argument list does not pile up local references; a
            // converted object already has its own global one.
            if (arg) env->DeleteLocalRef(arg);
            if (env->ExceptionCheck()) return nullptr;
        }
        auto function = Find(handle);
        // A released handle or an empty std::function answers null instead of throwing
        // std::bad_function_call.
        if (!function || !*function) return nullptr;
        JavaValue answer = (*function)(methodName, values);
        return ToJava(env, answer);
    } catch (const std::exception& e) {
        std::string why = std::string("native proxy handler failed: ") + e.what();
        // A Java exception already pending wins, and ThrowNew must not be called on top of one.
        if (!env->ExceptionCheck()) env->ThrowNew(gCache.runtimeException, why.c_str());
    } catch (...) {
        if (!env->ExceptionCheck()) env->ThrowNew(gCache.runtimeException, "native proxy handler failed");
    }
    return nullptr;
}

// Called from Java and also by New when a proxy could not be made. An unknown handle is ignored,
// so releasing the same one twice does no harm.
void JNICALL NativeRelease(JNIEnv*, jclass, jlong handle) {
    try {
        // Declared outside the locked block so that the function's destructor, which may run
        // arbitrary captured code, starts after gLock is free.
        std::shared_ptr<JavaProxyFunction> dropped;
        {
            std::lock_guard guard(gLock);
            auto it = gFunctions.find(handle);
            if (it == gFunctions.end()) return;
            dropped = std::move(it->second);
            gFunctions.erase(it);
        }
    } catch (...) {
    }
}

// A global reference to a class, or null with the lookup's exception taken (its text in `why`).
jclass GlobalClass(JNIEnv* env, const char* name, std::string& why) {
    jclass local = env->FindClass(name);
    if (auto ex = JniSupport::TakeException(env); ex || !local) {
        why = std::string(name) + " not found" + (ex ? ": " + *ex : std::string());
        if (local) env->DeleteLocalRef(local);
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (!global) why = std::string("no global reference for ") + name;
    return global;
}

// Accepts a half-filled cache: slots not yet looked up are null and skipped.
void ReleaseClasses(JNIEnv* env, Cache& c) {
    for (jclass* cls : {&c.handler, &c.string, &c.integer, &c.boolean, &c.longClass, &c.floatClass,
                        &c.doubleClass, &c.runtimeException}) {
        if (*cls) env->DeleteGlobalRef(*cls);
        *cls = nullptr;
    }
}

// A method id, or null with the lookup's exception taken.
jmethodID MethodId(JNIEnv* env, jclass cls, bool isStatic, const char* name, const char* sig, std::string& why) {
    jmethodID id = isStatic ? env->GetStaticMethodID(cls, name, sig) : env->GetMethodID(cls, name, sig);
    if (auto ex = JniSupport::TakeException(env); ex || !id) {
        why = std::string("no method ") + name + sig + (ex ? ": " + *ex : std::string());
        return nullptr;
    }
    return id;
}

// Registers the native methods of the handler class and caches the lookups; once per VM. Every lookup is
// followed by an exception check, so nothing calls Java with an exception pending, and a failure releases
// the class references it made (a later call tries again from nothing).
bool Register(JNIEnv* env, std::string* error) {
    static std::mutex lock;
    std::lock_guard guard(lock);
    if (gRegistered) return true;
    // Lookups go into a local cache that replaces gCache only after everything worked, so a failed
    // attempt leaves the shared one untouched.
    Cache c;
    std::string why;
    auto fail = [&](const std::string& prefix) {
        ReleaseClasses(env, c);
        if (error) *error = prefix + why;
        return false;
    };
    const std::string handlerName(JavaProxy::HandlerClass);
    struct Lookup {
        jclass* slot;
        const char* name;
    };
    const Lookup lookups[] = {
        {&c.handler, handlerName.c_str()},        {&c.string, "java/lang/String"},
        {&c.integer, "java/lang/Integer"},        {&c.boolean, "java/lang/Boolean"},
        {&c.longClass, "java/lang/Long"},         {&c.floatClass, "java/lang/Float"},
        {&c.doubleClass, "java/lang/Double"},     {&c.runtimeException, "java/lang/RuntimeException"},
    };
    for (const Lookup& l : lookups) {
        *l.slot = GlobalClass(env, l.name, why);
        if (!*l.slot) return fail("proxy handler class missing: ");
    }
    jclass methodClass = env->FindClass("java/lang/reflect/Method");
    if (auto ex = JniSupport::TakeException(env); ex || !methodClass) {
        why = "java/lang/reflect/Method not found";
        return fail("proxy handler class missing: ");
    }
    c.methodName = MethodId(env, methodClass, false, "getName", "()Ljava/lang/String;", why);
    env->DeleteLocalRef(methodClass);
    c.handle = env->GetFieldID(c.handler, "handle", "J");
    if (auto ex = JniSupport::TakeException(env); ex || !c.handle) {
        why = "no field handle";
        c.handle = nullptr;
    }
    // The chain stops at the first null id, so `why` names the lookup that failed and no later one
    // overwrites it.
    if (!c.methodName || !c.handle ||
        !(c.newProxy = MethodId(env, c.handler, true, "newProxy", "(Ljava/lang/Class;J)Ljava/lang/Object;", why)) ||
        !(c.intValue = MethodId(env, c.integer, false, "intValue", "()I", why)) ||
        !(c.booleanValue = MethodId(env, c.boolean, false, "booleanValue", "()Z", why)) ||
        !(c.longValue = MethodId(env, c.longClass, false, "longValue", "()J", why)) ||
        !(c.floatValue = MethodId(env, c.floatClass, false, "floatValue", "()F", why)) ||
        !(c.doubleValue = MethodId(env, c.doubleClass, false, "doubleValue", "()D", why)) ||
        !(c.integerOf = MethodId(env, c.integer, true, "valueOf", "(I)Ljava/lang/Integer;", why)) ||
        !(c.booleanOf = MethodId(env, c.boolean, true, "valueOf", "(Z)Ljava/lang/Boolean;", why)))
        return fail("cannot register the proxy handler: ");
    JNINativeMethod methods[] = {
        {const_cast<char*>("invoke"),
         const_cast<char*>("(Ljava/lang/Object;Ljava/lang/reflect/Method;[Ljava/lang/Object;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&NativeInvoke)},
        {const_cast<char*>("release"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&NativeRelease)},
    };
    if (env->RegisterNatives(c.handler, methods, 2) != JNI_OK) {
        why = JniSupport::TakeException(env).value_or("RegisterNatives failed");
        return fail("cannot register the proxy handler: ");
    }
    gCache = c;
    gRegistered = true;
    return true;
}

}  // namespace

JavaObject JavaProxy::New(std::string_view interfaceName, JavaProxyFunction function, std::string* error) {
    std::string why;
    JavaObject result;
    JNIEnv* env = JavaRuntime::Env();
    if (!env) {
        why = "no Java VM runs";
    } else if (Register(env, &why)) {
        // A native thread may never return to Java, so without a frame the class and proxy
        // references would stay until it detaches.
        JniSupport::LocalFrame frame(env, 8);
        jclass iface = env->FindClass(JniSupport::SlashName(interfaceName).c_str());
        if (auto ex = JniSupport::TakeException(env); ex || !iface) {
            why = "interface " + std::string(interfaceName) + " not found";
        } else {
            // The function goes into the map before Java sees the handle, so a call made as soon
            // as the proxy exists already finds it.
            jlong handle = gNextHandle.fetch_add(1);
            {
                std::lock_guard guard(gLock);
                gFunctions[handle] = std::make_shared<JavaProxyFunction>(std::move(function));
            }
            jobject proxy = env->CallStaticObjectMethod(gCache.handler, gCache.newProxy, iface, handle);
            if (auto ex = JniSupport::TakeException(env); ex || !proxy) {
                why = "proxy for " + std::string(interfaceName) + " failed: " + ex.value_or("null");
                // Takes the stored function back out, otherwise LiveCount would go on counting one
                // with no proxy.
                NativeRelease(env, nullptr, handle);
            } else {
                result = JavaObject::AdoptGlobal(env->NewGlobalRef(proxy));
            }
        }
    }
    // Each failure path above leaves its text in `why`, so logging and `error` are handled once
    // here.
    if (!why.empty()) {
        engine::Log::Format(engine::LogLevel::Error, "JavaProxy: ", why);
        if (error) *error = why;
    }
    return result;
}

bool JavaProxy::Available(std::string* error) {
    JNIEnv* env = JavaRuntime::Env();
    if (!env) {
        if (error) *error = "no Java VM runs";
        return false;
    }
    return Register(env, error);
}

size_t JavaProxy::LiveCount() {
    std::lock_guard guard(gLock);
    return gFunctions.size();
}

}  // namespace engine::java
