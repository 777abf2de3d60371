package com.zarnic.host.swing;

import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.image.BufferedImage;
import java.io.File;

// Draws each of the game's pill buttons at the given scales and at every width from its own to a few pixels wider, as
// a grid stretches it, once over one colour and once over another, without a display. The arguments are the asset
// folder and the scales. Each line is the scale, the pill's colour, how many pixels of the straight middles, inside the
// outline, let the colour behind show, and how many pixels of the shadow beside the places where the parts meet stand
// out from the shadow on either side: none do where the parts meet without a gap and without lying over each other.
public final class PillSeams {
    private static final Color[] BEHIND = {new Color(0xff00ff), new Color(0x00ff00)};
    // Inside the outline and the shadow, in the game's picture's points of a pill 76 high.
    private static final float FACE_TOP = 10;
    private static final float FACE_BOTTOM = 62;
    // Below the outline, where only the shadow is.
    private static final float FACE_SHADOW = 72;
    private static final float END = 38;
    private static final String[] LABELS = {"Privacy policy", "Children's agreement", "I agree", "儿童用户协议"};
    private static final int WIDER = 16;
    // The columns on either side of a join that are compared, and the difference in a colour that shows.
    private static final int BESIDE = 3;
    private static final int SHOWS = 6;

    public static void main(String[] arguments) {
        GameArt art = new GameArt(new File(arguments[0]));
        for (int i = 1; i < arguments.length; ++i) {
            float scale = Float.parseFloat(arguments[i]);
            for (PillButton.Colour colour : PillButton.Colour.values()) {
                int shown = 0;
                int standOut = 0;
                for (String label : LABELS) {
                    PillButton button = new PillButton(label, colour, PillButton.Sign.BOOK, art, 21, scale, () -> {});
                    for (int wider = 0; wider < WIDER; ++wider) {
                        button.setSize(button.getPreferredSize().width + wider, button.getPreferredSize().height);
                        BufferedImage[] drawn = new BufferedImage[BEHIND.length];
                        for (int b = 0; b < BEHIND.length; ++b) drawn[b] = draw(button, BEHIND[b]);
                        shown += shownThrough(drawn);
                        standOut += standingOut(drawn[0]);
                    }
                }
                System.out.printf("%s|%s|%d|%d%n", arguments[i], colour, shown, standOut);
            }
        }
    }

    private static BufferedImage draw(PillButton button, Color behind) {
        BufferedImage picture = new BufferedImage(button.getWidth(), button.getHeight(), BufferedImage.TYPE_INT_RGB);
        Graphics2D g = picture.createGraphics();
        g.setColor(behind);
        g.fillRect(0, 0, picture.getWidth(), picture.getHeight());
        button.paint(g);
        g.dispose();
        return picture;
    }

    // The shadow is as even across a join as the picture's, which is even along its whole straight middle.
    private static int standingOut(BufferedImage drawn) {
        int width = drawn.getWidth();
        int height = drawn.getHeight();
        float k = height / 76f;
        int standOut = 0;
        for (float join : new float[] {END * k, width - END * k}) {
            int middle = Math.round(join);
            for (int y = (int) Math.ceil(FACE_SHADOW * k); y < height - 1; ++y) {
                int before = drawn.getRGB(middle - BESIDE, y);
                int after = drawn.getRGB(middle + BESIDE, y);
                for (int x = middle - BESIDE + 1; x < middle + BESIDE; ++x) {
                    if (apart(drawn.getRGB(x, y), before) > SHOWS && apart(drawn.getRGB(x, y), after) > SHOWS)
                        ++standOut;
                }
            }
        }
        return standOut;
    }

    private static int apart(int one, int other) {
        int most = 0;
        for (int shift = 0; shift < 24; shift += 8)
            most = Math.max(most, Math.abs((one >> shift & 0xff) - (other >> shift & 0xff)));
        return most;
    }

    private static int shownThrough(BufferedImage[] drawn) {
        int width = drawn[0].getWidth();
        int height = drawn[0].getHeight();
        float k = height / 76f;
        int shown = 0;
        for (int y = (int) Math.ceil(FACE_TOP * k); y < FACE_BOTTOM * k; ++y) {
            for (int x = (int) Math.ceil(END * k / 2); x < width - END * k / 2; ++x) {
                if (drawn[0].getRGB(x, y) != drawn[1].getRGB(x, y))
                    ++shown;
            }
        }
        return shown;
    }
}
