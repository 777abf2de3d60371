package com.zarnic.host.swing;

import java.awt.AlphaComposite;
import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Cursor;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.event.KeyEvent;
import java.awt.font.FontRenderContext;
import java.awt.font.TextLayout;
import java.awt.geom.AffineTransform;
import java.awt.geom.RoundRectangle2D;
import java.awt.image.BufferedImage;
import javax.swing.InputMap;
import javax.swing.JButton;
import javax.swing.KeyStroke;

// One of the game's pill buttons: its picture, stretched between its round ends, with its sign before the label, as
// the game's popups have them. It shrinks and drops when pressed. The pointer over it brightens it, and the keys' focus
// rings it, so that the two never look alike. It is drawn in points; its label is its own, never HTML.
@SuppressWarnings("serial")
final class PillButton extends JButton {
    // The game's pill pictures, by their colours.
    enum Colour { MINT, HONEY, CHINA }

    // The game's icons that stand for what a button does.
    enum Sign {
        TICK("ok"),
        CROSS("close"),
        BOOK("book");

        final String icon;

        Sign(String icon) {
            this.icon = icon;
        }
    }

    // A child's finger.
    static final float HEIGHT = 64;
    // The game's pill picture, in its points: its height, its round end, its face without the shadow, and where its
    // sign and label go.
    private static final float PICTURE_HEIGHT = 76;
    private static final float END = 38;
    private static final float FACE_TOP = 4;
    private static final float FACE_HEIGHT = 66;
    private static final float SIGN_MIDDLE = 42;
    private static final float SIGN_SCALE = 0.72f;
    private static final float LABEL_LEFT = 68;
    private static final float LABEL_RIGHT = 20;
    private static final float LABEL_ROOM = 16;
    private static final float NARROWEST = 7;
    private static final float OUTLINE = 5;
    private static final float SHRINK = 0.08f;
    private static final float DROP = 3;
    private static final float HOVER_LIGHT = 0.28f;
    private static final float RING_INSET = 6;

    final Sign sign;
    private final BufferedImage pill;
    private final BufferedImage signPicture;
    private final float scale;
    private final TextLayout text;

    PillButton(String label, Colour colour, Sign sign, GameArt art, float textSize, float scale, Runnable action) {
        super(label);
        this.sign = sign;
        pill = art.picture("public/button/pill_" + colour.name().toLowerCase() + ".png");
        signPicture = art.picture("public/icon/" + sign.icon + ".png");
        this.scale = scale;
        Font font = Theme.fontFor(label, textSize);
        text = new TextLayout(label, font, new FontRenderContext(null, true, true));
        // The size on the screen.
        setFont(font.deriveFont(textSize * scale));
        setContentAreaFilled(false);
        setBorderPainted(false);
        setFocusPainted(false);
        setRolloverEnabled(true);
        setCursor(Cursor.getPredefinedCursor(Cursor.HAND_CURSOR));
        float width =
            Math.max(text.getAdvance() + (LABEL_LEFT + LABEL_RIGHT + LABEL_ROOM) * fit(), textSize * NARROWEST);
        setPreferredSize(new Dimension(Theme.pixels(width, scale), Theme.pixels(HEIGHT, scale)));
        // Return presses it as Space does, while it has the focus.
        InputMap keys = getInputMap(WHEN_FOCUSED);
        keys.put(KeyStroke.getKeyStroke(KeyEvent.VK_ENTER, 0, false), "pressed");
        keys.put(KeyStroke.getKeyStroke(KeyEvent.VK_ENTER, 0, true), "released");
        addActionListener(event -> action.run());
    }

    // Whether the game's pictures for it were read.
    boolean showsSign() {
        return pill != null && signPicture != null;
    }

    // The game's picture in this button's points.
    private static float fit() {
        return HEIGHT / PICTURE_HEIGHT;
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Graphics2D g = Theme.inPoints(graphics, scale);
        g.setRenderingHint(RenderingHints.KEY_INTERPOLATION, RenderingHints.VALUE_INTERPOLATION_BILINEAR);
        float width = getWidth() / scale;
        float height = getHeight() / scale;
        if (getModel().isArmed() && getModel().isPressed()) {
            float factor = 1 - SHRINK;
            g.translate(width * SHRINK / 2, height * SHRINK / 2 + DROP);
            g.scale(factor, factor);
        }
        float k = height / PICTURE_HEIGHT;
        Shape face = new RoundRectangle2D.Float(
            2 * k, FACE_TOP * k, width - 4 * k, FACE_HEIGHT * k, FACE_HEIGHT * k, FACE_HEIGHT * k);
        paintPill(g, width, height, face);
        if (getModel().isRollover()) {
            Graphics2D light = (Graphics2D) g.create();
            light.setComposite(AlphaComposite.getInstance(AlphaComposite.SRC_OVER, HOVER_LIGHT));
            light.setColor(Color.WHITE);
            light.fill(face);
            light.dispose();
        }
        if (hasFocus()) {
            float inset = RING_INSET * k;
            float ringHeight = FACE_HEIGHT * k - 2 * inset;
            g.setColor(Color.WHITE);
            g.setStroke(new BasicStroke(3, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND, 1, new float[] {6, 7}, 0));
            g.draw(new RoundRectangle2D.Float(
                2 * k + inset, (FACE_TOP * k) + inset, width - 4 * k - 2 * inset, ringHeight, ringHeight, ringHeight));
        }
        if (signPicture != null) {
            float side = signPicture.getHeight() * SIGN_SCALE * k;
            AffineTransform place = AffineTransform.getTranslateInstance(
                SIGN_MIDDLE * k - side / 2, (FACE_TOP + FACE_HEIGHT / 2) * k - side / 2 + k);
            place.scale(side / signPicture.getWidth(), side / signPicture.getHeight());
            g.drawImage(signPicture, place, null);
        }
        paintLabel(g, width, k);
        g.dispose();
    }

    // The round ends keep their shape, and the middle stretches. The parts meet between two pixels, as one that both
    // covered in part would show the card through it, at any scale.
    private void paintPill(Graphics2D g, float width, float height, Shape face) {
        if (pill == null) {
            Theme.outlined(g, face, Theme.MINT);
            return;
        }
        float k = height / PICTURE_HEIGHT;
        int end = Math.round(END * pill.getHeight() / PICTURE_HEIGHT);
        int w = pill.getWidth();
        float left = betweenPixels(g, END * k);
        float right = betweenPixels(g, width - END * k);
        drawPart(g, 0, left, 0, end, height);
        drawPart(g, left, right, end, w - end, height);
        drawPart(g, right, width, w - end, w, height);
    }

    // The nearest place to x, in points, where one pixel ends and the next begins.
    private static float betweenPixels(Graphics2D g, float x) {
        AffineTransform toPixels = g.getTransform();
        double pixel = Math.round(x * toPixels.getScaleX() + toPixels.getTranslateX());
        return (float) ((pixel - toPixels.getTranslateX()) / toPixels.getScaleX());
    }

    private void drawPart(Graphics2D g, float left, float right, int fromX, int toX, float height) {
        AffineTransform place = AffineTransform.getTranslateInstance(left, 0);
        place.scale((right - left) / (toX - fromX), height / pill.getHeight());
        g.drawImage(pill.getSubimage(fromX, 0, toX - fromX, pill.getHeight()), place, null);
    }

    // White letters outlined in plum, as the game's titles.
    private void paintLabel(Graphics2D g, float width, float k) {
        float left = LABEL_LEFT * k;
        float room = width - left - LABEL_RIGHT * k;
        float ascent = text.getAscent() - text.getDescent();
        float x = left + (room - text.getAdvance()) / 2;
        float y = (FACE_TOP + FACE_HEIGHT / 2) * k + ascent / 2;
        Shape letters = text.getOutline(AffineTransform.getTranslateInstance(x, y));
        g.setColor(Theme.PLUM);
        g.setStroke(new BasicStroke(OUTLINE, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND));
        g.draw(letters);
        g.setColor(Color.WHITE);
        g.fill(letters);
    }
}
