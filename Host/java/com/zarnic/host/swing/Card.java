package com.zarnic.host.swing;

import com.zarnic.host.GameWindow;
import com.zarnic.host.NativeGame;
import com.zarnic.host.Prompt;
import java.awt.BasicStroke;
import java.awt.BorderLayout;
import java.awt.Component;
import java.awt.Container;
import java.awt.Dimension;
import java.awt.FlowLayout;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.GraphicsDevice;
import java.awt.GridLayout;
import java.awt.LayoutManager;
import java.awt.Rectangle;
import java.awt.Shape;
import java.awt.Window;
import java.awt.event.FocusAdapter;
import java.awt.event.FocusEvent;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.geom.AffineTransform;
import java.awt.geom.RoundRectangle2D;
import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;
import javax.swing.BorderFactory;
import javax.swing.Box;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JPanel;
import javax.swing.KeyStroke;
import javax.swing.LayoutFocusTraversalPolicy;
import javax.swing.SwingUtilities;

// One dialog, over the game's window: the game dimmed or hidden, and a card drawn to the window's scale, as the game
// draws its own popups. To the desktop it is a dialog of the game's window. Return and Space press the button that has
// the focus, Tab and the arrow keys move the focus, and Escape and closing the window cancel. A question opens with the
// focus on its cancel, which leaves things as they are, so that Return alone never quits the game nor agrees to
// anything. Swing's thread only.
final class Card {
    // In points.
    private static final float GAP = 14;
    private static final float MARGIN = 30;
    private static final float CORNER = 36;
    private static final float SEAM_INSET = 9;
    private static final float TITLE_SIZE = 32;
    private static final float MESSAGE_SIZE = 28;
    private static final float PAGE_SIZE = 22;
    private static final float BUTTON_SIZE = 26;
    private static final float LINK_SIZE = 21;
    private static final float NOTICE_WIDTH = 560;
    private static final float CHOICE_WIDTH = 640;
    private static final float PAGE_WIDTH = 860;
    private static final float CHOICE_PICTURE = 128;
    private static final float NOTICE_PICTURE = 150;
    // Going up or down, a row nearer counts for more than a button nearer along the row.
    private static final double ROW_FIRST = 4;
    // The game's print of a photo.
    private static final String PHOTO = "makecake/album/print.png";

    // The window's whole content, at the window's size.
    Backdrop content;
    final Prompt prompt;
    private GameWindow over;
    // The game dimmed, or null while there is no picture of it.
    private BufferedImage behind;
    private float scale;
    private final CakePicture cake;
    private final GameArt art;
    // The dialog that a page was opened from, which lies dimmed behind the page.
    private Card below;
    private final Consumer<Boolean> answer;
    private JDialog window;
    // The window on X as a dialog of the game's window, or 0 where it is not one.
    private long dialog;
    // In the order in which Tab goes through them.
    private final List<PillButton> buttons = new ArrayList<>();
    private PillButton firstFocus;
    // Of the button that last had the keys, which a card drawn again gives them back to; -1 before any had them.
    private int focusedButton = -1;
    private boolean answered;

    // A prompt that is open already is not opened again. A dialog over the game's window is shown once a picture of the
    // game lies behind it; a break hides the game, and its cake is the one whose candles the break blows out. A card
    // that cannot be built or shown answers as cancelled.
    static Card open(Prompt prompt, GameWindow over, GameArt art, CakePicture cake, Consumer<Boolean> answer) {
        return open(prompt, over, art, cake, null, answer);
    }

    static CakePicture breakCake(GameWindow over) {
        return new CakePicture(CakePicture.TALL, over.scale());
    }

    // Laid out at once, and never shown: for what measures the cards.
    static Card laidOut(Prompt prompt, GameWindow over, GameArt art, CakePicture cake, Consumer<Boolean> answer) {
        Card card = new Card(prompt, over, cake, art, answer);
        card.content = card.build();
        return card;
    }

    private static Card open(
        Prompt prompt, GameWindow over, GameArt art, CakePicture cake, Card below, Consumer<Boolean> answer) {
        Card open = Cover.showing(prompt);
        if (open != null)
            return open;
        Card card = new Card(prompt, over, cake, art, answer);
        card.below = below;
        Cover.opened(card);
        card.attempt(() -> {
            card.content = card.build();
            if (card.needsPicture()) {
                Cover.showOverPicture(card);
            } else {
                card.show();
            }
        });
        return card;
    }

    private Card(Prompt prompt, GameWindow over, CakePicture cake, GameArt art, Consumer<Boolean> answer) {
        this.prompt = prompt;
        this.over = over;
        this.cake = cake;
        this.art = art;
        this.answer = answer;
        scale = over.scale();
    }

    // Only the first answer counts. The cover goes before the window does, so that a key pressed once the card is gone
    // reaches the game, and the keys go to the card below, or to the game's window if this card had them, whatever a
    // window manager does with them as the window goes.
    void close(boolean confirmed) {
        close(confirmed, false);
    }

    // The player answered, by a key or a click: the keys are theirs to go on with, even where the click that answered
    // came before the window manager gave this card the keyboard.
    private void playerAnswers(boolean confirmed) {
        close(confirmed, true);
    }

    private void close(boolean confirmed, boolean byThePlayer) {
        if (answered)
            return;
        answered = true;
        boolean hadKeys = window != null && (byThePlayer || window.isFocused());
        Card top = Cover.closed(this);
        try {
            if (top == null && hadKeys && coversTheGame())
                NativeGame.giveKeysToWindow();
            if (window != null)
                window.dispose();
        } finally {
            answer.accept(confirmed);
            if (top != null)
                top.takeFocus();
        }
    }

    // The player is not kept waiting for a card that broke: it goes, and answers as its cancel would.
    void fail(Throwable failure) {
        NativeGame.log("dialog", "The card \"" + name() + "\" failed, so it closes as cancelled: " + failure);
        close(false);
    }

    boolean coversTheGame() {
        return over.isOpen();
    }

    boolean isShown() {
        return window != null && !answered;
    }

    GameWindow over() {
        return over;
    }

    private void attempt(Runnable step) {
        if (answered)
            return;
        try {
            step.run();
        } catch (RuntimeException | Error failure) {
            fail(failure);
        }
    }

    private String name() {
        return prompt.title().isEmpty() ? prompt.message() : prompt.title();
    }

    // A dialog over the game's window dims a picture of the game; a page dims the dialog below it as it is drawn.
    private boolean needsPicture() {
        return coversTheGame() && cake == null && below == null;
    }

    // Null if no picture came in time.
    void showOver(BufferedImage picture) {
        if (answered)
            return;
        behind = picture;
        content.setPicture(picture);
        show();
    }

    private Backdrop build() {
        JPanel face = new Face();
        face.add(cake != null ? cake : head(), BorderLayout.NORTH);
        face.add(body());
        Backdrop backdrop;
        // With no window to dim, the card stands alone on the desktop.
        if (!over.isOpen()) {
            backdrop = Backdrop.alone(face);
        } else if (cake != null) {
            backdrop = Backdrop.covering(scale, face);
        } else if (below != null) {
            backdrop = Backdrop.over(below.content, face);
        } else {
            backdrop = Backdrop.dimming(behind, face);
        }
        // As the game's popups, a notice with nothing to choose closes on a tap beside it; a question waits.
        if (isNotice())
            backdrop.onTapBeside(() -> playerAnswers(false));
        return backdrop;
    }

    // Still a dialog of the game's window, whatever the toolkit did as a window manager showed or hid it, and shown
    // while the game's window is.
    void keepOwned() {
        DesktopDialogs.keep(dialog);
    }

    // A window manager gave the card the keyboard, and the toolkit did not take it in, so that the next key would go
    // to no button.
    boolean hasUnheardKeys() {
        return !window.isFocused() && DesktopDialogs.hasKeys(dialog);
    }

    // Keeps the card over the game's window wherever it goes. A window of another size gets a card drawn to its
    // scale, over the old picture until a new one comes. A page follows after the dialog that it was opened from.
    void follow(GameWindow now, Rectangle screen) {
        float fitting = scaleOn(now, screen);
        if (now.width() != over.width() || now.height() != over.height() || fitting != scale) {
            over = now;
            scale = fitting;
            if (cake != null)
                cake.setScale(scale);
            boolean focused = window.isFocused();
            buttons.clear();
            content = build();
            window.setContentPane(content);
            bindKeys();
            // The focus stays on the button that had it, even where the window was drawn again before that button took
            // it back.
            if (focusedButton >= 0)
                buttons.get(focusedButton).requestFocusInWindow();
            if (focused)
                takeFocus();
        } else {
            over = now;
        }
        Rectangle wanted = onTheScreen(new Rectangle(now.x(), now.y(), now.width(), now.height()), screen);
        if (!window.getBounds().equals(wanted))
            window.setBounds(wanted);
        Rectangle seen = wanted.intersection(screen);
        seen.translate(-wanted.x, -wanted.y);
        content.setSize(wanted.getSize());
        content.keepCardWithin(seen);
        content.validate();
    }

    // The window's scale, or where the window is larger than the screen, as when the screen became smaller under a
    // full-screen window, the scale of a window of the screen's size, so that the card is whole on the screen.
    private static float scaleOn(GameWindow window, Rectangle screen) {
        if (window.width() <= screen.width && window.height() <= screen.height)
            return window.scale();
        return Math.min(window.scale(), GameWindow.planned(screen.width, screen.height).scale());
    }

    // Over the game's window, unless so little of the window is on the screen that the card would not be whole there,
    // as after the screen became smaller: then as near the window as the screen allows, with the game's picture about
    // it.
    private Rectangle onTheScreen(Rectangle over, Rectangle screen) {
        Dimension card = content.getComponent(0).getPreferredSize();
        Rectangle seen = over.intersection(screen);
        if (seen.width >= Math.min(card.width, over.width) && seen.height >= Math.min(card.height, over.height))
            return over;
        Rectangle moved = new Rectangle(over);
        moved.x = Math.max(screen.x, Math.min(over.x, screen.x + screen.width - over.width));
        moved.y = Math.max(screen.y, Math.min(over.y, screen.y + screen.height - over.height));
        return moved;
    }

    // Hides the card with the game's window, and shows it again with the window. True if it came back.
    boolean showWithWindow(boolean shown) {
        if (window == null || window.isVisible() == shown)
            return false;
        window.setVisible(shown);
        if (shown && dialog != 0)
            DesktopDialogs.adoptAgain(window);
        return shown;
    }

    // A picture of the game at the window's size. A page is drawn again over the dialog below it, and a break has
    // nothing of the game to show.
    void showPicture(GameWindow pictured, BufferedImage picture) {
        if (picture == null || pictured.width() != over.width() || pictured.height() != over.height())
            return;
        if (below != null) {
            content.repaint();
        } else if (cake == null) {
            behind = picture;
            content.setPicture(picture);
        }
    }

    // A notice has only OK to press.
    private boolean isNotice() {
        return prompt.cancel().isEmpty() && prompt.links().isEmpty() && !prompt.confirm().isEmpty();
    }

    private CakePicture head() {
        BufferedImage photo = prompt.picture() == Prompt.Picture.PHOTO ? art.picture(PHOTO) : null;
        return new CakePicture(pictureHeight(), scale, photo);
    }

    private void show() {
        // Owned by no window of Java's, as the game's window owns it.
        window = new JDialog((Window) null);
        window.setUndecorated(true);
        window.setContentPane(content);
        window.setTitle(prompt.title().isEmpty() ? "Cake Shop" : prompt.title());
        window.setResizable(false);
        window.setFocusTraversalPolicy(new LayoutFocusTraversalPolicy() {
            @Override
            public Component getDefaultComponent(Container root) {
                return firstFocus != null ? firstFocus : super.getDefaultComponent(root);
            }
        });
        window.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent event) {
                playerAnswers(false);
            }
        });
        bindKeys();
        if (over.isOpen()) {
            window.setBounds(over.x(), over.y(), over.width(), over.height());
            dialog = DesktopDialogs.adopt(window);
            // Where it cannot be the game's dialog, it stays above everything, so that it is never lost behind the
            // game.
            window.setAlwaysOnTop(dialog == 0);
        } else {
            window.setAlwaysOnTop(true);
            window.pack();
            cutToCard();
            window.setLocationRelativeTo(null);
        }
        content.springIn();
        window.setVisible(true);
        if (dialog != 0)
            DesktopDialogs.adoptAgain(window);
        takeFocus();
    }

    // A desktop that cannot cut a window to a shape shows the card's corners on the plum behind it.
    private void cutToCard() {
        GraphicsDevice screen = window.getGraphicsConfiguration().getDevice();
        if (screen.isWindowTranslucencySupported(GraphicsDevice.WindowTranslucency.PERPIXEL_TRANSPARENT))
            window.setShape(outline(content.getComponent(0).getBounds()));
    }

    // The card's outer edge, in pixels, where it stands.
    private Shape outline(Rectangle card) {
        float corner = (CORNER + 2) * scale;
        return new RoundRectangle2D.Float(card.x, card.y, card.width, card.height, corner, corner);
    }

    // Escape on release, or the game's window would get the release and take the Escape for its back key.
    private void bindKeys() {
        content.registerKeyboardAction(event
            -> playerAnswers(false),
            KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0, true), JComponent.WHEN_IN_FOCUSED_WINDOW);
        int[][] arrows = {
            {KeyEvent.VK_LEFT, -1, 0}, {KeyEvent.VK_RIGHT, 1, 0}, {KeyEvent.VK_UP, 0, -1}, {KeyEvent.VK_DOWN, 0, 1}};
        for (int[] arrow : arrows) {
            content.registerKeyboardAction(event
                -> moveFocus(arrow[1], arrow[2]),
                KeyStroke.getKeyStroke(arrow[0], 0), JComponent.WHEN_IN_FOCUSED_WINDOW);
        }
    }

    // To the nearest button that way from the one with the focus, as the eye goes: left and right along its row, up and
    // down to the nearest row that way and the button there nearest above or below it. Nothing at the edge of the card.
    private void moveFocus(int rightward, int downward) {
        Component from = window.getFocusOwner();
        if (!buttons.contains(from))
            return;
        Rectangle start = boundsOf(from);
        PillButton nearest = null;
        double nearestDistance = Double.MAX_VALUE;
        for (PillButton button : buttons) {
            Rectangle end = boundsOf(button);
            double along = (end.getCenterX() - start.getCenterX()) * rightward
                + (end.getCenterY() - start.getCenterY()) * downward;
            double across = Math.abs(end.getCenterX() - start.getCenterX()) * Math.abs(downward)
                + Math.abs(end.getCenterY() - start.getCenterY()) * Math.abs(rightward);
            boolean sameRow = end.y < start.y + start.height && start.y < end.y + end.height;
            boolean reachable = rightward != 0 ? sameRow : !sameRow;
            double distance = ROW_FIRST * along + across;
            if (button != from && button.isShowing() && along > 0 && reachable && distance < nearestDistance) {
                nearest = button;
                nearestDistance = distance;
            }
        }
        if (nearest != null)
            nearest.requestFocusInWindow();
    }

    private Rectangle boundsOf(Component button) {
        return SwingUtilities.convertRectangle(button.getParent(), button.getBounds(), content);
    }

    // The window gives the focus back to the button that had it last, or at first to the one that the card opens on.
    // The toolkit's own memory of it may be a button of the card as it was before it was drawn again.
    void takeFocus() {
        window.toFront();
        Component owner = focusedButton >= 0 ? buttons.get(focusedButton) : window.getMostRecentFocusOwner();
        (owner != null ? owner : window).requestFocus();
    }

    // A titled text with nothing to choose is a page to read.
    private boolean isPage() {
        return !prompt.title().isEmpty() && prompt.links().isEmpty() && prompt.cancel().isEmpty();
    }

    private float pictureHeight() {
        if (isPage())
            return CakePicture.AWNING;
        return prompt.links().isEmpty() ? NOTICE_PICTURE : CHOICE_PICTURE;
    }

    private float width() {
        if (isPage())
            return PAGE_WIDTH;
        return prompt.links().isEmpty() ? NOTICE_WIDTH : CHOICE_WIDTH;
    }

    private JComponent body() {
        float textWidth = width() - 2 * MARGIN;
        Box body = Box.createVerticalBox();
        int margin = Theme.pixels(MARGIN, scale);
        body.setBorder(BorderFactory.createEmptyBorder(0, margin, Theme.pixels(MARGIN - GAP / 2, scale), margin));
        if (!prompt.title().isEmpty())
            append(body, new Paragraphs(prompt.title(), TITLE_SIZE, textWidth, scale));
        append(body, new Paragraphs(prompt.message(), isPage() ? PAGE_SIZE : MESSAGE_SIZE, textWidth, scale));
        if (!prompt.links().isEmpty())
            append(body, links());
        append(body, buttons());
        return body;
    }

    private JComponent links() {
        int gap = Theme.pixels(GAP, scale);
        JPanel grid = clearPanel(new GridLayout(0, 2, gap, gap / 2));
        for (Prompt page : prompt.links()) {
            grid.add(
                button(page.title(), PillButton.Colour.CHINA, PillButton.Sign.BOOK, LINK_SIZE, () -> openPage(page)));
        }
        return grid;
    }

    private void openPage(Prompt page) {
        open(page, over, art, null, this, confirmed -> {});
    }

    private JComponent buttons() {
        JPanel row = clearPanel(new FlowLayout(FlowLayout.CENTER, Theme.pixels(GAP, scale), 0));
        PillButton cancel = null;
        PillButton confirm = null;
        if (!prompt.cancel().isEmpty()) {
            cancel = button(prompt.cancel(), PillButton.Colour.HONEY, PillButton.Sign.CROSS, BUTTON_SIZE,
                () -> playerAnswers(false));
            row.add(cancel);
        }
        if (!prompt.confirm().isEmpty()) {
            confirm = button(
                prompt.confirm(), PillButton.Colour.MINT, PillButton.Sign.TICK, BUTTON_SIZE, () -> playerAnswers(true));
            row.add(confirm);
        }
        firstFocus = cancel != null && confirm != null ? cancel : confirm;
        return row;
    }

    private PillButton button(
        String label, PillButton.Colour colour, PillButton.Sign sign, float size, Runnable press) {
        PillButton button = new PillButton(label, colour, sign, art, size, scale, press);
        button.addFocusListener(new FocusAdapter() {
            @Override
            public void focusGained(FocusEvent event) {
                // Not a button of a card drawn before this one.
                if (!buttons.contains(button))
                    return;
                focusedButton = buttons.indexOf(button);
                NativeGame.debug("dialog", "The keys are on \"" + label + "\" of \"" + name() + "\"");
            }
        });
        buttons.add(button);
        return button;
    }

    private void append(Box body, JComponent part) {
        body.add(Box.createVerticalStrut(Theme.pixels(GAP, scale)));
        body.add(part);
    }

    private static JPanel clearPanel(LayoutManager layout) {
        JPanel panel = new JPanel(layout);
        panel.setOpaque(false);
        return panel;
    }

    // A cream card with round corners, a plum outline and a stitched seam inside it.
    @SuppressWarnings("serial")
    private final class Face extends JPanel {
        Face() {
            super(new BorderLayout());
            setOpaque(false);
        }

        @Override
        public Dimension getPreferredSize() {
            Dimension size = super.getPreferredSize();
            return new Dimension(Theme.pixels(width(), scale), size.height);
        }

        @Override
        protected void paintComponent(Graphics graphics) {
            Graphics2D g = Theme.inPoints(graphics, scale);
            g.setColor(Theme.CREAM);
            g.fill(shape());
            g.setColor(Theme.BLUSH);
            g.setStroke(new BasicStroke(2, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND, 1, new float[] {8, 8}, 0));
            float inset = SEAM_INSET;
            g.draw(new RoundRectangle2D.Float(inset, inset, getWidth() / scale - 2 * inset,
                getHeight() / scale - 2 * inset, CORNER - inset, CORNER - inset));
            g.dispose();
        }

        // The awning is clipped to the card, and the outline drawn over it.
        @Override
        protected void paintChildren(Graphics graphics) {
            Graphics2D clipped = (Graphics2D) graphics.create();
            clipped.clip(inPixels(shape()));
            super.paintChildren(clipped);
            clipped.dispose();
            Graphics2D g = Theme.inPoints(graphics, scale);
            g.setColor(Theme.PLUM);
            g.setStroke(Theme.OUTLINE);
            g.draw(shape());
            g.dispose();
        }

        private Shape shape() {
            float edge = 2;
            return new RoundRectangle2D.Float(
                edge, edge, getWidth() / scale - 2 * edge, getHeight() / scale - 2 * edge, CORNER, CORNER);
        }

        private Shape inPixels(Shape points) {
            return AffineTransform.getScaleInstance(scale, scale).createTransformedShape(points);
        }
    }
}
