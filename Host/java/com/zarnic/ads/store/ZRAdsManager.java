package com.zarnic.ads.store;

import com.zarnic.ads.BreakAds;
import com.zarnic.host.Host;

// The ad class for builds that an app store distributes.
public final class ZRAdsManager extends BreakAds {
    public ZRAdsManager(Host host) {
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
