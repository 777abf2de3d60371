package com.zarnic.host.swing;

import com.zarnic.host.GameWindow;
import com.zarnic.host.NativeGame;
import com.zarnic.host.Prompt;
import java.awt.EventQueue;
import java.awt.GraphicsEnvironment;
import java.awt.Rectangle;
import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.function.Consumer;
import javax.swing.Timer;

// The cards that are open, in the order in which they opened, and the cover over the game. While a card lies over the
// game's window, the game is covered: it runs on, but draws nothing and hears none of the window's input, whatever a
// window manager does with the windows. The cover is set here alone, from the moment that such a card opens, so that
// the picture behind it is of the last frame shown, until the last of them has closed or failed.
//
// Each card follows the game's window as it is moved or takes another size, and then gets a new picture of the game at
// that size. Keys that go to the game's window, as a window manager gives it the keyboard when its title bar is
// dragged, go to the topmost card instead, and so do the keys when a card closes. Swing's thread only.
final class Cover {
    // Often enough that a card keeps up with a dragged window.
    private static final int FOLLOW_MILLIS = 30;

    private static final List<Card> cards = new ArrayList<>();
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
            pictured = card.over();
        cover();
        timer.start();
    }

    // Gives the topmost card that is still shown, which takes the keys, or null.
    static Card closed(Card card) {
        cards.remove(card);
        cover();
        for (int i = cards.size() - 1; i >= 0; --i) {
            if (cards.get(i).isShown())
                return cards.get(i);
        }
        return null;
    }

    // A picture of the game as the frame under way leaves it, dimmed, given on Swing's thread. Null if none could be
    // had, and the game is then dimmed without one.
    static void takePicture(Consumer<BufferedImage> then) {
        painter.execute(() -> {
            BufferedImage picture = dimmedPictureOrNull();
            EventQueue.invokeLater(() -> then.accept(picture));
        });
    }

    private static void cover() {
        boolean covered = cards.stream().anyMatch(Card::coversTheGame);
        if (!covered)
            timer.stop();
        NativeGame.setCovered(covered);
    }

    private static BufferedImage dimmedPictureOrNull() {
        try {
            return Backdrop.dimmedPicture();
        } catch (RuntimeException | Error failure) {
            NativeGame.log("dialog", "No picture of the game can be made for a card: " + failure);
            return null;
        }
    }

    private static void failAll(Throwable failure) {
        for (Card card : new ArrayList<>(cards)) card.fail(failure);
    }

    private static void follow() {
        GameWindow now = GameWindow.current();
        if (!now.isOpen())
            return;
        Rectangle screen = GraphicsEnvironment.getLocalGraphicsEnvironment().getMaximumWindowBounds();
        List<Card> over = new ArrayList<>();
        for (Card card : cards) {
            if (card.coversTheGame() && card.isShown())
                over.add(card);
        }
        for (Card card : over) {
            try {
                card.follow(now, screen);
            } catch (RuntimeException | Error failure) {
                card.fail(failure);
            }
        }
        over.removeIf(card -> !card.isShown());
        if (!over.isEmpty() && NativeGame.windowHasFocus())
            over.get(over.size() - 1).takeFocus();
        if (pictured.width() == now.width() && pictured.height() == now.height())
            return;
        pictured = now;
        takePicture(picture -> {
            for (Card card : new ArrayList<>(cards)) {
                try {
                    card.showPicture(now, picture);
                } catch (RuntimeException | Error failure) {
                    card.fail(failure);
                }
            }
        });
    }
}
