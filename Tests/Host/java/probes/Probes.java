package probes;

import com.common.android.systemfunction.BVSystemFunction;
import com.zarnic.ads.AdsManager;
import com.zarnic.ads.BreakAds;
import com.zarnic.host.NativeGame;
import java.lang.ref.WeakReference;
import java.util.HashMap;

// Does to the bridges what the desktop host never does. It is also an analytics class that throws and lacks a method.
public final class Probes {
    private static WeakReference<Object> watched = new WeakReference<>(null);

    private final BreakAds[] adClasses = {new AdsManager(null), new com.zarnic.ads.store.ZRAdsManager(null),
        new com.zarnic.ads.partner.ZRAdsManager(null)};

    public boolean initAds(int which) {
        watched = new WeakReference<>(adClasses[which]);
        return adClasses[which].navtiveInit();
    }

    public void reportAdEvents(int which) throws InterruptedException {
        BreakAds ads = adClasses[which];
        onOtherThread(() -> {
            ads.onAdsLoaded(1);
            ads.onAdsFailed(2, "没有 🎂");
            ads.onAdsFailed(2, null);
            ads.onAdsClicked(3);
            ads.onAdsExpanded(4);
            ads.onAdsRewarded("gift", 5, true);
            ads.onAdsCollapsed(6);
        });
    }

    public void reportExit() throws InterruptedException {
        onOtherThread(() -> new com.zarnic.ads.partner.ZRAdsManager(null).onExitCallback(true));
    }

    public void reportConsent() throws InterruptedException {
        onOtherThread(() -> {
            var folders = com.zarnic.host.Folders.under(null, null);
            new com.zarnic.privacy.ZRPrivacyManager(new com.zarnic.host.Host(folders, null, null)).onAcceptPrivacy();
        });
    }

    public void goOffline() {
        new BVSystemFunction(null) {
            @Override
            public boolean checkNetworkAvailable() {
                return false;
            }

            @Override
            public void popAlertDialog(String message, String cancelLabel) {
                NativeGame.log("probe", "alert " + message);
            }
        }.nativeInit();
    }

    public void churnSystemBridge() {
        for (int i = 0; i < 500; ++i) {
            BVSystemFunction system = new BVSystemFunction(null);
            system.nativeInit();
            system.nativeOnRatingResult();
            system.nativeDestroy();
        }
    }

    // Whether the library still refers to the last ad object or event text that it was given or gave.
    public boolean isWatchedHeld() {
        java.util.Arrays.fill(adClasses, null);
        System.gc();
        return watched.get() != null;
    }

    public String threadName() {
        return Thread.currentThread().getName();
    }

    // The data and pictures folders, one a line, that a start with this environment would use.
    public String userFolders(HashMap<String, String> environment, String userHome) {
        var folders = com.zarnic.host.Folders.ofUser(null, environment, userHome);
        return folders.data() + "\n" + folders.pictures();
    }

    public void sendEvent(String name, String value, String label) {
        watched = new WeakReference<>(name);
        NativeGame.log("probe", "heard " + name);
    }

    public void sendEvent(String name, String value, HashMap<String, String> parameters) {
        throw new IllegalStateException("thrown on purpose");
    }

    public void endSession() {
        NativeGame.log("probe", "heard the end");
    }

    private static void onOtherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }
}
