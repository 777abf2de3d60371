/*
 * Binds a Java object with its method IDs and calls those methods by name and C++ argument types.
 * bind fills a new Binding and publishes it as a whole; invoke takes a shared hold on the current
 * one, builds the lookup key, converts the arguments, calls and converts the result. `neutral`
 * runs through all of this: its type selects the return type, and its value is the answer when
 * anything fails.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaPeer.h"

#include <vector>

#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaEnvHelper.h"

// Not changed once published, so threads can read it without a lock. It dies with its last holder,
// on whichever thread that is, so the destructor asks the helper for that thread's JNIEnv.
struct JavaPeer::Binding {
    ~Binding() {
        JavaEnvHelper::getInstance()->deleteGlobalRef(object);
        JavaEnvHelper::getInstance()->deleteGlobalRef(type);
    }

    // Method IDs stay valid while the class is loaded; this global reference keeps it so.
    jclass type = nullptr;
    jobject object = nullptr;
    // By name followed by signature.
    std::map<std::string, jmethodID> methods;
};

namespace {

using Value = JavaPeer::Value;

// The array follows the order of the alternatives in Value. The assertion catches a differing
// count but not a differing order. FilePath, like std::string, is a String to Java.
const char* signatureOf(const Value& value) {
    constexpr const char* kSignatures[] = {
        "V", "Z", "I", "F", "Ljava/lang/String;", "Ljava/util/HashMap;", "Ljava/lang/String;"};
    static_assert(std::size(kSignatures) == std::variant_size_v<Value>);
    return kSignatures[value.index()];
}

// At most one branch applies, as a variant holds one alternative. Objects made here are local
// references and belong to the frame that invoke opened.
jvalue toJava(JNIEnv* env, const Value& value) {
    jvalue converted{};
    if (const auto* flag = std::get_if<bool>(&value)) converted.z = *flag;
    if (const auto* number = std::get_if<int>(&value)) converted.i = *number;
    if (const auto* number = std::get_if<float>(&value)) converted.f = *number;
    if (const auto* text = std::get_if<std::string>(&value)) converted.l = toJavaString(env, *text);
    if (const auto* map = std::get_if<TextMap>(&value)) converted.l = toJavaHashMap(env, *map);
    if (const auto* path = std::get_if<FilePath>(&value)) converted.l = toJavaPath(env, path->bytes);
    return converted;
}

// The result has the type of `neutral`. An exception is left pending.
Value callJava(JNIEnv* env, jobject object, jmethodID method, const jvalue* arguments, const Value& neutral) {
    if (std::holds_alternative<bool>(neutral)) return env->CallBooleanMethodA(object, method, arguments) != JNI_FALSE;
    if (std::holds_alternative<int>(neutral)) return env->CallIntMethodA(object, method, arguments);
    if (std::holds_alternative<float>(neutral)) return env->CallFloatMethodA(object, method, arguments);
    if (std::holds_alternative<std::string>(neutral)) {
        const auto text = static_cast<jstring>(env->CallObjectMethodA(object, method, arguments));
        // With an exception pending the text may not be read, so it is left for invoke to clear.
        return env->ExceptionCheck() ? "" : fromJavaString(env, text);
    }
    if (std::holds_alternative<FilePath>(neutral)) {
        const auto path = static_cast<jstring>(env->CallObjectMethodA(object, method, arguments));
        return FilePath{env->ExceptionCheck() ? "" : fromJavaPath(env, path)};
    }
    // What remains is a neutral of std::monostate, TextMap or FilePath's siblings handled above; a
    // void call returns neutral unchanged.
    env->CallVoidMethodA(object, method, arguments);
    return neutral;
}

bool fail(std::string_view message) {
    if (!message.empty()) logFromJni(message);
    return false;
}

}  // namespace

bool JavaPeer::bind(JNIEnv* env, jobject object, const JavaService& service) {
    JavaEnvHelper* const helper = JavaEnvHelper::getInstance();
    // Comes first because later calls from other threads get their JNIEnv from the VM stored here.
    helper->init(env);

    const auto bound = std::make_shared<Binding>();
    if (object) bound->type = static_cast<jclass>(helper->makeGlobalRef(env, env->GetObjectClass(object)));
    // This return and the next leave the former binding in place. A null object ends up here too.
    if (!bound->type) return fail(service.noClass);
    // makeGlobalRef would delete the local reference, which still belongs to the caller.
    bound->object = env->NewGlobalRef(object);
    if (!bound->object) return fail(service.noObject);

    for (const JavaMethod& method : service.methods) {
        const jmethodID id = env->GetMethodID(bound->type, method.name, method.signature);
        if (!id) {
            // Left pending, the NoSuchMethodError would reach Java in place of the result.
            env->ExceptionClear();
            // With five methods listed and the third missing, the first two stay callable although
            // the result is false. If needsEveryMethod is set, nothing stays bound, the former
            // object included.
            binding.set(service.needsEveryMethod ? nullptr : bound);
            return fail(method.missing);
        }
        bound->methods[std::string(method.name) + method.signature] = id;
    }
    binding.set(bound);
    return true;
}

Value JavaPeer::invoke(std::string_view name, const Value& neutral, std::initializer_list<Value> arguments) const {
    // This hold keeps the object alive to the end of the call, even if another thread binds or
    // releases meanwhile.
    const auto bound = binding.get();
    if (!bound) return neutral;

    std::string key = std::string(name) + '(';
    for (const Value& argument : arguments) key += signatureOf(argument);
    // For call("setDebugMode", true) the key becomes "setDebugMode(Z)V"; for
    // call<bool>("getDebugMode") it is "getDebugMode()Z".
    const auto method = bound->methods.find(key + ')' + signatureOf(neutral));
    JNIEnv* const env = JavaEnvHelper::getInstance()->getJNIEnv();
    if (method == bound->methods.end() || !env) return neutral;

    // A native thread may not return to Java for a long time, and its local references would pile
    // up; the frame bounds them to this call.
    const LocalFrame frame(env);
    std::vector<jvalue> javaArguments;
    for (const Value& argument : arguments) javaArguments.push_back(toJava(env, argument));
    const Value result = callJava(env, bound->object, method->second, javaArguments.data(), neutral);
    // Either way the value has the type of neutral, which std::get in call() relies on.
    return clearJavaException(env, name) ? neutral : result;
}
