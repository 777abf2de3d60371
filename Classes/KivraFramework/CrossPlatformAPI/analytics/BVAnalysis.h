#pragma once

#include <map>
#include <string>

// Reports what the player does to the host, as named events. Game thread only.
class BVAnalysis {
public:
    static BVAnalysis* getInstance();

    void sendEvent(const std::string& name, const std::string& value);
    void sendEvent(const std::string& name, const std::string& value,
                   const std::map<std::string, std::string>& parameters);
    void sendAdjustEvent(const std::string& token);

    // endEvent sends the whole seconds since the last beginEvent, whatever name that was given.
    void beginEvent(const std::string& name);
    void endEvent(const std::string& name);
    long long currentTimeMillis();

    void setDebugMode(bool debug);
    bool getDebugMode();

    // The host starts its session by itself.
    void startAllSession() {}
    void endSession();

private:
    long long beginSeconds = 0;
};
