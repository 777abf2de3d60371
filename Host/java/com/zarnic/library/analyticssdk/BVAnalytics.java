package com.zarnic.library.analyticssdk;

import com.zarnic.host.NativeGame;
import java.util.HashMap;
import java.util.TreeMap;

// Events go to the log, and nowhere else.
public final class BVAnalytics {
    private boolean debug;

    public native boolean nativeInit();

    public void sendEvent(String name, String value, String label) {
        log(name + "=" + value + (label.isEmpty() ? "" : " " + label));
    }

    public void sendEvent(String name, String value, HashMap<String, String> parameters) {
        sendEvent(name, value, new TreeMap<>(parameters).toString());
    }

    public void setDebugMode(boolean debug) {
        this.debug = debug;
    }

    public boolean getDebugMode() {
        return debug;
    }

    public void endSession() {
        log("end of session");
    }

    private static void log(String event) {
        NativeGame.log("analytics", event);
    }
}
