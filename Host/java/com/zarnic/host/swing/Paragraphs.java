package com.zarnic.host.swing;

import java.awt.Dimension;
import java.awt.Font;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.font.FontRenderContext;
import java.awt.font.LineBreakMeasurer;
import java.awt.font.TextAttribute;
import java.awt.font.TextLayout;
import java.text.AttributedString;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import javax.swing.JComponent;

// Centred text that wraps in either language. Unlike a label, it never takes its text for HTML. The lines are broken
// in points, so that they break alike at every scale.
@SuppressWarnings("serial")
final class Paragraphs extends JComponent {
    private static final float LINE_SPACING = 1.3f;
    private static final float BLANK_LINE = 0.5f;

    private record Line(TextLayout layout, float baseline) {}

    private final List<Line> lines = new ArrayList<>();
    private final float scale;

    Paragraphs(String text, float size, float width, float scale) {
        this.scale = scale;
        Font font = Theme.fontFor(text, size);
        // The size on the screen.
        setFont(font.deriveFont(size * scale));
        float y = 0;
        for (String paragraph : text.split("\n")) {
            if (paragraph.isEmpty()) {
                y += size * BLANK_LINE;
                continue;
            }
            AttributedString styled = new AttributedString(paragraph, Map.of(TextAttribute.FONT, font));
            LineBreakMeasurer breaker =
                new LineBreakMeasurer(styled.getIterator(), new FontRenderContext(null, true, true));
            for (TextLayout line; (line = breaker.nextLayout(width)) != null; y += size * LINE_SPACING) {
                lines.add(new Line(line, y + size));
            }
        }
        setPreferredSize(new Dimension(Theme.pixels(width, scale), Theme.pixels(y, scale)));
        setMaximumSize(getPreferredSize());
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Graphics2D g = Theme.inPoints(graphics, scale);
        g.setColor(Theme.PLUM);
        for (Line line : lines) {
            line.layout.draw(g, (getWidth() / scale - line.layout.getVisibleAdvance()) / 2, line.baseline);
        }
        g.dispose();
    }
}
