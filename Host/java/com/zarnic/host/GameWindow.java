package com.zarnic.host;

// The game's window on the desktop, in the desktop's pixels. The game draws a space of 960 by 640 points, enlarged
// until it meets the window's nearer sides, and the host's dialogs are drawn to that same scale.
public record GameWindow(int x, int y, int width, int height, boolean isOpen) {
    public static final int DESIGN_WIDTH = 960;
    public static final int DESIGN_HEIGHT = 640;

    // Where the window is now; a planned one of the design's size while there is none.
    public static GameWindow current() {
        int[] bounds = NativeGame.windowBounds();
        return bounds == null ? planned(DESIGN_WIDTH, DESIGN_HEIGHT)
                              : new GameWindow(bounds[0], bounds[1], bounds[2], bounds[3], true);
    }

    // A window of this size that has not opened: there is nothing to cover, and its place is the desktop's middle.
    public static GameWindow planned(int width, int height) {
        return new GameWindow(0, 0, width, height, false);
    }

    // Pixels a point.
    public float scale() {
        return Math.min((float) width / DESIGN_WIDTH, (float) height / DESIGN_HEIGHT);
    }
}
