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

std::mutex gLock;
std::map<jlong, std::shared_ptr<JavaProxyFunction>> gFunctions;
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

std::shared_ptr<JavaProxyFunction> Find(jlong handle) {
    std::lock_guard guard(gLock);
    auto it = gFunctions.find(handle);
    return it == gFunctions.end() ? nullptr : it->second;
}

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
    return JavaValue::Object(JavaObject::AdoptGlobal(env->NewGlobalRef(value)));
}

jobject ToJava(JNIEnv* env, const JavaValue& v) {
    switch (v.kind) {
        case JavaValue::Kind::Bool:
            return env->CallStaticObjectMethod(gCache.boolean, gCache.booleanOf, v.b ? JNI_TRUE : JNI_FALSE);
        case JavaValue::Kind::Int: return env->CallStaticObjectMethod(gCache.integer, gCache.integerOf, v.i);
        case JavaValue::Kind::Text: return JniSupport::NewString(env, v.text);
        case JavaValue::Kind::Object: return v.object ? env->NewLocalRef(v.object.get()) : nullptr;
        default: return nullptr;
    }
}

// NativeInvocationHandler.invoke: every C++ exception stops here and goes back as a Java exception.
jobject JNICALL NativeInvoke(JNIEnv* env, jobject self, jobject proxy, jobject method, jobjectArray args) {
    try {
        jlong handle = env->GetLongField(self, gCache.handle);
        auto nameString = static_cast<jstring>(env->CallObjectMethod(method, gCache.methodName));
        if (env->ExceptionCheck()) return nullptr;
        auto name = JniSupport::ToText(env, nameString);
        std::string methodName = name.value_or("");
        jsize count = args ? env->GetArrayLength(args) : 0;
        // The methods of java.lang.Object, answered here.
        if (methodName == "toString" && count == 0) {
            std::string text = "NativeProxy#" + std::to_string(handle);
            return JniSupport::NewString(env, text);
        }
        if (methodName == "hashCode" && count == 0)
            return env->CallStaticObjectMethod(gCache.integer, gCache.integerOf,
                                               static_cast<jint>(handle ^ (handle >> 32)));
        if (methodName == "equals" && count == 1) {
            jobject other = env->GetObjectArrayElement(args, 0);
            if (env->ExceptionCheck()) return nullptr;
            bool same = env->IsSameObject(proxy, other) == JNI_TRUE;
            return env->CallStaticObjectMethod(gCache.boolean, gCache.booleanOf, same ? JNI_TRUE : JNI_FALSE);
        }
        std::vector<JavaValue> values;
        values.reserve(static_cast<size_t>(count));
        for (jsize k = 0; k < count; ++k) {
            jobject arg = env->GetObjectArrayElement(args, k);
            if (env->ExceptionCheck()) return nullptr;
            values.push_back(FromJava(env, arg));
            if (arg) env->DeleteLocalRef(arg);
            if (env->ExceptionCheck()) return nullptr;
        }
        auto function = Find(handle);
        if (!function || !*function) return nullptr;
        JavaValue answer = (*function)(methodName, values);
        return ToJava(env, answer);
    } catch (const std::exception& e) {
        std::string why = std::string("native proxy handler failed: ") + e.what();
        if (!env->ExceptionCheck()) env->ThrowNew(gCache.runtimeException, why.c_str());
    } catch (...) {
        if (!env->ExceptionCheck()) env->ThrowNew(gCache.runtimeException, "native proxy handler failed");
    }
    return nullptr;
}

void JNICALL NativeRelease(JNIEnv*, jclass, jlong handle) {
    try {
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

jclass GlobalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (!local) return nullptr;
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

// Registers the native methods of the handler class and caches the lookups; once per VM.
bool Register(JNIEnv* env, std::string* error) {
    static std::mutex lock;
    std::lock_guard guard(lock);
    if (gRegistered) return true;
    Cache c;
    c.handler = GlobalClass(env, std::string(JavaProxy::HandlerClass).c_str());
    c.string = GlobalClass(env, "java/lang/String");
    c.integer = GlobalClass(env, "java/lang/Integer");
    c.boolean = GlobalClass(env, "java/lang/Boolean");
    c.longClass = GlobalClass(env, "java/lang/Long");
    c.floatClass = GlobalClass(env, "java/lang/Float");
    c.doubleClass = GlobalClass(env, "java/lang/Double");
    c.runtimeException = GlobalClass(env, "java/lang/RuntimeException");
    jclass methodClass = env->FindClass("java/lang/reflect/Method");
    if (auto ex = JniSupport::TakeException(env); ex || !c.handler || !methodClass) {
        if (error) *error = "proxy handler class missing: " + ex.value_or(std::string(JavaProxy::HandlerClass));
        return false;
    }
    c.handle = env->GetFieldID(c.handler, "handle", "J");
    c.newProxy = env->GetStaticMethodID(c.handler, "newProxy", "(Ljava/lang/Class;J)Ljava/lang/Object;");
    c.methodName = env->GetMethodID(methodClass, "getName", "()Ljava/lang/String;");
    c.intValue = env->GetMethodID(c.integer, "intValue", "()I");
    c.booleanValue = env->GetMethodID(c.boolean, "booleanValue", "()Z");
    c.longValue = env->GetMethodID(c.longClass, "longValue", "()J");
    c.floatValue = env->GetMethodID(c.floatClass, "floatValue", "()F");
    c.doubleValue = env->GetMethodID(c.doubleClass, "doubleValue", "()D");
    c.integerOf = env->GetStaticMethodID(c.integer, "valueOf", "(I)Ljava/lang/Integer;");
    c.booleanOf = env->GetStaticMethodID(c.boolean, "valueOf", "(Z)Ljava/lang/Boolean;");
    env->DeleteLocalRef(methodClass);
    JNINativeMethod methods[] = {
        {const_cast<char*>("invoke"),
         const_cast<char*>("(Ljava/lang/Object;Ljava/lang/reflect/Method;[Ljava/lang/Object;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&NativeInvoke)},
        {const_cast<char*>("release"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&NativeRelease)},
    };
    if (!c.handle || !c.newProxy || env->RegisterNatives(c.handler, methods, 2) != JNI_OK) {
        auto ex = JniSupport::TakeException(env);
        if (error) *error = "cannot register the proxy handler: " + ex.value_or("lookup failed");
        return false;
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
        JniSupport::LocalFrame frame(env, 8);
        jclass iface = env->FindClass(JniSupport::SlashName(interfaceName).c_str());
        if (auto ex = JniSupport::TakeException(env); ex || !iface) {
            why = "interface " + std::string(interfaceName) + " not found";
        } else {
            jlong handle = gNextHandle.fetch_add(1);
            {
                std::lock_guard guard(gLock);
                gFunctions[handle] = std::make_shared<JavaProxyFunction>(std::move(function));
            }
            jobject proxy = env->CallStaticObjectMethod(gCache.handler, gCache.newProxy, iface, handle);
            if (auto ex = JniSupport::TakeException(env); ex || !proxy) {
                why = "proxy for " + std::string(interfaceName) + " failed: " + ex.value_or("null");
                NativeRelease(env, nullptr, handle);
            } else {
                result = JavaObject::AdoptGlobal(env->NewGlobalRef(proxy));
            }
        }
    }
    if (!why.empty()) {
        engine::Log::Format(engine::LogLevel::Error, "JavaProxy: ", why);
        if (error) *error = why;
    }
    return result;
}

size_t JavaProxy::LiveCount() {
    std::lock_guard guard(gLock);
    return gFunctions.size();
}

}  // namespace engine::java
