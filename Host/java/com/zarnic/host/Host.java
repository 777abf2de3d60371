package com.zarnic.host;

import com.common.android.social_network.SocialNetworkCenter;
import com.common.android.systemfunction.BVSystemFunction;
import com.zarnic.ads.AdsManager;
import com.zarnic.library.analyticssdk.BVAnalytics;
import com.zarnic.privacy.ZRPrivacyManager;
import java.util.concurrent.Executor;
import java.util.function.Consumer;

// What the five services share. The game calls them on its own thread and is never kept waiting: dialogs are opened,
// and results reported, on the host's thread.
public final class Host {
    private final Folders folders;
    private final Frontend frontend;
    private final Executor thread;

    public Host(Folders folders, Frontend frontend, Executor thread) {
        this.folders = folders;
        this.frontend = frontend;
        this.thread = thread;
    }

    // Hands each service to the library, which keeps it from then on.
    public void startServices() {
        // One finger at a time, until the game asks for more.
        NativeGame.setMultipleTouchEnabled(false);

        boolean started = new BVSystemFunction(this).nativeInit();
        started &= new AdsManager(this).navtiveInit();
        started &= new ZRPrivacyManager(this).nativeInit();
        started &= new SocialNetworkCenter(this).nativeInit();
        started &= new BVAnalytics().nativeInit();
        if (!started)
            throw new IllegalStateException("The host's classes do not match the game's library");
    }

    public Folders folders() {
        return folders;
    }

    public String text(Text text) {
        return text.in(NativeGame.isChinese());
    }

    // One of the game's own alert texts, which are all Chinese, in the player's language.
    public String translate(String gameText) {
        return Text.translate(gameText, NativeGame.isChinese());
    }

    public void post(Runnable work) {
        thread.execute(work);
    }

    // The work is done once the player has confirmed.
    public void ask(Prompt prompt, Runnable onConfirmed) {
        show(prompt, confirmed -> {
            if (confirmed)
                onConfirmed.run();
        });
    }

    // The window is where it is when the game asks, so this is called on the game thread.
    public void show(Prompt prompt, Consumer<Boolean> answer) {
        GameWindow over = GameWindow.current();
        post(() -> frontend.ask(prompt, over, confirmed -> post(() -> answer.accept(confirmed))));
    }

    public void show(Prompt prompt) {
        show(prompt, confirmed -> {});
    }

    public Prompt notice(String message) {
        return new Prompt("", message, text(Text.OK), "");
    }

    public Prompt page(Text title, Text body) {
        return new Prompt(text(title), text(body), text(Text.OK), "");
    }

    public boolean canPlayBreak() {
        return frontend.canPlayBreak();
    }

    public void playBreak(Consumer<Boolean> answer) {
        Prompt prompt = new Prompt(text(Text.BREAK_TITLE), text(Text.BREAK), "", text(Text.SKIP));
        GameWindow over = GameWindow.current();
        post(() -> frontend.playBreak(prompt, over, watched -> post(() -> answer.accept(watched))));
    }
}
