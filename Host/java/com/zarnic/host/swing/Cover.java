package com.zarnic.host.swing;

import com.zarnic.host.GameWindow;
import com.zarnic.host.NativeGame;
import java.awt.EventQueue;
import java.awt.GraphicsEnvironment;
import java.awt.Rectangle;
import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Set;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import javax.swing.Timer;

// While a card lies over the game's window, the game is covered: it runs on, but draws nothing and hears none of the
// window's input, whatever a window manager does with the windows. Each card follows the game's window as it is moved
// or takes another size, and then gets a new picture of the game at that size. Keys that go to the game's window, as
// a window manager gives it the keyboard when its title bar is dragged, go to the topmost card instead. Swing's thread
// only. While the game's window is minimised or hidden, so are the cards over it.
final class Cover {
    // Often enough that a card keeps up with a dragged window.
    private static final int FOLLOW_MILLIS = 30;

    private static final Set<Card> cards = new LinkedHashSet<>();
    private static final Timer timer = new Timer(FOLLOW_MILLIS, event -> follow());
    // The game's pictures are waited for off Swing's thread.
    private static final ExecutorService painter = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "game pictures");
        thread.setDaemon(true);
        return thread;
    });
    // The size of the last picture asked for.
    private static GameWindow pictured;

    private Cover() {}

    static void opened(Card card, GameWindow over) {
        NativeGame.setCovered(true);
        if (cards.isEmpty())
            pictured = over;
        cards.add(card);
        timer.start();
    }

    static void closed(Card card) {
        cards.remove(card);
        if (!cards.isEmpty())
            return;
        timer.stop();
        NativeGame.setCovered(false);
    }

    private static void follow() {
        GameWindow now = DesktopScale.inSwingSpace(GameWindow.current());
        if (!now.isOpen())
            return;
        List<Card> open = new ArrayList<>(cards);
        boolean shown = NativeGame.windowIsShown();
        // From the bottom up, so that a page comes back over the dialog that it was opened from.
        boolean cameBack = false;
        for (Card card : open) cameBack |= card.showWithWindow(shown);
        if (!shown)
            return;
        Rectangle screen = GraphicsEnvironment.getLocalGraphicsEnvironment().getMaximumWindowBounds();
        for (Card card : open) card.follow(now, screen);
        if (cameBack || NativeGame.windowHasFocus())
            open.get(open.size() - 1).takeFocus();
        if (pictured.width() == now.width() && pictured.height() == now.height())
            return;
        pictured = now;
        painter.execute(() -> {
            BufferedImage picture = Backdrop.dimmedPicture();
            EventQueue.invokeLater(() -> {
                for (Card card : cards) card.showPicture(now, picture);
            });
        });
    }
}
