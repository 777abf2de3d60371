package com.zarnic.host.swing;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Cursor;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.font.FontRenderContext;
import java.awt.font.TextLayout;
import java.awt.geom.Line2D;
import java.awt.geom.RoundRectangle2D;
import javax.swing.JButton;

// A round-ended button that sinks when pressed. It is drawn in points; its label is its own, never HTML.
@SuppressWarnings("serial")
final class PillButton extends JButton {
    // A child's finger.
    static final float HEIGHT = 64;
    private static final float DEPTH = 5;
    private static final float EDGE = 2;
    private static final float NARROWEST = 7;
    private static final float GLOSS = 4;
    private static final float GLOSS_SHARE = 0.3f;

    private final Color fill;
    private final float scale;
    private final TextLayout text;

    PillButton(String label, Color fill, float textSize, float scale, Runnable action) {
        super(label);
        this.fill = fill;
        this.scale = scale;
        Font font = Theme.fontFor(label, textSize);
        text = new TextLayout(label, font, new FontRenderContext(null, true, true));
        // The size on the screen.
        setFont(font.deriveFont(textSize * scale));
        setContentAreaFilled(false);
        setBorderPainted(false);
        setFocusPainted(false);
        setCursor(Cursor.getPredefinedCursor(Cursor.HAND_CURSOR));
        float width = Math.max(text.getAdvance() + 2.5f * textSize, textSize * NARROWEST);
        setPreferredSize(new Dimension(Theme.pixels(width, scale), Theme.pixels(HEIGHT, scale)));
        addActionListener(event -> action.run());
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Graphics2D g = Theme.inPoints(graphics, scale);
        float width = getWidth() / scale - 2 * EDGE;
        float height = getHeight() / scale - DEPTH - 2 * EDGE;
        Theme.outlined(g, new RoundRectangle2D.Float(EDGE, EDGE + DEPTH, width, height, height, height), fill.darker());
        if (getModel().isArmed())
            g.translate(0, DEPTH - 1);
        Theme.outlined(g, new RoundRectangle2D.Float(EDGE, EDGE, width, height, height, height), fill);
        g.setColor(Color.WHITE);
        if (hasFocus() || getModel().isRollover()) {
            g.draw(new RoundRectangle2D.Float(EDGE + 4, EDGE + 4, width - 8, height - 8, height - 8, height - 8));
        } else {
            // The one highlight of a rounded thing.
            g.draw(new RoundRectangle2D.Float(EDGE + height / 2, EDGE + 5, width - height, 1, 1, 1));
        }
        g.setColor(Theme.PLUM);
        float ascent = text.getAscent() - text.getDescent();
        text.draw(g, EDGE + (width - text.getAdvance()) / 2, EDGE + (height + ascent) / 2);
        g.dispose();
    }
}
