#pragma once

#include <memory>
#include <string>
#include <vector>

class JavaPeer;

// The real Java host, in a JVM inside this process, with a script in place of its windows. Consent is given, notices
// are dismissed and the exit alert is cancelled. The JVM checks every JNI call, and a warning aborts the process.
class JavaHost {
public:
    // How rewarded videos end. One that is held keeps running until another answer is chosen.
    enum class Video { Watch, Skip, None, Hold };

    // Starts the JVM if this is the first host, loads the game's library (which runs its application-init hook) and
    // hands it the five services. Pictures go to "Pictures" in the data folder.
    // `extraJar` joins the class path of a JVM that is started here.
    explicit JavaHost(const std::string& dataFolder, const std::string& extraJar = "");
    ~JavaHost();

    // Lets the host answer, on a Java thread, all that the game has asked, and waits for that. The host does nothing
    // in between, so call it once a frame; it costs next to nothing when there is nothing to do.
    void settle();

    void setVideo(Video answer);
    void setConfirmsExit(bool confirms);

    // The messages of the dialogs shown since the last call.
    std::vector<std::string> takeDialogs();

private:
    std::unique_ptr<JavaPeer> script;
};
