package com.zarnic.host;

import java.io.File;
import java.nio.charset.Charset;

// The game's shared library, apart from the natives of the five services.
public final class NativeGame {
    // The encoding in which Java's own file calls name files, which follows the locale's character set.
    private static final Charset FILE_NAMES = Charset.forName(System.getProperty("sun.jnu.encoding"));

    private NativeGame() {}

    // The bytes that name the file, as Java's own file calls give them to the system, so that the library opens the
    // same file whatever the locale's character set: a text crosses to it as UTF-8, which a path need not be.
    public static byte[] bytesOf(File path) {
        return path.getPath().getBytes(FILE_NAMES);
    }

    // The file that the library names by these bytes.
    public static File fileOf(byte[] path) {
        return new File(new String(path, FILE_NAMES));
    }

    public static void load() {
        System.loadLibrary("cakeshop");
    }

    // Opens the saved game. False, after saying why, if another process is playing it, or the folder cannot be locked
    // or has too long a path.
    static native boolean configure(
        byte[] assetFolder, byte[] dataFolder, int width, int height, boolean fullscreen, String language);

    // After configure() refused: whether that was because another process is playing the saved game.
    static native boolean dataFolderInUse();

    // After configure() refused: whether that was because the folder's path is too long to save in.
    static native boolean dataFolderPathTooLong();

    // After configure() refused: whether that was because the folder, and the game's own folder within it, hold files
    // of another's.
    static native boolean dataFolderHoldsOthers();

    // After configure() opened the saved game: the folder that holds it, which is one of the game's own inside the
    // folder that was named, if that held files of another's.
    static native byte[] dataFolder();

    // Whether the game is in Chinese now. Game thread only.
    static native boolean isChinese();

    // The game's window on the desktop as it opened or as the last frame left it, as {x, y, width, height}, or null
    // while there is none.
    // Any thread may call it.
    static native int[] windowBounds();

    // Whether the game's window had the keyboard at the end of the last frame. Any thread may call it.
    public static native boolean windowHasFocus();

    // Whether the game's window is on the screen, neither minimised nor hidden. Any thread may call it.
    public static native boolean windowIsShown();

    // Makes a window of the toolkit's, displayable and not yet shown, a dialog of the game's window to the desktop:
    // above it alone, hidden and shown with it by a window manager, of its class and with no task of its own. Gives the
    // dialog's X window, or 0 if there is no game's window to own it. Java's own library for the toolkit's windows must
    // be loaded. The toolkit's thread.
    public static native long adoptDialog(java.awt.Window dialog);

    // Puts back what the toolkit takes of that as it shows, hides or minimises the dialog, and shows it again if a
    // window manager left it minimised while the game's window is shown. The toolkit's thread.
    public static native void keepDialog(long dialog);

    // The keyboard goes to the game's window, if it is on the screen, as a dialog that had it closes.
    public static native void giveKeysToWindow();

    // Whether X gives the keyboard to the dialog, or to a window inside it, now. The toolkit's thread.
    public static native boolean dialogHasKeys(long dialog);

    // The screen's {width, height} now, in its pixels, which the toolkit may not have heard of yet after a change;
    // zeros where there is no X.
    public static native int[] screenSize();

    // Whether a window manager runs on the desktop.
    public static native boolean desktopIsManaged();

    // Once the toolkit has opened its display: a display that goes away, the game's or the dialogs', ends the game as
    // SIGTERM does.
    public static native void watchDisplays();

    // While a dialog lies over the window, the game runs on but neither draws nor hears the window's input. Any thread
    // may call it.
    public static native void setCovered(boolean covered);

    // The game's screen as the frame under way leaves it, shrunk if need be to at most that many pixels: {width,
    // height, then each pixel's RGB row by row from the top}, or null if no frame ends in that time. Any thread but the
    // game's, which it waits for.
    public static native int[] picture(int mostPixels, int patienceMillis);

    // Plays until the window closes, and gives the exit status.
    static native int run();

    // Ends run() after the current frame. Any thread may call it.
    public static native void quit();

    // Game thread only.
    public static native void setMultipleTouchEnabled(boolean enabled);

    // Game thread only.
    public static native boolean isMultipleTouchEnabled();

    public static native void log(String tag, String message);

    // A line that the log shows only while the game is debugged.
    public static native void debug(String tag, String message);
}
