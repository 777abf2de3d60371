package com.zarnic.host.swing;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Font;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.Stroke;

// The game's colours, outline and lettering. Sizes are in the game's points, which a dialog's scale turns into pixels.
final class Theme {
    static final Color PLUM = new Color(0x5b3440);
    static final Color CREAM = new Color(0xfffaf2);
    static final Color BLUSH = new Color(0xffc2d1);
    static final Color PINK = new Color(0xff9db5);
    static final Color BERRY = new Color(0xf0638a);
    static final Color SPONGE = new Color(0xf9cd7e);
    static final Color BUTTER = new Color(0xffd666);
    static final Color HONEY = new Color(0xf7b53c);
    static final Color SKY = new Color(0x9fd6f2);
    static final Color MINT = new Color(0xa8e8d2);
    // What the game lays over the screen beneath a popup.
    static final Color DIM = new Color(0x3a, 0x1f, 0x2a, 0x99);
    static final Stroke OUTLINE = new BasicStroke(3, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND);

    private Theme() {}

    // The first of the game's two fonts that has every character of the text.
    static Font fontFor(String text, float size) {
        Font latin = new Font("Comic Neue", Font.BOLD, 1).deriveFont(size);
        boolean fits = latin.canDisplayUpTo(text.replace('\n', ' ')) < 0;
        return fits ? latin : new Font("WenQuanYi Micro Hei", Font.PLAIN, 1).deriveFont(size);
    }

    static int pixels(float points, float scale) {
        return Math.round(points * scale);
    }

    // A copy of the graphics that draws smoothly.
    static Graphics2D smooth(Graphics graphics) {
        Graphics2D g = (Graphics2D) graphics.create();
        g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        g.setRenderingHint(RenderingHints.KEY_STROKE_CONTROL, RenderingHints.VALUE_STROKE_PURE);
        g.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        g.setRenderingHint(RenderingHints.KEY_FRACTIONALMETRICS, RenderingHints.VALUE_FRACTIONALMETRICS_ON);
        return g;
    }

    // A copy that draws in points.
    static Graphics2D inPoints(Graphics graphics, float scale) {
        Graphics2D g = smooth(graphics);
        g.scale(scale, scale);
        return g;
    }

    static void outlined(Graphics2D g, Shape shape, Color fill) {
        g.setColor(fill);
        g.fill(shape);
        g.setColor(PLUM);
        g.setStroke(OUTLINE);
        g.draw(shape);
    }
}
