package com.zarnic.host.swing;

import com.zarnic.host.GameWindow;
import java.awt.GraphicsEnvironment;
import java.awt.geom.AffineTransform;

// The game knows its window in the screen's own pixels, as X does, while Swing places and draws in a space that a
// desktop scale (GDK_SCALE, or Java's sun.java2d.uiScale) makes smaller than those pixels. A window of the game
// enters the dialogs' code only through here, so that a card lies over its window and is drawn to the same size in
// pixels at every desktop scale.
final class DesktopScale {
    private DesktopScale() {}

    // The window in Swing's space. Where the scale does not divide its edges, the card takes the whole pixels around
    // them, so that it covers all of the window.
    static GameWindow inSwingSpace(GameWindow window) {
        AffineTransform toPixels = GraphicsEnvironment.getLocalGraphicsEnvironment()
                                       .getDefaultScreenDevice()
                                       .getDefaultConfiguration()
                                       .getDefaultTransform();
        double scaleX = toPixels.getScaleX();
        double scaleY = toPixels.getScaleY();
        if (scaleX == 1 && scaleY == 1)
            return window;
        int left = (int) Math.floor(window.x() / scaleX);
        int top = (int) Math.floor(window.y() / scaleY);
        int right = (int) Math.ceil((window.x() + window.width()) / scaleX);
        int bottom = (int) Math.ceil((window.y() + window.height()) / scaleY);
        return new GameWindow(left, top, right - left, bottom - top, window.isOpen());
    }
}
