package com.zarnic.host.swing;

import com.zarnic.host.Frontend;
import com.zarnic.host.GameWindow;
import com.zarnic.host.NativeGame;
import com.zarnic.host.Prompt;
import java.awt.AWTError;
import java.awt.EventQueue;
import java.awt.GraphicsEnvironment;
import java.io.File;
import java.util.function.Consumer;

// Real dialogs. Swing is slow to start and large, so none of it is loaded before the first one is needed.
public final class SwingFrontend implements Frontend {
    private final File assets;
    private Boolean hasDisplay;
    // Read on Swing's thread, when the first dialog opens.
    private GameArt art;

    public SwingFrontend(File assets) {
        this.assets = assets;
    }

    @Override
    public void ask(Prompt prompt, GameWindow window, Consumer<Boolean> answer) {
        NativeGame.log("dialog", prompt.title().isEmpty() ? prompt.message() : prompt.title());
        if (hasDisplay()) {
            GameWindow over = DesktopScale.inSwingSpace(window);
            EventQueue.invokeLater(() -> Card.open(prompt, over, art(), null, answer));
        } else {
            answer.accept(false);
        }
    }

    @Override
    public void playBreak(Prompt prompt, GameWindow window, Consumer<Boolean> answer) {
        if (hasDisplay()) {
            GameWindow over = DesktopScale.inSwingSpace(window);
            EventQueue.invokeLater(() -> ShortBreak.play(prompt, over, art(), answer));
        } else {
            answer.accept(true);
        }
    }

    private GameArt art() {
        if (art == null)
            art = new GameArt(assets);
        return art;
    }

    private boolean hasDisplay() {
        if (hasDisplay == null) {
            // Swing would otherwise draw each window through a picture of the window's own size, which a change of the
            // screen copies into the heap: a card over a full-screen game on a large screen would not live through it.
            // Its one shared picture is bounded instead (see Cover).
            System.setProperty("swing.bufferPerWindow", "false");
            try {
                hasDisplay = !GraphicsEnvironment.getLocalGraphicsEnvironment().isHeadlessInstance();
            } catch (AWTError | LinkageError unreachable) {
                hasDisplay = false;
            }
            if (hasDisplay)
                NativeGame.watchDisplays();
            else
                NativeGame.log("dialog", "There is no X display, so dialogs only go to the log");
        }
        return hasDisplay;
    }
}
