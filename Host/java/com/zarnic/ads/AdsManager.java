package com.zarnic.ads;

import com.zarnic.host.Host;

// The ad class of the desktop build.
public final class AdsManager extends BreakAds {
    public AdsManager(Host host) {
        super(host);
    }

    public native boolean navtiveInit();
    public native void onAdsLoaded(int kind);
    public native void onAdsClicked(int kind);
    public native void onAdsFailed(int kind, String message);
    public native void onAdsExpanded(int kind);
    public native void onAdsCollapsed(int kind);
    public native void onAdsRewarded(String name, int amount, boolean skipped);
}
