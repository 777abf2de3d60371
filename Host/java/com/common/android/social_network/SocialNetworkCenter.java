package com.common.android.social_network;

import com.zarnic.host.Host;
import com.zarnic.host.Prompt;
import com.zarnic.host.Text;
import java.io.File;

// A desktop has no share sheet, so the player is told where the picture is.
public final class SocialNetworkCenter {
    private static final int SHARED = 1;
    // Where the game puts a picture to share, among the player's pictures.
    private static final String SHARE_FOLDER = "share";

    private final Host host;

    public SocialNetworkCenter(Host host) {
        this.host = host;
    }

    public native boolean nativeInit();
    public native void nativeNetworkResult(int result);

    // The folder in words where the player knows it by name, else its path, and the file's name on a line of its own,
    // so that it is never broken.
    public void shareWithImage(String path) {
        File picture = new File(path);
        File folder = picture.getAbsoluteFile().getParentFile();
        boolean inShareFolder = new File(host.folders().pictures(), SHARE_FOLDER).getAbsoluteFile().equals(folder);
        String where = inShareFolder && host.folders().picturesKnownByName()
            ? host.text(Text.READY_TO_SHARE)
            : host.text(Text.READY_TO_SHARE_IN) + "\n" + folder.getPath();
        Prompt notice = host.notice(where + "\n" + picture.getName()).showing(Prompt.Picture.PHOTO);
        host.show(notice, confirmed -> nativeNetworkResult(SHARED));
    }
}
