#pragma once

#include <string>
#include <unordered_map>

class StepLayerBase;

template <class T>
struct CreateDynamic {
    static StepLayerBase* CreateDynamicClass(int cakeId) { return T::create(cakeId); }
};

// Creates steps by the class names that the cake table gives.
class RuntimeFactory {
public:
    static RuntimeFactory* getInstance();

    // A name keeps its first class. Every step created from now on makes this cake.
    template <class T>
    void registRuntime(const std::string& className, int cake) {
        cakeId = cake;
        creators.emplace(className, &CreateDynamic<T>::CreateDynamicClass);
    }

    // Null for a name that is not registered.
    StepLayerBase* getRuntimeByName(const std::string& className) const;

private:
    std::unordered_map<std::string, StepLayerBase* (*)(int)> creators;
    int cakeId = 0;
};
