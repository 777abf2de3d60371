package com.zarnic.ads;

import com.zarnic.host.Host;
import com.zarnic.host.NativeGame;
import java.util.concurrent.atomic.AtomicBoolean;

// Ads without an ad network: a rewarded video is a short break, and every other request only goes to the log. JNI binds
// a native to the class that declares it, so each ad class declares the events as natives of its own.
public abstract class BreakAds {
    public static final int REWARDED = 3570;

    private final Host host;
    private final AtomicBoolean onBreak = new AtomicBoolean();

    protected BreakAds(Host host) {
        this.host = host;
    }

    public abstract boolean navtiveInit();
    public abstract void onAdsLoaded(int kind);
    public abstract void onAdsClicked(int kind);
    public abstract void onAdsFailed(int kind, String message);
    public abstract void onAdsExpanded(int kind);
    public abstract void onAdsCollapsed(int kind);
    public abstract void onAdsRewarded(String name, int amount, boolean skipped);

    public boolean isRewardAdsAvailable() {
        return !onBreak.get() && host.canPlayBreak();
    }

    public boolean showRewardedAds() {
        if (!host.canPlayBreak() || onBreak.getAndSet(true))
            return false;
        host.post(() -> {
            onAdsLoaded(REWARDED);
            onAdsExpanded(REWARDED);
        });
        host.playBreak(watched -> {
            // Ready again before the game hears the result, so a button that asks then stays on.
            onBreak.set(false);
            onAdsRewarded("short break", watched ? 1 : 0, !watched);
            onAdsCollapsed(REWARDED);
            // Buttons that hid for the break come back only on this news.
            onAdsLoaded(REWARDED);
        });
        return true;
    }

    public void preloadAllAds() {
        log("preload");
    }

    public void show(int kind) {
        log("show kind " + kind);
    }

    public void showInterstitialAds() {
        log("show interstitial");
    }

    public void showBannerAds() {
        log("show banner");
    }

    public void setBannerAdsVisibility(boolean visible) {
        log("banner visible " + visible);
    }

    public void setLayout(int layout) {
        log("banner layout " + layout);
    }

    public void removeBannerAds() {
        log("remove banner");
    }

    public void showNative(int x, int y, int width, int height) {
        log("show native " + width + "x" + height + " at " + x + "," + y);
    }

    public void hideNative() {
        log("hide native");
    }

    public void showFloatBallAds() {
        log("show floating button");
    }

    public void removeFloatBallAds() {
        log("remove floating button");
    }

    public void setDebugMode(boolean debug) {
        log("debug " + debug);
    }

    public void setAdsActive(boolean active) {
        log("active " + active);
    }

    private static void log(String request) {
        NativeGame.log("ads", request);
    }
}
