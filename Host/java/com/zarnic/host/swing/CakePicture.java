package com.zarnic.host.swing;

import java.awt.Color;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.geom.Area;
import java.awt.geom.Ellipse2D;
import java.awt.geom.Path2D;
import java.awt.geom.RoundRectangle2D;
import java.awt.image.BufferedImage;
import javax.swing.JComponent;

// The head of a dialog: a shop awning over a cake with three candles, or over the game's print of a photo of it.
@SuppressWarnings("serial")
final class CakePicture extends JComponent {
    static final int CANDLES = 3;

    private static final int STRIPES = 11;
    private static final int[] DRIP_LENGTHS = {26, 34, 24, 36, 27, 32};

    // The whole picture, and an awning alone for a page of text.
    static final float TALL = 168;
    static final float AWNING = 50;
    private static final float AWNING_DEPTH = 36;
    private static final float CAKE_TOP = 102;

    // Where the cake stands in the game's print, in the print's pixels, and how it leans.
    private static final float PRINT_CAKE_X = 110;
    private static final float PRINT_CAKE_Y = 105;
    private static final float PRINT_CAKE_SCALE = 0.85f;
    private static final float PRINT_TILT = -0.08f;
    private static final float PRINT_MARGIN = 6;

    private final float scale;
    private final float cakeScale;
    private final float height;
    private final BufferedImage print;
    private int litCandles = CANDLES;

    // The cake shrinks with the height.
    CakePicture(float height, float scale) {
        this(height, scale, null);
    }

    // With a print, the cake is in it.
    CakePicture(float height, float scale, BufferedImage print) {
        this.scale = scale;
        this.height = height;
        this.print = print;
        cakeScale = height > AWNING ? height / TALL : 0;
        setPreferredSize(new Dimension(0, Theme.pixels(height, scale)));
    }

    void setLitCandles(int count) {
        litCandles = count;
        repaint();
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Graphics2D g = Theme.inPoints(graphics, scale);
        float width = getWidth() / scale;
        float stripe = width / STRIPES;
        for (int i = 0; i < STRIPES; ++i) {
            Shape scallop =
                new RoundRectangle2D.Float(i * stripe, -stripe, stripe, stripe + AWNING_DEPTH, stripe, stripe);
            Theme.outlined(g, scallop, i % 2 == 0 ? Theme.PINK : Color.WHITE);
        }
        if (cakeScale == 0) {
            g.dispose();
            return;
        }
        if (print != null) {
            paintPrint(g, width);
            g.dispose();
            return;
        }
        g.translate(width / 2, AWNING_DEPTH + (CAKE_TOP - AWNING_DEPTH) * cakeScale);
        g.scale(cakeScale, cakeScale);
        paintCake(g);
        for (int i = 0; i < CANDLES; ++i) paintCandle(g, (i - 1) * 30, i < litCandles);
        g.dispose();
    }

    private void paintPrint(Graphics2D g, float width) {
        g.setRenderingHint(RenderingHints.KEY_INTERPOLATION, RenderingHints.VALUE_INTERPOLATION_BILINEAR);
        float printScale = (height - AWNING_DEPTH - 2 * PRINT_MARGIN) / print.getHeight();
        g.translate(width / 2, AWNING_DEPTH + PRINT_MARGIN + print.getHeight() * printScale / 2);
        g.rotate(PRINT_TILT);
        g.scale(printScale, printScale);
        g.translate(-print.getWidth() / 2.0, -print.getHeight() / 2.0);
        g.drawImage(print, 0, 0, null);
        g.translate(PRINT_CAKE_X, PRINT_CAKE_Y);
        g.scale(PRINT_CAKE_SCALE, PRINT_CAKE_SCALE);
        paintCake(g);
        for (int i = 0; i < CANDLES; ++i) paintCandle(g, (i - 1) * 30, true);
    }

    // The origin is the middle of the cake's top.
    private static void paintCake(Graphics2D g) {
        Theme.outlined(g, new RoundRectangle2D.Float(-54, 2, 108, 54, 16, 16), Theme.SPONGE);
        g.setColor(Theme.CREAM);
        g.fillRect(-52, 40, 104, 6);
        Theme.outlined(g, new RoundRectangle2D.Float(-74, 53, 148, 10, 10, 10), Theme.SKY);

        Area icing = new Area(new RoundRectangle2D.Float(-57, 0, 114, 18, 18, 18));
        for (int i = 0; i < DRIP_LENGTHS.length; ++i) {
            icing.add(new Area(new RoundRectangle2D.Float(-57 + i * 20, 2, 14, DRIP_LENGTHS[i], 14, 14)));
        }
        Theme.outlined(g, icing, Theme.BLUSH);
        g.setColor(Color.WHITE);
        g.drawLine(-48, 8, -38, 8);
        for (int x : new int[] {-21, 9}) Theme.outlined(g, new Ellipse2D.Float(x, -7, 12, 12), Theme.BERRY);
    }

    private static void paintCandle(Graphics2D g, int x, boolean lit) {
        Theme.outlined(g, new RoundRectangle2D.Float(x - 5, -26, 10, 30, 6, 6), x == 0 ? Theme.MINT : Theme.SKY);
        g.drawLine(x, -26, x, -32);
        if (!lit)
            return;
        Path2D flame = new Path2D.Float();
        flame.moveTo(x, -53);
        flame.curveTo(x + 12, -40, x + 7, -32, x, -32);
        flame.curveTo(x - 7, -32, x - 12, -40, x, -53);
        Theme.outlined(g, flame, Theme.BUTTER);
    }
}
