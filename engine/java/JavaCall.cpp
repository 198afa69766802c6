/*
 * Runs Java methods and constructors through JNI from a name, a signature and a list of values.
 * The public calls lead to Invoke, which parses the signature, checks the arguments, looks up
 * class and method, converts the values, makes the call and wraps the result. Each step that can
 * fail returns through Fail, which builds the error text and logs it unless the thread's quiet
 * flag is set. ClassExists stands apart and only does a lookup.
 */
#include "engine/java/JavaCall.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/java/JavaRuntime.h"
#include "engine/java/JniSupport.h"

namespace engine::java {
namespace {

using Kind = JavaValue::Kind;

// The kinds of a signature's arguments and of its result, and for each reference argument the class
// name FindClass takes ("java/lang/String", "[C"); false when it is not a method signature.
bool ParseSignature(std::string_view sig, std::vector<char>& args, std::vector<std::string>& classes, char& result,
                    bool& resultIsString) {
    if (sig.empty() || sig[0] != '(') return false;
    size_t i = 1;
    // Reads one type at i and moves i past it. An array of any depth counts as one reference:
    // "[[I" gives kind 'L' and the class name "[[I". A plain class name loses its 'L' and ';',
    // while an array of classes keeps them, as FindClass expects.
    auto one = [&](char& kind, bool* isString, std::string* className) {
        if (i >= sig.size()) return false;
        size_t start = i;
        while (i < sig.size() && sig[i] == '[') ++i;
        if (i >= sig.size()) return false;
        bool array = i > start;
        if (sig[i] == 'L') {
            size_t end = sig.find(';', i);
            // Rejects a class type with no closing ';' and one with an empty name, "L;".
            if (end == std::string_view::npos || end == i + 1) return false;
            if (isString) *isString = !array && sig.substr(i, end - i + 1) == "Ljava/lang/String;";
            if (className)
                *className = std::string(array ? sig.substr(start, end - start + 1) : sig.substr(i + 1, end - i - 1));
            i = end + 1;
            kind = 'L';
            return true;
        }
        kind = array ? 'L' : sig[i];
        if (array && className) *className = std::string(sig.substr(start, i - start + 1));
        // An array of void is refused here. A bare V passes, because it is valid as a result; the
        // argument loop below turns it away.
        bool known = std::string_view("ZBCSIJFDV").find(sig[i]) != std::string_view::npos && !(array && sig[i] == 'V');
        ++i;
        return known;
    };
    while (i < sig.size() && sig[i] != ')') {
        char kind = 0;
        std::string className;
        // "(I[CLjava/lang/String;)V" yields the kinds I, L, L and the names "", "[C",
        // "java/lang/String". Primitives get an empty name so that both lists keep the same
        // indexes.
        if (!one(kind, nullptr, &className) || kind == 'V') return false;
        args.push_back(kind);
        classes.push_back(std::move(className));
    }
    if (i >= sig.size()) return false;
    ++i;
    resultIsString = false;
    if (!one(result, &resultIsString, nullptr)) return false;
    // Anything left after the result type, as in "()VI", makes the signature invalid.
    return i == sig.size();
}

// The match is exact, with no widening: an Int value does not fit J. The kinds B, C and S parse
// but no value fits them, so a method taking one is refused before the call.
bool Fits(char kind, const JavaValue& v) {
    switch (kind) {
        case 'Z': return v.kind == Kind::Bool;
        case 'I': return v.kind == Kind::Int;
        case 'J': return v.kind == Kind::Long;
        case 'F': return v.kind == Kind::Float;
        case 'D': return v.kind == Kind::Double;
        case 'L': return v.kind == Kind::Text || v.kind == Kind::Object;
        default: return false;
    }
}

std::string Describe(std::string_view owner, std::string_view method, std::string_view sig) {
    std::string out(owner);
    out.append(".").append(method).append(sig);
    return out;
}

// Kept per thread, so a quiet call on one thread does not mute failures on another.
thread_local bool tQuiet = false;

// The error text is filled in even when logging is off, so the caller can still report it.
JavaResult Fail(std::string what, std::string why) {
    JavaResult result;
    result.error = what + ": " + why;
    if (!tQuiet) engine::Log::Format(engine::LogLevel::Error, "Java call ", result.error);
    return result;
}

enum class CallType { Static, Instance, Constructor };

// Checks that need no Java lookup come first, so a bad signature or argument list fails before any
// class is searched for.
JavaResult Invoke(CallType type, std::string_view className, const JavaObject* target,
                  std::string_view method, std::string_view sig, std::span<const JavaValue> args) {
    std::string what = Describe(className.empty() ? "object" : className, method, sig);
    JNIEnv* env = JavaRuntime::Env();
    if (!env) return Fail(what, "no Java VM runs");
    std::vector<char> kinds;
    std::vector<std::string> classes;
    char resultKind = 0;
    bool resultIsString = false;
    if (!ParseSignature(sig, kinds, classes, resultKind, resultIsString)) return Fail(what, "bad signature");
    if (kinds.size() != args.size()) return Fail(what, "wrong number of arguments");
    for (size_t k = 0; k < kinds.size(); ++k)
        if (!Fits(kinds[k], args[k]))
            return Fail(what, "argument " + std::to_string(k + 1) + " does not fit the signature");
    // Must precede GetObjectClass, which JNI does not allow on a null reference.
    if (type == CallType::Instance && (!target || !*target)) return Fail(what, "the target object is null");

    // Each Text argument makes a local string reference, hence the extra room per argument. The
    // frame releases the local references on every return path below.
    JniSupport::LocalFrame frame(env, static_cast<jint>(16 + args.size()));
    if (!frame.ok()) return Fail(what, "no room for local references");

    jclass cls = nullptr;
    std::string name(method), signature(sig);
    if (type == CallType::Instance) {
        // The lookup starts at the object's runtime class, so methods of a subclass are found as
        // well as inherited ones.
        cls = env->GetObjectClass(target->get());
    } else {
        cls = env->FindClass(JniSupport::SlashName(className).c_str());
    }
    // A pending exception has to be taken before the next JNI call, since most JNI functions may
    // not be called while one is pending.
    if (auto ex = JniSupport::TakeException(env)) return Fail(what, *ex);
    if (!cls) return Fail(what, "class not found");
    jmethodID id = type == CallType::Static ? env->GetStaticMethodID(cls, name.c_str(), signature.c_str())
                                            : env->GetMethodID(cls, name.c_str(), signature.c_str());
    if (auto ex = JniSupport::TakeException(env)) return Fail(what, *ex);
    if (!id) return Fail(what, "no such method");

    // jvalue is a union that the JNI call reads by the signature, not by what was stored. Fits has
    // already made sure that the member written here is the one that will be read.
    std::vector<jvalue> values(args.size());
    for (size_t k = 0; k < args.size(); ++k) {
        const JavaValue& v = args[k];
        switch (v.kind) {
            case Kind::Bool: values[k].z = v.b ? JNI_TRUE : JNI_FALSE; break;
            case Kind::Int: values[k].i = v.i; break;
            case Kind::Long: values[k].j = v.l; break;
            case Kind::Float: values[k].f = v.f; break;
            case Kind::Double: values[k].d = v.d; break;
            case Kind::Text:
                values[k].l = JniSupport::NewString(env, v.text);
                if (auto ex = JniSupport::TakeException(env)) return Fail(what, *ex);
                break;
            case Kind::Object: values[k].l = v.object.get(); break;
            case Kind::Void: values[k].l = nullptr; break;
        }
    }
    // A reference argument must be an instance of the signature's class: JNI itself never checks.
    for (size_t k = 0; k < args.size(); ++k) {
        // A null reference suits any class and every object is a java.lang.Object, so neither
        // needs a lookup.
        if (kinds[k] != 'L' || !values[k].l || classes[k] == "java/lang/Object") continue;
        if (args[k].kind == Kind::Text && classes[k] == "java/lang/String") continue;  // made as one
        jclass expected = env->FindClass(classes[k].c_str());
        if (auto ex = JniSupport::TakeException(env)) return Fail(what, *ex);
        if (!expected) return Fail(what, "class " + classes[k] + " not found");
        if (env->IsInstanceOf(values[k].l, expected) != JNI_TRUE)
            return Fail(what, "argument " + std::to_string(k + 1) + " is not a " + classes[k]);
        // Dropped inside the loop, so that a long argument list does not pile up class references
        // in the frame.
        env->DeleteLocalRef(expected);
    }
    const jvalue* a = values.data();
    JavaResult result;
    jobject object = nullptr;
    if (type == CallType::Constructor) {
        object = env->NewObjectA(cls, id, a);
        // A constructor's signature ends in V, yet NewObjectA returns the new object. Switching
        // the kind sends it through the reference path below instead of discarding it.
        resultKind = 'L';
        resultIsString = false;
    } else if (type == CallType::Static) {
        switch (resultKind) {
            case 'V': env->CallStaticVoidMethodA(cls, id, a); break;
            case 'Z': result.value = JavaValue::Bool(env->CallStaticBooleanMethodA(cls, id, a) == JNI_TRUE); break;
            case 'I': result.value = JavaValue::Int(env->CallStaticIntMethodA(cls, id, a)); break;
            case 'J': result.value = JavaValue::Long(env->CallStaticLongMethodA(cls, id, a)); break;
            case 'F': result.value = JavaValue::Float(env->CallStaticFloatMethodA(cls, id, a)); break;
            case 'D': result.value = JavaValue::Double(env->CallStaticDoubleMethodA(cls, id, a)); break;
            case 'L': object = env->CallStaticObjectMethodA(cls, id, a); break;
            // Results of kind B, C or S parse but end here, before any Java code has run.
            default: return Fail(what, "unsupported result kind");
        }
    } else {
        jobject self = target->get();
        switch (resultKind) {
            case 'V': env->CallVoidMethodA(self, id, a); break;
            case 'Z': result.value = JavaValue::Bool(env->CallBooleanMethodA(self, id, a) == JNI_TRUE); break;
            case 'I': result.value = JavaValue::Int(env->CallIntMethodA(self, id, a)); break;
            case 'J': result.value = JavaValue::Long(env->CallLongMethodA(self, id, a)); break;
            case 'F': result.value = JavaValue::Float(env->CallFloatMethodA(self, id, a)); break;
            case 'D': result.value = JavaValue::Double(env->CallDoubleMethodA(self, id, a)); break;
            case 'L': object = env->CallObjectMethodA(self, id, a); break;
            default: return Fail(what, "unsupported result kind");
        }
    }
    // If the Java method threw, whatever was stored above is meaningless, so this check comes
    // before the object is used and before ok is set.
    if (auto ex = JniSupport::TakeException(env)) return Fail(what, *ex);
    if (resultKind == 'L') {
        if (resultIsString) {
            result.value = JavaValue::Text(JniSupport::ToText(env, static_cast<jstring>(object)));
        } else {
            // The local reference dies with the frame, so the result holds a global one. A null
            // from Java gives an empty object while ok is still true: a null result is not a
            // failure.
            result.value = JavaValue::Object(JavaObject::AdoptGlobal(object ? env->NewGlobalRef(object) : nullptr));
        }
    }
    result.ok = true;
    return result;
}

}  // namespace

JavaResult JavaCall::CallStatic(std::string_view className, std::string_view method, std::string_view signature,
                                std::span<const JavaValue> args, bool logFailure) {
    // Set just for this call and put back afterwards, so later calls on the thread log again.
    tQuiet = !logFailure;
    JavaResult result = Invoke(CallType::Static, className, nullptr, method, signature, args);
    tQuiet = false;
    return result;
}

JavaResult JavaCall::Call(const JavaObject& target, std::string_view method, std::string_view signature,
                          std::span<const JavaValue> args) {
    return Invoke(CallType::Instance, {}, &target, method, signature, args);
}

JavaResult JavaCall::New(std::string_view className, std::string_view signature,
                         std::span<const JavaValue> args) {
    // JNI looks constructors up under the name "<init>", with a signature that returns V.
    return Invoke(CallType::Constructor, className, nullptr, "<init>", signature, args);
}

bool JavaCall::ClassExists(std::string_view className) {
    JNIEnv* env = JavaRuntime::Env();
    if (!env) return false;
    JniSupport::LocalFrame frame(env, 4);
    jclass cls = env->FindClass(JniSupport::SlashName(className).c_str());
    // FindClass leaves an exception pending for a missing class. It is cleared without logging,
    // because absence is a normal answer here.
    if (env->ExceptionCheck()) env->ExceptionClear();
    return cls != nullptr;
}

}  // namespace engine::java
