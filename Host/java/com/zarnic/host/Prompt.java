package com.zarnic.host;

import java.util.List;

// The words of a dialog. An empty title or cancel label is left out; each link opens another page.
public record Prompt(String title, String message, String confirm, String cancel, List<Prompt> links) {
    public Prompt(String title, String message, String confirm, String cancel) {
        this(title, message, confirm, cancel, List.of());
    }
}
