#pragma once

#include <jni.h>

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Classes/KivraFramework/CrossPlatformAPI/Guarded.h"
#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaValues.h"

struct JavaMethod {
    const char* name;
    const char* signature;
    // Logged, unless empty, when the class lacks the method.
    std::string_view missing;
};

// What a bridge expects of its host class.
struct JavaService {
    // Looked up in this order, until one is missing.
    std::span<const JavaMethod> methods;
    std::string_view noClass = {};
    std::string_view noObject = {};
    // Otherwise the methods found before a missing one stay usable.
    bool needsEveryMethod = false;
};

// The host object behind one bridge. It may be bound, replaced or released on a Java thread while the game thread is
// calling it: a call keeps the object that it started with.
class JavaPeer {
public:
    // Replaces whatever was held. True if every method was found.
    bool bind(JNIEnv* env, jobject object, const JavaService& service);
    void release() { binding.set(nullptr); }
    bool isBound() const { return binding.get() != nullptr; }

    // Calls the method whose name and signature fit. Gives false, 0 or empty text if there is no such method or no
    // object, or if Java threw.
    template <class Result = void, class... Args>
    Result call(std::string_view name, const Args&... args) const {
        if constexpr (std::is_void_v<Result>) {
            invoke(name, std::monostate{}, {args...});
        } else {
            return std::get<Result>(invoke(name, Result{}, {args...}));
        }
    }

    // The types that cross the bridge; the first stands for void.
    using Value = std::variant<std::monostate, bool, int, float, std::string, TextMap, FilePath>;

private:
    struct Binding;

    Value invoke(std::string_view name, const Value& neutral, std::initializer_list<Value> arguments) const;

    Guarded<std::shared_ptr<const Binding>> binding;
};
