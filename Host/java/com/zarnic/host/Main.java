package com.zarnic.host;

import com.zarnic.host.swing.SwingFrontend;
import java.io.File;
import java.util.Locale;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.Executors;

// Starts the game on the desktop. The main thread becomes the game thread.
public final class Main {
    private static final int FAILED = 1;
    private static final int BAD_USAGE = 2;
    // A path longer than this is shown by its ends, so that the notice still fits on the screen.
    private static final int LONGEST_SHOWN_PATH = 120;

    private Main() {}

    public static void main(String[] arguments) {
        Options options;
        Folders folders;
        try {
            options = new Options(arguments);
            folders = options.help ? null : foldersOf(options);
        } catch (IllegalArgumentException error) {
            System.err.print("cake-shop: " + error.getMessage() + "\n\n" + Options.USAGE);
            System.exit(BAD_USAGE);
            return;
        }
        if (options.help) {
            System.out.print(Options.USAGE);
        } else {
            System.exit(play(options, folders));
        }
    }

    // Throws IllegalArgumentException, with a message for the player, if the data folder's name cannot be used.
    private static Folders foldersOf(Options options) {
        File assets = new File(System.getProperty("cakeshop.assets"));
        return options.dataFolder == null ? Folders.ofUser(assets) : Folders.under(assets, options.dataFolder);
    }

    private static int play(Options options, Folders folders) {
        File assets = folders.assets();
        NativeGame.load();
        if (!NativeGame.configure(NativeGame.bytesOf(assets), NativeGame.bytesOf(folders.data()), options.width,
                options.height, options.fullscreen, options.language)) {
            tellRefused(options, assets, folders.data());
            return FAILED;
        }
        Folders used = folders.withData(NativeGame.fileOf(NativeGame.dataFolder()));
        new Host(used, new SwingFrontend(assets), Executors.newSingleThreadExecutor()).startServices();
        return NativeGame.run();
    }

    // Another window has the saved game, or its folder cannot be used. The game's texts cannot be read without the
    // saved game, so the language is the option's or the locale's.
    private static void tellRefused(Options options, File assets, File dataFolder) {
        String language = options.language.isEmpty() ? Locale.getDefault().getLanguage() : options.language;
        boolean inChinese = language.equals("zh");
        String message = NativeGame.dataFolderInUse()
            ? Text.ALREADY_OPEN.in(inChinese)
            : Text.FOLDER_UNUSABLE.in(inChinese) + "\n" + shown(dataFolder.getPath());
        if (NativeGame.dataFolderPathTooLong())
            message += "\n" + Text.PATH_TOO_LONG.in(inChinese);
        if (NativeGame.dataFolderHoldsOthers())
            message += "\n" + Text.HOLDS_OTHERS.in(inChinese);
        Prompt notice = new Prompt("", message, Text.OK.in(inChinese), "");
        CountDownLatch answered = new CountDownLatch(1);
        new SwingFrontend(assets).ask(
            notice, GameWindow.planned(options.width, options.height), ok -> answered.countDown());
        try {
            answered.await();
        } catch (InterruptedException closing) {
            Thread.currentThread().interrupt();
        }
    }

    private static String shown(String path) {
        int length = path.codePointCount(0, path.length());
        if (length <= LONGEST_SHOWN_PATH)
            return path;
        int end = LONGEST_SHOWN_PATH / 2;
        return path.substring(0, path.offsetByCodePoints(0, end)) + "…"
            + path.substring(path.offsetByCodePoints(path.length(), -end));
    }
}
