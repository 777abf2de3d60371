package com.common.android.systemfunction;

import com.zarnic.host.Host;
import com.zarnic.host.NativeGame;
import com.zarnic.host.Prompt;
import com.zarnic.host.Text;
import java.io.File;
import java.util.Arrays;

// Alerts, folders and facts about the device. There is no store and no mail here, and the player is told so.
public class BVSystemFunction {
    private final Host host;

    public BVSystemFunction(Host host) {
        this.host = host;
    }

    public native boolean nativeInit();
    public native void nativeDestroy();
    public native void nativeOnRatingResult();

    // Only the exit alert has a cancel label.
    public void popAlertDialog(String message, String cancelLabel) {
        if (cancelLabel.isEmpty()) {
            Prompt notice = host.notice(host.translate(message));
            host.show(Text.PICTURE_SAVED.isSent(message) ? notice.showing(Prompt.Picture.PHOTO) : notice);
        } else {
            host.ask(new Prompt("", host.translate(message), host.text(Text.EXIT), host.translate(cancelLabel)),
                NativeGame::quit);
        }
    }

    public void makeToast(String text) {
        popAlertDialog(text, "");
    }

    public void showPrivacy() {
        host.show(host.page(Text.PRIVACY_TITLE, Text.PRIVACY));
    }

    public void newsBlast() {
        NativeGame.log("system", "there is no news");
    }

    // Null if the folder cannot be made.
    public String getSdCardPath() {
        File pictures = host.folders().pictures();
        return pictures.isDirectory() || pictures.mkdirs() ? pictures.getPath() : null;
    }

    // File managers notice a new picture by themselves.
    public void refreshDCIM(String path) {}

    public int listAssetFiles(String path) {
        return assetNames(path).length;
    }

    public String getJointFilesNameAtPath(String path) {
        return String.join(",", assetNames(path));
    }

    public void sendMailByIntent(String subject, String body) {
        contactUs();
    }

    public void sendEmailAndAssetPic(String subject, String body, String asset) {
        contactUs();
    }

    public void sendEmailAndFilePic(String subject, String body, String path) {
        contactUs();
    }

    public void contactUs() {
        host.show(host.notice(host.text(Text.NO_MAIL)));
    }

    public void rating() {
        host.show(noStore());
    }

    public void showMoreGame() {
        host.show(noStore());
    }

    public void showPromotionDetail(String packageName) {
        host.show(noStore());
    }

    public void go2MarketDetail() {
        host.show(noStore());
        host.post(this::nativeOnRatingResult);
    }

    // The game asks before a rewarded video, and a short break needs no network.
    public boolean checkNetworkAvailable() {
        return true;
    }

    public boolean isTabletAvailable() {
        return true;
    }

    public float densityScale() {
        return 1;
    }

    public void setMultipleTouchEnabled(boolean enabled) {
        NativeGame.setMultipleTouchEnabled(enabled);
    }

    public boolean isMultipleTouchEnabled() {
        return NativeGame.isMultipleTouchEnabled();
    }

    public String getAppVersionString() {
        return "1.0";
    }

    public String getPackageName() {
        return "com.zarnic.cakeshop";
    }

    private Prompt noStore() {
        return host.notice(host.text(Text.NO_STORE));
    }

    private String[] assetNames(String path) {
        boolean leavesAssets = Arrays.asList(path.split("/")).contains("..");
        String[] names = leavesAssets ? null : new File(host.folders().assets(), path).list();
        if (names == null)
            return new String[0];
        Arrays.sort(names);
        return names;
    }
}
