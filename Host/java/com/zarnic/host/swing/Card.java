package com.zarnic.host.swing;

import com.zarnic.host.Prompt;
import java.awt.BorderLayout;
import java.awt.FlowLayout;
import java.awt.GridLayout;
import java.awt.LayoutManager;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.util.HashMap;
import java.util.Map;
import java.util.function.Consumer;
import javax.swing.BorderFactory;
import javax.swing.Box;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JPanel;
import javax.swing.KeyStroke;

// One dialog, above the game's window. Closing it, or Escape, cancels. Swing's thread only.
final class Card {
    private static final int GAP = 14;
    private static final int MARGIN = 30;
    private static final int LONG_MESSAGE = 150;
    private static final Map<Prompt, Card> showing = new HashMap<>();

    private final JDialog window = new JDialog();
    private final Prompt prompt;
    private final Consumer<Boolean> answer;
    private JComponent firstFocus;

    static Card open(Prompt prompt, CakePicture picture, Consumer<Boolean> answer) {
        Card card = showing.computeIfAbsent(prompt, key -> new Card(prompt, picture, answer));
        card.window.setVisible(true);
        return card;
    }

    // Only the first answer counts.
    void close(boolean confirmed) {
        if (!showing.remove(prompt, this))
            return;
        window.dispose();
        answer.accept(confirmed);
    }

    private Card(Prompt prompt, CakePicture picture, Consumer<Boolean> answer) {
        this.prompt = prompt;
        this.answer = answer;

        JPanel content = new JPanel(new BorderLayout());
        content.setBackground(Theme.CREAM);
        content.setBorder(BorderFactory.createLineBorder(Theme.PLUM, 3));
        content.add(picture, BorderLayout.NORTH);
        content.add(body());

        window.setContentPane(content);
        window.setTitle(prompt.title().isEmpty() ? "Cake Shop" : prompt.title());
        window.setAlwaysOnTop(true);
        window.setResizable(false);
        window.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent event) {
                close(false);
            }
        });
        // On release, or the game's window would get the release and take it for its back key.
        KeyStroke escape = KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0, true);
        content.registerKeyboardAction(event -> close(false), escape, JComponent.WHEN_IN_FOCUSED_WINDOW);
        window.pack();
        if (firstFocus != null)
            firstFocus.requestFocusInWindow();
        window.setLocationRelativeTo(null);
    }

    private JComponent body() {
        boolean isPage = prompt.message().length() > LONG_MESSAGE;
        int width = isPage ? 680 : 480;
        Box body = Box.createVerticalBox();
        body.setBorder(BorderFactory.createEmptyBorder(0, MARGIN, MARGIN - GAP, MARGIN));
        if (!prompt.title().isEmpty())
            append(body, new Paragraphs(prompt.title(), 32, width));
        append(body, new Paragraphs(prompt.message(), isPage ? 20 : 24, width));
        if (!prompt.links().isEmpty())
            append(body, links());
        append(body, buttons());
        return body;
    }

    private JComponent links() {
        JPanel grid = clearPanel(new GridLayout(0, 2, GAP, GAP / 2));
        for (Prompt page : prompt.links()) {
            grid.add(new PillButton(page.title(), Theme.SKY, 18, () -> open(page, new CakePicture(), confirmed -> {})));
        }
        return grid;
    }

    private JComponent buttons() {
        JPanel row = clearPanel(new FlowLayout(FlowLayout.CENTER, GAP, 0));
        if (!prompt.cancel().isEmpty())
            row.add(new PillButton(prompt.cancel(), Theme.BLUSH, 24, () -> close(false)));
        if (!prompt.confirm().isEmpty()) {
            PillButton confirm = new PillButton(prompt.confirm(), Theme.MINT, 24, () -> close(true));
            row.add(confirm);
            firstFocus = confirm;
        }
        return row;
    }

    private static void append(Box body, JComponent part) {
        body.add(Box.createVerticalStrut(GAP));
        body.add(part);
    }

    private static JPanel clearPanel(LayoutManager layout) {
        JPanel panel = new JPanel(layout);
        panel.setOpaque(false);
        return panel;
    }
}
