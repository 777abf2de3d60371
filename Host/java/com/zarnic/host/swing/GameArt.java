package com.zarnic.host.swing;

import com.zarnic.host.NativeGame;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.HashMap;
import java.util.Map;
import javax.imageio.ImageIO;

// The game's own pictures, as its build made them, so that a dialog's buttons and pictures are the game's. Each is
// drawn at one pixel a point. Swing's thread only.
final class GameArt {
    private final File folder;
    private final Map<String, BufferedImage> read = new HashMap<>();

    GameArt(File assets) {
        folder = new File(assets, "res-normal/ui_public");
    }

    // Null if the picture cannot be read; what uses it is then drawn without it.
    BufferedImage picture(String path) {
        return read.computeIfAbsent(path, key -> {
            try {
                return ImageIO.read(new File(folder, key));
            } catch (IOException unreadable) {
                NativeGame.log("dialog", "Cannot read " + key + ": " + unreadable.getMessage());
                return null;
            }
        });
    }
}
