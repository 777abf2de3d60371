/*
 * Gives the game its analytics calls and passes them to AnalyticsJNI, adding a simple timer for
 * events. beginEvent stores a start time and endEvent sends the elapsed seconds as the value of an
 * ordinary event, so the pair has to be called in that order.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"

#include <cstdio>

#include "Classes/KivraFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"
#include "Classes/KivraFramework/Util/TimeUtil.h"
#include "Engine/core/Immortal.h"

namespace {

constexpr int kMillisPerSecond = 1000;
constexpr char kTimedEventMark[] = "***************************";

AnalyticsJNI* bridge() { return AnalyticsJNI::getInstance(); }

}  // namespace

BVAnalysis* BVAnalysis::getInstance() { return &engine::immortal<BVAnalysis>(); }

void BVAnalysis::sendEvent(const std::string& name, const std::string& value) { bridge()->sendEvent(name, value); }

void BVAnalysis::sendEvent(const std::string& name, const std::string& value, const TextMap& parameters) {
    bridge()->sendEvent(name, value, parameters);
}

void BVAnalysis::sendAdjustEvent(const std::string& token) { bridge()->sendAdjustEvent(token); }

void BVAnalysis::beginEvent(const std::string&) {
    std::puts(kTimedEventMark);
    beginSeconds = currentTimeMillis() / kMillisPerSecond;
}

void BVAnalysis::endEvent(const std::string& name) {
    std::puts(kTimedEventMark);
    // Both times are cut to whole seconds before subtracting: a start at 1900 ms and an end at
    // 3100 ms give 3 - 1, sent as "2", though 1.2 seconds passed.
    sendEvent(name, std::to_string(currentTimeMillis() / kMillisPerSecond - beginSeconds));
}

long long BVAnalysis::currentTimeMillis() { return TimeUtil::currentTimeMillis(); }

void BVAnalysis::setDebugMode(bool debug) { bridge()->setDebugMode(debug); }
bool BVAnalysis::getDebugMode() { return bridge()->getDebugMode(); }
void BVAnalysis::endSession() { bridge()->endSession(); }
