package com.zarnic.host;

import java.util.function.Consumer;

// What the player sees of the host. No call waits for the player, and an answer may come on any thread.
public interface Frontend {
    // Answers whether the player confirmed. A prompt that is already showing is not shown or answered twice. The dialog
    // covers the window, follows it while open and is drawn to its scale.
    void ask(Prompt prompt, GameWindow over, Consumer<Boolean> answer);

    default boolean canPlayBreak() {
        return true;
    }

    // Answers whether the break ran to its end. The prompt's cancel label skips it.
    void playBreak(Prompt prompt, GameWindow over, Consumer<Boolean> answer);
}
