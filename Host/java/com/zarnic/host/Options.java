package com.zarnic.host;

import java.io.File;
import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.Deque;

// The command line.
final class Options {
    static final String USAGE = """
            Usage: cake-shop [--size WxH] [--fullscreen] [--language en|zh] [--data-dir DIR]

              --size WxH        the window's size in pixels (default: 1280x720)
              --fullscreen      fill the screen
              --language en|zh  English or Chinese (default: your locale's)
              --data-dir DIR    keep the saved game and pictures in DIR (default: $XDG_DATA_HOME/cake-shop)
            """;

    private static final int MIN_SIDE = 120;
    private static final int MAX_SIDE = 8192;

    int width = 1280;
    int height = 720;
    boolean fullscreen;
    boolean help;
    // Empty follows the locale.
    String language = "";
    // Null for the usual place.
    File dataFolder;

    // Throws IllegalArgumentException, with a message for the player, if an argument makes no sense.
    Options(String[] arguments) {
        Deque<String> rest = new ArrayDeque<>(Arrays.asList(arguments));
        while (!rest.isEmpty()) {
            String option = rest.remove();
            switch (option) {
                case "--size" -> setSize(valueOf(option, rest));
                case "--fullscreen" -> fullscreen = true;
                case "--language" -> setLanguage(valueOf(option, rest));
                case "--data-dir" -> setDataFolder(valueOf(option, rest));
                case "--help" -> help = true;
                default -> throw new IllegalArgumentException("unknown option " + option);
            }
        }
    }

    private static String valueOf(String option, Deque<String> rest) {
        String value = rest.poll();
        if (value == null || value.isEmpty()) throw new IllegalArgumentException(option + " needs a value");
        return value;
    }

    private void setSize(String size) {
        if (!size.matches("[0-9]{1,5}x[0-9]{1,5}")) throw new IllegalArgumentException("not a size: " + size);
        String[] sides = size.split("x");
        width = Integer.parseInt(sides[0]);
        height = Integer.parseInt(sides[1]);
        if (Math.min(width, height) < MIN_SIDE || Math.max(width, height) > MAX_SIDE) {
            throw new IllegalArgumentException("each side must be from " + MIN_SIDE + " to " + MAX_SIDE + " pixels");
        }
    }

    private void setDataFolder(String name) {
        dataFolder = Folders.dataFolder(name);
    }

    private void setLanguage(String code) {
        if (!code.equals("en") && !code.equals("zh")) throw new IllegalArgumentException("unknown language " + code);
        language = code;
    }
}
