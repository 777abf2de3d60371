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
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.swing.JComponent;

// Centred text that wraps in either language. Unlike a label, it never takes its text for HTML. The lines are broken
// in points, so that they break alike at every scale.
@SuppressWarnings("serial")
final class Paragraphs extends JComponent {
    private static final float LINE_SPACING = 1.3f;
    private static final float BLANK_LINE = 0.5f;

    // A line's text, and the paragraph it is of, are kept for what measures the dialogs.
    record Line(TextLayout layout, String text, float baseline, int paragraph) {}

    // Where a sentence ends, with the space after it, in either language.
    private static final Pattern SENTENCE_END = Pattern.compile("[.!?](\\s+|$)|[。！？]");
    // How near the narrowest width is sought, in points.
    private static final float LEAST_STEP = 1;

    private final List<Line> lines = new ArrayList<>();
    private final float scale;

    Paragraphs(String text, float size, float width, float scale) {
        this.scale = scale;
        Font font = Theme.fontFor(text, size);
        // The size on the screen.
        setFont(font.deriveFont(size * scale));
        float y = 0;
        int index = 0;
        for (String paragraph : text.split("\n")) {
            ++index;
            if (paragraph.isEmpty()) {
                y += size * BLANK_LINE;
                continue;
            }
            AttributedString styled = new AttributedString(paragraph, Map.of(TextAttribute.FONT, font));
            for (Line line : breakBalanced(styled, paragraph, width)) {
                lines.add(new Line(line.layout, line.text, y + size, index));
                y += size * LINE_SPACING;
            }
        }
        setPreferredSize(new Dimension(Theme.pixels(width, scale), Theme.pixels(y, scale)));
        setMaximumSize(getPreferredSize());
    }

    List<Line> lines() {
        return lines;
    }

    // Broken at the narrowest width that gives no more lines than the whole width does, so that the lines are of a
    // length and no word is left alone on the last. Only a word too long for the whole width is ever broken.
    private static List<Line> breakBalanced(AttributedString styled, String paragraph, float width) {
        List<Line> whole = breakAt(styled, paragraph, width, false);
        if (whole.size() < 2)
            return whole;
        List<Line> bySentence = sentenceALine(paragraph, styled, width);
        if (bySentence != null && bySentence.size() == whole.size())
            return bySentence;
        List<Line> best = breakAt(styled, paragraph, width, true);
        if (best == null)
            return whole;
        float fits = width;
        float tooNarrow = width / whole.size() - LEAST_STEP;
        while (fits - tooNarrow > LEAST_STEP) {
            float middle = (fits + tooNarrow) / 2;
            List<Line> tried = breakAt(styled, paragraph, middle, true);
            if (tried != null && tried.size() <= whole.size()) {
                fits = middle;
                best = tried;
            } else {
                tooNarrow = middle;
            }
        }
        return best;
    }

    // Each sentence on a line of its own, or null if one does not fit on a line.
    private static List<Line> sentenceALine(String paragraph, AttributedString styled, float width) {
        List<Line> lines = new ArrayList<>();
        Matcher ends = SENTENCE_END.matcher(paragraph);
        int start = 0;
        while (start < paragraph.length()) {
            int end = ends.find() ? ends.end() : paragraph.length();
            List<Line> sentence = breakAt(
                new AttributedString(styled.getIterator(), start, end), paragraph.substring(start, end), width, true);
            if (sentence == null || sentence.size() != 1)
                return null;
            lines.addAll(sentence);
            start = end;
        }
        return lines;
    }

    // Null if whole words are asked for and one does not fit.
    private static List<Line> breakAt(AttributedString styled, String paragraph, float width, boolean wholeWords) {
        List<Line> broken = new ArrayList<>();
        LineBreakMeasurer breaker =
            new LineBreakMeasurer(styled.getIterator(), new FontRenderContext(null, true, true));
        int start = 0;
        while (start < paragraph.length()) {
            TextLayout line = breaker.nextLayout(width, paragraph.length(), wholeWords);
            if (line == null)
                return null;
            int end = breaker.getPosition();
            broken.add(new Line(line, paragraph.substring(start, end), 0, 0));
            start = end;
        }
        return broken;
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
