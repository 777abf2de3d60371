package com.zarnic.host;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;

// Where the host reads and writes. The pictures folder is made when the first picture is saved.
public record Folders(File assets, File data, File pictures) {
    private static final String PICTURES_ENTRY = "XDG_PICTURES_DIR=";

    // The places that the desktop keeps for such files.
    public static Folders ofUser(File assets) {
        String home = environment("HOME", System.getProperty("user.home"));
        File data = new File(environment("XDG_DATA_HOME", home + "/.local/share"), "cake-shop");
        return new Folders(assets, data, new File(userPictures(home), "Cake Shop"));
    }

    // A data folder that the player named holds the pictures too, so that nothing is written outside it.
    public static Folders under(File assets, File data) {
        return new Folders(assets, data, new File(data, "Pictures"));
    }

    private static File userPictures(String home) {
        File userDirs = new File(environment("XDG_CONFIG_HOME", home + "/.config"), "user-dirs.dirs");
        try {
            for (String line : Files.readAllLines(userDirs.toPath())) {
                if (!line.startsWith(PICTURES_ENTRY))
                    continue;
                File folder =
                    new File(line.substring(PICTURES_ENTRY.length()).replace("\"", "").replace("$HOME", home));
                if (folder.isAbsolute())
                    return folder;
            }
        } catch (IOException | IllegalArgumentException unreadable) {
            // Many desktops have no such file.
        }
        return new File(home, "Pictures");
    }

    private static String environment(String name, String fallback) {
        String value = System.getenv(name);
        return value == null || value.isEmpty() ? fallback : value;
    }
}
