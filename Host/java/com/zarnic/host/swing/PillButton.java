package com.zarnic.host.swing;

import java.awt.Color;
import java.awt.Cursor;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.geom.RoundRectangle2D;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.KeyStroke;

// A round-ended button that sinks when pressed.
@SuppressWarnings("serial")
final class PillButton extends JButton {
    private static final int DEPTH = 4;

    private final Color fill;

    PillButton(String label, Color fill, int textSize, Runnable action) {
        super(label);
        this.fill = fill;
        setFont(Theme.fontFor(label, textSize));
        setForeground(Theme.PLUM);
        setContentAreaFilled(false);
        setFocusPainted(false);
        setBorder(BorderFactory.createEmptyBorder(0, textSize, DEPTH, textSize));
        setCursor(Cursor.getPredefinedCursor(Cursor.HAND_CURSOR));
        setPreferredSize(new Dimension(Math.max(getPreferredSize().width, textSize * 7), textSize * 8 / 3));
        addActionListener(event -> action.run());
        registerKeyboardAction(event -> doClick(), KeyStroke.getKeyStroke("ENTER"), WHEN_FOCUSED);
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Graphics2D g = Theme.smooth(graphics);
        float height = getHeight() - DEPTH - 4;
        Theme.outlined(
            g, new RoundRectangle2D.Float(2, 2 + DEPTH, getWidth() - 4, height, height, height), fill.darker());
        if (getModel().isArmed())
            g.translate(0, DEPTH - 1);
        Theme.outlined(g, new RoundRectangle2D.Float(2, 2, getWidth() - 4, height, height, height), fill);
        if (hasFocus() || getModel().isRollover()) {
            g.setColor(Color.WHITE);
            g.draw(new RoundRectangle2D.Float(6, 6, getWidth() - 12, height - 8, height - 8, height - 8));
        }
        super.paintComponent(g);
        g.dispose();
    }
}
