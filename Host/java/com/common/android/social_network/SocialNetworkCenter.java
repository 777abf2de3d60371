package com.common.android.social_network;

import com.zarnic.host.Host;
import com.zarnic.host.Text;

// A desktop has no share sheet, so the player is told where the picture is.
public final class SocialNetworkCenter {
    private static final int SHARED = 1;

    private final Host host;

    public SocialNetworkCenter(Host host) {
        this.host = host;
    }

    public native boolean nativeInit();
    public native void nativeNetworkResult(int result);

    public void shareWithImage(String path) {
        host.show(host.notice(host.text(Text.READY_TO_SHARE) + "\n" + path), confirmed -> nativeNetworkResult(SHARED));
    }
}
