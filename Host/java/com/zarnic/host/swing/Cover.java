package com.zarnic.host.swing;

import com.zarnic.host.GameWindow;
import com.zarnic.host.NativeGame;
import com.zarnic.host.Prompt;
import java.awt.Dimension;
import java.awt.EventQueue;
import java.awt.GraphicsEnvironment;
import java.awt.Rectangle;
import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import javax.swing.JComponent;
import javax.swing.RepaintManager;
import javax.swing.Timer;

// The cards that are open, in the order in which they opened, and the cover over the game. While a card lies over the
// game's window, the game is covered: it runs on, but draws nothing and hears none of the window's input, whatever a
// window manager does with the windows. The cover is set here alone, from the moment that such a card opens, so that
// the picture behind it is of the last frame shown, until the last of them has closed or failed.
//
// Each card follows the game's window as it is moved or takes another size, and then gets a new picture of the game at
// that size. Keys that go to the game's window, as a window manager gives it the keyboard when its title bar is
// dragged, go to the topmost card instead, and so do the keys when a card closes; and where a window manager gives the
// topmost card the keyboard without the toolkit taking it in, as it may after a change of the screen, the card takes
// it in. A window manager hides the cards with the game's window, as they are its dialogs; without one, the cards are
// hidden here while the window is. Swing's thread only.
final class Cover {
    // Often enough that a card keeps up with a dragged window.
    private static final int FOLLOW_MILLIS = 30;
    // A card waits for the first picture of the game no longer than a player would wait for it, and is shown over the
    // dim alone if none came. Then the picture is waited for as long as the slowest frame takes: a large screen drawn
    // without a graphics card takes more than a second.
    private static final int FIRST_PATIENCE_MILLIS = 500;
    private static final int LATER_PATIENCE_MILLIS = 5000;
    // How long a screen that changed stands before it is taken as settled.
    private static final int SETTLED_MILLIS = 1000;

    private static final List<Card> cards = new ArrayList<>();
    // Those that are not shown until a picture of the game lies behind them.
    private static final List<Card> waiting = new ArrayList<>();
    private static final Timer timer = new Timer(FOLLOW_MILLIS, event -> follow());
    // The game's pictures are waited for off Swing's thread.
    private static final ExecutorService painter = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "game pictures");
        thread.setDaemon(true);
        return thread;
    });
    // The size of the last picture that came, or null if the last that was asked for did not come.
    private static GameWindow pictured;
    private static boolean asking;
    // Whether a window manager hides and shows the cards with the game's window, as it was when the first card opened.
    private static boolean managed;
    private static Rectangle lastScreen;
    // When the cards are to be drawn again, once a changed screen stands; never while it has not changed.
    private static long redrawAtMillis = Long.MAX_VALUE;

    // Swing draws a window through a picture of its own, which a change of the screen copies into the heap: at most
    // this large, so that a card over a full-screen window on a large screen lives through the change. A larger window
    // is drawn in parts.
    static {
        RepaintManager.currentManager((JComponent) null)
            .setDoubleBufferMaximumSize(new Dimension(Backdrop.MOST_PICTURE_PIXELS / 1080, 1080));
    }

    private Cover() {}

    // The open card of that prompt, or null.
    static Card showing(Prompt prompt) {
        for (Card card : cards) {
            if (card.prompt.equals(prompt))
                return card;
        }
        return null;
    }

    // Whatever fails on Swing's thread while cards are open, in their own code or in Swing's as it lays them out or
    // paints them, closes them as cancelled. Swing may start another thread for its events after a while with no
    // window, so each card that opens sees to it.
    static void opened(Card card) {
        Thread.currentThread().setUncaughtExceptionHandler((thread, failure) -> failAll(failure));
        cards.add(card);
        if (!card.coversTheGame())
            return;
        if (!timer.isRunning())
            managed = NativeGame.desktopIsManaged();
        cover();
        timer.start();
    }

    // Shows the card once there is a picture of the game, taken since the cover was set, or once none came in time.
    static void showOverPicture(Card card) {
        waiting.add(card);
        askForPicture(card.over(), FIRST_PATIENCE_MILLIS);
    }

    // Gives the topmost card that is still shown, which takes the keys, or null.
    static Card closed(Card card) {
        cards.remove(card);
        waiting.remove(card);
        cover();
        for (int i = cards.size() - 1; i >= 0; --i) {
            if (cards.get(i).isShown())
                return cards.get(i);
        }
        return null;
    }

    // One picture is asked for at a time, off Swing's thread, and each card that shows the game gets it.
    private static void askForPicture(GameWindow now, int patienceMillis) {
        if (asking)
            return;
        asking = true;
        painter.execute(() -> {
            BufferedImage picture = dimmedPictureOrNull(patienceMillis);
            EventQueue.invokeLater(() -> {
                asking = false;
                pictured = picture != null ? now : null;
                for (Card card : new ArrayList<>(cards)) {
                    try {
                        if (waiting.remove(card))
                            card.showOver(picture);
                        else
                            card.showPicture(now, picture);
                    } catch (RuntimeException | Error failure) {
                        card.fail(failure);
                    }
                }
            });
        });
    }

    private static void cover() {
        boolean covered = cards.stream().anyMatch(Card::coversTheGame);
        if (!covered)
            timer.stop();
        NativeGame.setCovered(covered);
    }

    private static BufferedImage dimmedPictureOrNull(int patienceMillis) {
        try {
            return Backdrop.dimmedPicture(patienceMillis);
        } catch (RuntimeException | Error failure) {
            NativeGame.log("dialog", "No picture of the game can be made for a card: " + failure);
            return null;
        }
    }

    private static void failAll(Throwable failure) {
        for (Card card : new ArrayList<>(cards)) card.fail(failure);
    }

    // Where windows may go, less a task bar; as the screen is now, after a change of its size that the toolkit may not
    // have heard of.
    private static Rectangle screenNow() {
        Rectangle usable = GraphicsEnvironment.getLocalGraphicsEnvironment().getMaximumWindowBounds();
        int[] size = NativeGame.screenSize();
        if (size == null || size[0] <= 0 || size[1] <= 0)
            return usable;
        GameWindow screen = DesktopScale.inSwingSpace(new GameWindow(0, 0, size[0], size[1], true));
        Rectangle now = new Rectangle(0, 0, screen.width(), screen.height());
        Rectangle both = usable.intersection(now);
        return both.isEmpty() ? now : both;
    }

    private static void follow() {
        GameWindow now = DesktopScale.inSwingSpace(GameWindow.current());
        if (!now.isOpen())
            return;
        Rectangle screen = screenNow();
        List<Card> over = new ArrayList<>();
        for (Card card : cards) {
            if (card.coversTheGame() && card.isShown())
                over.add(card);
        }
        // From the bottom up, so that a page comes back over the dialog that it was opened from.
        boolean shown = NativeGame.windowIsShown();
        boolean cameBack = false;
        if (managed) {
            for (Card card : over) card.keepOwned();
        } else {
            for (Card card : over) cameBack |= card.showWithWindow(shown);
        }
        if (!shown)
            return;
        // A screen that changed size may have lost what was drawn on it, as it changed and while the desktop took the
        // change in: the cards are drawn again at once, and again once the screen has stood as it is for a while.
        boolean screenChanged = !screen.equals(lastScreen);
        lastScreen = screen;
        long millis = System.nanoTime() / 1_000_000;
        if (screenChanged)
            redrawAtMillis = millis + SETTLED_MILLIS;
        boolean settled = millis >= redrawAtMillis;
        if (settled)
            redrawAtMillis = Long.MAX_VALUE;
        for (Card card : over) {
            try {
                card.follow(now, screen);
                if (screenChanged || settled)
                    card.content.repaint();
            } catch (RuntimeException | Error failure) {
                card.fail(failure);
            }
        }
        over.removeIf(card -> !card.isShown());
        if (!over.isEmpty()) {
            Card top = over.get(over.size() - 1);
            if (cameBack || NativeGame.windowHasFocus() || top.hasUnheardKeys())
                top.takeFocus();
        }
        if (pictured == null || pictured.width() != now.width() || pictured.height() != now.height())
            askForPicture(now, LATER_PATIENCE_MILLIS);
    }
}
