/*
 * Finds a step's creator by name and calls it with the cake id of the latest registration.
 */
#include "Classes/CakeMaking/RuntimeFactory.h"

#include "Engine/core/Immortal.h"

RuntimeFactory* RuntimeFactory::getInstance() { return &engine::immortal<RuntimeFactory>(); }

StepLayerBase* RuntimeFactory::getRuntimeByName(const std::string& className) const {
    const auto found = creators.find(className);
    return found == creators.end() ? nullptr : found->second(cakeId);
}
