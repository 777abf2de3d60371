/*
 * Builds a test fixture that starts the host on a fresh temporary folder, then creates one Java
 * object and binds its methods by name and JNI signature. Tests call Java through that binding,
 * and step the host and the stage from the thread that built the fixture.
 */
#pragma once

#include <gmock/gmock.h>

#include <thread>

#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaEnvHelper.h"
#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaPeer.h"
#include "Engine/platform/Application.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Stage.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/drive/JavaHost.h"

// The real host in English, beside an empty scene and an object of probes.Probes.
struct Hosted : testing::Test {
    Hosted() {
        engine::Application::configure({.language = "en", .assetDir = ASSET_DIR});
        static constexpr JavaMethod kProbes[] = {
            {"initAds", "(I)Z"},
            {"reportAdEvents", "(I)V"},
            {"reportExit", "()V"},
            {"reportConsent", "()V"},
            {"goOffline", "()V"},
            {"churnSystemBridge", "()V"},
            {"isWatchedHeld", "()Z"},
            {"threadName", "()Ljava/lang/String;"},
            {"userFolders", "(Ljava/util/HashMap;Ljava/lang/String;)Ljava/lang/String;"},
        };
        const jclass type = env->FindClass("probes/Probes");
        probeObject = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
        // EXPECT, since ASSERT returns from its function and a constructor cannot use it.
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_TRUE(probes.bind(env, probeObject, {.methods = kProbes}));
    }

    void frame() {
        host.settle();
        stage.frames();
    }

    // Settles the host before taking its dialogs, but unlike frame() runs no stage frames.
    std::vector<std::string> dialogs() {
        host.settle();
        return host.takeDialogs();
    }

    bool onGameThread() const { return std::this_thread::get_id() == gameThread; }

    const std::thread::id gameThread = std::this_thread::get_id();
    // Declared before the host, which takes its path: members are built in this order and
    // destroyed in reverse, so the folder outlives the host.
    const TempFolder data;
    Stage stage;
    JavaHost host{data.path(), PROBES_JAR};
    JNIEnv* const env = JavaEnvHelper::getInstance()->getJNIEnv();
    // A JNI local reference, valid only on the thread that made it.
    jobject probeObject;
    JavaPeer probes;
    const LogCapture log;
};
