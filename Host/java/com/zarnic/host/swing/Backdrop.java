package com.zarnic.host.swing;

import com.zarnic.host.NativeGame;
import java.awt.Color;
import java.awt.Component;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.GridBagLayout;
import java.awt.Insets;
import java.awt.Rectangle;
import java.awt.RenderingHints;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.geom.Ellipse2D;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.awt.image.DirectColorModel;
import java.awt.image.Raster;
import java.awt.image.WritableRaster;
import javax.swing.BorderFactory;
import javax.swing.JComponent;
import javax.swing.JPanel;
import javax.swing.Timer;

// What lies behind a card, filling the game's window, with the card in the middle of the part that can be seen. A
// desktop may draw no translucent window, so the game is dimmed in a picture of itself, which the game draws from a
// finished frame as the dialog opens and again when the window takes another size.
@SuppressWarnings("serial")
final class Backdrop extends JPanel {
    private static final float DOT_SPACING = 120;
    private static final float DOT_SIZE = 34;
    private static final Color DOT = new Color(0xfff0f4);

    private static final int SPRING_MILLIS = 260;
    private static final int FRAME_MILLIS = 15;
    private static final float SPRING_START = 0.6f;
    // How far the card overshoots as it springs in.
    private static final float OVERSHOOT = 1.70158f;

    // Of a picture of the game: the most pixels, the width and height before them, and its colours. A card holds one
    // picture, and two for as long as a new one takes the place of the old, so at every size of the screen and through
    // every change of it, the pictures take no more than twice this from the host's small heap.
    static final int MOST_PICTURE_PIXELS = 1920 * 1080;
    private static final int SIZE_FIELDS = 2;
    private static final int[] RGB_MASKS = {0xff0000, 0xff00, 0xff};
    private static final DirectColorModel RGB = new DirectColorModel(24, RGB_MASKS[0], RGB_MASKS[1], RGB_MASKS[2]);

    private BufferedImage dimmed;
    private Backdrop below;
    private final float scale;
    private float cardScale = 1;
    private boolean alone;

    // Null if no frame of the game ends within the patience; the dim is then drawn on its own. It waits for the game,
    // so never on Swing's thread. Up to 1080p the picture has the screen's own pixels, and a larger screen is shrunk to
    // as many; it is enlarged where it is drawn, under the dim.
    static BufferedImage dimmedPicture(int patienceMillis) {
        int[] pixels = NativeGame.picture(MOST_PICTURE_PIXELS, patienceMillis);
        if (pixels == null || pixels.length < SIZE_FIELDS || pixels[0] <= 0 || pixels[1] <= 0
            || pixels.length != SIZE_FIELDS + pixels[0] * pixels[1])
            return null;
        int width = pixels[0];
        int height = pixels[1];
        // The picture is made over the game's own array, which is never copied.
        DataBufferInt buffer = new DataBufferInt(pixels, width * height, SIZE_FIELDS);
        WritableRaster raster = Raster.createPackedRaster(buffer, width, height, width, RGB_MASKS, null);
        BufferedImage picture = new BufferedImage(RGB, raster, false, null);
        Graphics2D g = picture.createGraphics();
        g.setColor(Theme.DIM);
        g.fillRect(0, 0, width, height);
        g.dispose();
        return picture;
    }

    // The game dimmed, as beneath its own popups.
    static Backdrop dimming(BufferedImage dimmed, JComponent card) {
        return new Backdrop(dimmed, 0, card);
    }

    // The game hidden whole, as a video would hide it.
    static Backdrop covering(float scale, JComponent card) {
        return new Backdrop(null, scale, card);
    }

    // With no window to cover, only the card. It is the plum of the card's outline where the card leaves it bare.
    static Backdrop alone(JComponent card) {
        Backdrop backdrop = new Backdrop(null, 0, card);
        backdrop.alone = true;
        return backdrop;
    }

    // A dialog dimmed, as it is drawn, for one opened over it, as the game dims a popup beneath a notice.
    static Backdrop over(Backdrop below, JComponent card) {
        Backdrop backdrop = new Backdrop(null, 0, card);
        backdrop.below = below;
        return backdrop;
    }

    // A press and release on the backdrop, beside the card, runs the action.
    void onTapBeside(Runnable action) {
        MouseAdapter taps = new MouseAdapter() {
            private boolean pressedBeside;

            @Override
            public void mousePressed(MouseEvent event) {
                pressedBeside = isBeside(event);
            }

            @Override
            public void mouseReleased(MouseEvent event) {
                if (pressedBeside && isBeside(event))
                    action.run();
                pressedBeside = false;
            }

            private boolean isBeside(MouseEvent event) {
                return event.getComponent() == Backdrop.this && getComponentAt(event.getPoint()) == Backdrop.this;
            }
        };
        addMouseListener(taps);
    }

    boolean standsAlone() {
        return alone;
    }

    private Backdrop(BufferedImage dimmed, float scale, JComponent card) {
        super(new GridBagLayout());
        this.dimmed = dimmed;
        this.scale = scale;
        add(card);
    }

    // As the game's popups come in. The card takes its size at once, so nothing waits on the spring. A card alone has
    // nothing around it to spring over.
    void springIn() {
        if (alone)
            return;
        long start = System.nanoTime();
        cardScale = SPRING_START;
        Timer timer = new Timer(FRAME_MILLIS, null);
        timer.addActionListener(event -> {
            float t = Math.min(1, (System.nanoTime() - start) / 1e6f / SPRING_MILLIS);
            float u = t - 1;
            float eased = 1 + (OVERSHOOT + 1) * u * u * u + OVERSHOOT * u * u;
            cardScale = t == 1 ? 1 : SPRING_START + (1 - SPRING_START) * eased;
            if (t == 1)
                timer.stop();
            repaint();
        });
        timer.start();
    }

    boolean hidesTheGame() {
        return scale > 0;
    }

    void setPicture(BufferedImage picture) {
        dimmed = picture;
        repaint();
    }

    // The card keeps to the part of the window that is on the screen, or as near it as the window allows.
    void keepCardWithin(Rectangle seen) {
        Dimension card = getComponentCount() == 0 ? new Dimension() : getComponent(0).getPreferredSize();
        int spareWidth = Math.max(0, getWidth() - card.width);
        int spareHeight = Math.max(0, getHeight() - card.height);
        int left = Math.min(Math.max(0, seen.x), spareWidth);
        int top = Math.min(Math.max(0, seen.y), spareHeight);
        int right = Math.min(Math.max(0, getWidth() - seen.x - seen.width), spareWidth - left);
        int bottom = Math.min(Math.max(0, getHeight() - seen.y - seen.height), spareHeight - top);
        if (getBorder() == null || !getInsets().equals(new Insets(top, left, bottom, right))) {
            setBorder(BorderFactory.createEmptyBorder(top, left, bottom, right));
            revalidate();
            repaint();
        }
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        if (alone) {
            graphics.setColor(Theme.PLUM);
            graphics.fillRect(0, 0, getWidth(), getHeight());
        } else if (hidesTheGame()) {
            paintPattern(Theme.smooth(graphics));
        } else if (below != null) {
            paintBelow(graphics);
        } else if (dimmed != null) {
            paintPicture(graphics);
        } else {
            graphics.setColor(new Color(Theme.DIM.getRGB() & 0xffffff));
            graphics.fillRect(0, 0, getWidth(), getHeight());
        }
    }

    @Override
    protected void paintChildren(Graphics graphics) {
        if (cardScale == 1 || getComponentCount() == 0) {
            super.paintChildren(graphics);
            return;
        }
        Component card = getComponent(0);
        Graphics2D g = (Graphics2D) graphics.create();
        double middleX = card.getX() + card.getWidth() / 2.0;
        double middleY = card.getY() + card.getHeight() / 2.0;
        g.translate(middleX, middleY);
        g.scale(cardScale, cardScale);
        g.translate(-middleX, -middleY);
        super.paintChildren(g);
        g.dispose();
    }

    // Printed, as painting it would paint it through its own window's buffer instead.
    private void paintBelow(Graphics graphics) {
        Graphics2D g = (Graphics2D) graphics.create();
        below.print(g);
        g.setColor(Theme.DIM);
        g.fillRect(0, 0, getWidth(), getHeight());
        g.dispose();
    }

    // As the game letterboxes its picture in a window of another shape.
    private void paintPicture(Graphics graphics) {
        Graphics2D g = (Graphics2D) graphics.create();
        g.setColor(Color.BLACK);
        g.fillRect(0, 0, getWidth(), getHeight());
        g.setColor(Theme.DIM);
        g.fillRect(0, 0, getWidth(), getHeight());
        g.setRenderingHint(RenderingHints.KEY_INTERPOLATION, RenderingHints.VALUE_INTERPOLATION_BILINEAR);
        double fit = Math.min((double) getWidth() / dimmed.getWidth(), (double) getHeight() / dimmed.getHeight());
        int width = (int) Math.round(dimmed.getWidth() * fit);
        int height = (int) Math.round(dimmed.getHeight() * fit);
        // A picture shrunk from the window's size differs from its shape by less than one of its own pixels.
        if (getWidth() - width <= Math.ceil(fit))
            width = getWidth();
        if (getHeight() - height <= Math.ceil(fit))
            height = getHeight();
        g.drawImage(dimmed, (getWidth() - width) / 2, (getHeight() - height) / 2, width, height, null);
        g.dispose();
    }

    // Icing-pink paper with sugar dots.
    private void paintPattern(Graphics2D g) {
        g.setColor(Theme.BLUSH);
        g.fillRect(0, 0, getWidth(), getHeight());
        g.scale(scale, scale);
        g.setColor(DOT);
        float width = getWidth() / scale;
        float height = getHeight() / scale;
        int row = 0;
        for (float y = DOT_SPACING / 4; y < height + DOT_SIZE; y += DOT_SPACING / 2, ++row) {
            float shift = row % 2 == 0 ? 0 : DOT_SPACING / 2;
            for (float x = shift; x < width + DOT_SIZE; x += DOT_SPACING) {
                g.fill(new Ellipse2D.Float(x - DOT_SIZE / 2, y - DOT_SIZE / 2, DOT_SIZE, DOT_SIZE));
            }
        }
        g.dispose();
    }
}
