package com.zarnic.host.swing;

import com.zarnic.host.GameWindow;
import java.awt.AWTException;
import java.awt.Color;
import java.awt.Component;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.GridBagLayout;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.geom.Ellipse2D;
import java.awt.image.BufferedImage;
import javax.swing.JComponent;
import javax.swing.JPanel;
import javax.swing.Timer;

// What lies behind a card, filling the game's window, with the card in the middle. A desktop may draw no translucent
// window, so the game is dimmed in a picture of itself, taken as the dialog opens.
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

    private final BufferedImage dimmed;
    private final float scale;
    private float cardScale = 1;
    private boolean alone;

    // Null if the desktop gives no picture of itself; the dim is then drawn on its own.
    static BufferedImage dimmedPicture(GameWindow over) {
        BufferedImage picture;
        try {
            picture = new Robot().createScreenCapture(new Rectangle(over.x(), over.y(), over.width(), over.height()));
        } catch (AWTException | SecurityException unavailable) {
            return null;
        }
        Graphics2D g = picture.createGraphics();
        g.setColor(Theme.DIM);
        g.fillRect(0, 0, picture.getWidth(), picture.getHeight());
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

    // What a dialog shows now, dimmed, for one opened over it, as the game dims a popup beneath a notice.
    static BufferedImage dimmed(Backdrop shown) {
        BufferedImage picture = new BufferedImage(
            Math.max(1, shown.getWidth()), Math.max(1, shown.getHeight()), BufferedImage.TYPE_INT_RGB);
        Graphics2D g = picture.createGraphics();
        shown.paint(g);
        g.setColor(Theme.DIM);
        g.fillRect(0, 0, picture.getWidth(), picture.getHeight());
        g.dispose();
        return picture;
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

    @Override
    protected void paintComponent(Graphics graphics) {
        if (alone) {
            graphics.setColor(Theme.PLUM);
            graphics.fillRect(0, 0, getWidth(), getHeight());
        } else if (hidesTheGame()) {
            paintPattern(Theme.smooth(graphics));
        } else if (dimmed != null) {
            graphics.drawImage(dimmed, 0, 0, getWidth(), getHeight(), null);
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
