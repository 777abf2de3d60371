package com.zarnic.host;

// The game's library with its saved game open, in a language, and no window, for a JVM of its own.
public final class GameLibrary {
    private GameLibrary() {}

    public static boolean open(String assets, String data, String language) {
        NativeGame.load();
        return NativeGame.configure(assets, data, GameWindow.DESIGN_WIDTH, GameWindow.DESIGN_HEIGHT, false, language);
    }
}
