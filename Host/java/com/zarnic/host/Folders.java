package com.zarnic.host;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.util.Map;

// Where the host reads and writes. The pictures folder is made when the first picture is saved. Among the desktop's
// pictures it is known by name; in a data folder that the player named, only by its path.
public record Folders(File assets, File data, File pictures, boolean picturesKnownByName) {
    private static final String PICTURES_ENTRY = "XDG_PICTURES_DIR=";
    private static final char UNREADABLE = '\uFFFD';

    // The places that the desktop keeps for such files.
    public static Folders ofUser(File assets) {
        return ofUser(assets, System.getenv(), System.getProperty("user.home"));
    }

    // The same, for these variables and a home that does not come from them. A relative path in a variable would move
    // with the working folder, and show another game from each, so it is ignored as if unset.
    public static Folders ofUser(File assets, Map<String, String> environment, String userHome) {
        String home = absolute(environment, "HOME", userHome);
        File data = dataFolder(absolute(environment, "XDG_DATA_HOME", home + "/.local/share") + "/cake-shop");
        return new Folders(assets, data, new File(userPictures(environment, home), "Cake Shop"), true);
    }

    // The data folder of that name, made absolute. Java reads bytes that are not text in the locale's character set
    // as a replacement character, so such a name would lead to another folder, shared by every name that differs only
    // there: it throws IllegalArgumentException, with a message for the player.
    public static File dataFolder(String name) {
        if (name.indexOf(UNREADABLE) >= 0) {
            throw new IllegalArgumentException(
                "the name of the data folder is not text in this system's character set ("
                + System.getProperty("sun.jnu.encoding") + "): " + name);
        }
        return new File(name).getAbsoluteFile();
    }

    // A data folder that the player named holds the pictures too, so that nothing is written outside it.
    public static Folders under(File assets, File data) {
        return new Folders(assets, data, new File(data, "Pictures"), false);
    }

    // The same, with the data folder that the game keeps its files in: one of its own inside the one named, if that
    // holds files of another's. The pictures of a data folder that the player named go with it.
    public Folders withData(File chosen) {
        return new Folders(
            assets, chosen, picturesKnownByName ? pictures : new File(chosen, "Pictures"), picturesKnownByName);
    }

    private static File userPictures(Map<String, String> environment, String home) {
        File userDirs = new File(absolute(environment, "XDG_CONFIG_HOME", home + "/.config"), "user-dirs.dirs");
        // Opening a pipe or a device waits for whoever is at its other end, or reads for ever, so only a regular file
        // is read. Asking what it is opens nothing.
        if (!Files.isRegularFile(userDirs.toPath()))
            return new File(home, "Pictures");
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

    private static String absolute(Map<String, String> environment, String name, String fallback) {
        String value = environment.get(name);
        return value == null || !new File(value).isAbsolute() ? fallback : value;
    }
}
