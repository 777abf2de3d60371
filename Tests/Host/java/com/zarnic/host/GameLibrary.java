package com.zarnic.host;

import java.io.File;

// The game's library with its saved game open, in a language, and no window, for a JVM of its own.
public final class GameLibrary {
    private GameLibrary() {}

    public static boolean open(String assets, String data, String language) {
        NativeGame.load();
        return NativeGame.configure(NativeGame.bytesOf(new File(assets)), NativeGame.bytesOf(new File(data)),
            GameWindow.DESIGN_WIDTH, GameWindow.DESIGN_HEIGHT, false, language);
    }
}
