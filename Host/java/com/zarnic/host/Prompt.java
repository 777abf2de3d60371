package com.zarnic.host;

import java.util.List;

// The words of a dialog, and the picture at its head. An empty title or cancel label is left out; each link opens
// another page.
public record Prompt(String title, String message, String confirm, String cancel, List<Prompt> links, Picture picture) {
    // The game's cake, or a photo of it for a picture that was saved or shared.
    public enum Picture { CAKE, PHOTO }

    public Prompt(String title, String message, String confirm, String cancel, List<Prompt> links) {
        this(title, message, confirm, cancel, links, Picture.CAKE);
    }

    public Prompt(String title, String message, String confirm, String cancel) {
        this(title, message, confirm, cancel, List.of());
    }

    public Prompt showing(Picture shown) {
        return new Prompt(title, message, confirm, cancel, links, shown);
    }
}
