package com.zarnic.host;

// The game's shared library, apart from the natives of the five services.
public final class NativeGame {
    private NativeGame() {}

    public static void load() {
        System.loadLibrary("cakeshop");
    }

    // Opens the saved game. False, after saying why, if another process is playing it, or the folder cannot be locked
    // or has too long a path.
    static native boolean configure(
        String assetFolder, String dataFolder, int width, int height, boolean fullscreen, String language);

    // After configure() refused: whether that was because another process is playing the saved game.
    static native boolean dataFolderInUse();

    // After configure() refused: whether that was because the folder's path is too long to save in.
    static native boolean dataFolderPathTooLong();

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
}
