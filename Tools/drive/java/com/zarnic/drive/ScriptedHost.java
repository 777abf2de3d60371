package com.zarnic.drive;

import com.zarnic.host.Folders;
import com.zarnic.host.Frontend;
import com.zarnic.host.GameWindow;
import com.zarnic.host.Host;
import com.zarnic.host.NativeGame;
import com.zarnic.host.Prompt;
import java.io.File;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.function.Consumer;

// The real host without windows. Its work waits until settle(), which does it on a Java thread while the game thread
// stands still, so the frame in which the game hears a result never varies.
public final class ScriptedHost implements Frontend {
    private enum Video { WATCH, SKIP, NONE, HOLD }

    private final Queue<Runnable> work = new ConcurrentLinkedQueue<>();
    private Video video = Video.WATCH;
    private boolean confirmsExit;
    private Consumer<Boolean> runningBreak;
    private String dialogs = "";

    // The folders come as the bytes that name them.
    public ScriptedHost(byte[] assets, byte[] data) {
        NativeGame.load();
        Folders folders = Folders.under(NativeGame.fileOf(assets), NativeGame.fileOf(data).getAbsoluteFile());
        new Host(folders, this, work::add).startServices();
    }

    public void setVideo(int ordinal) {
        video = Video.values()[ordinal];
        work.add(this::answerBreak);
    }

    public void setConfirmsExit(boolean confirms) {
        confirmsExit = confirms;
    }

    // The messages shown since the last call, each followed by a form feed.
    public String takeDialogs() {
        String taken = dialogs;
        dialogs = "";
        return taken;
    }

    public void settle() throws InterruptedException {
        if (work.isEmpty())
            return;
        Thread thread = new Thread(() -> {
            while (!work.isEmpty()) work.remove().run();
        });
        thread.start();
        thread.join();
    }

    @Override
    public void ask(Prompt prompt, GameWindow over, Consumer<Boolean> answer) {
        NativeGame.log("dialog", prompt.title().isEmpty() ? prompt.message() : prompt.title());
        dialogs += prompt.message() + '\f';
        boolean isExitAlert = prompt.title().isEmpty() && !prompt.cancel().isEmpty();
        answer.accept(!isExitAlert || confirmsExit);
    }

    @Override
    public boolean canPlayBreak() {
        return video != Video.NONE;
    }

    @Override
    public void playBreak(Prompt prompt, GameWindow over, Consumer<Boolean> answer) {
        runningBreak = answer;
        answerBreak();
    }

    private void answerBreak() {
        if (runningBreak == null || video == Video.HOLD)
            return;
        runningBreak.accept(video == Video.WATCH);
        runningBreak = null;
    }
}
