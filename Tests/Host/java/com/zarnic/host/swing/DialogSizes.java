package com.zarnic.host.swing;

import com.common.android.social_network.SocialNetworkCenter;
import com.common.android.systemfunction.BVSystemFunction;
import com.zarnic.host.Folders;
import com.zarnic.host.Frontend;
import com.zarnic.host.GameLibrary;
import com.zarnic.host.GameWindow;
import com.zarnic.host.Host;
import com.zarnic.host.Prompt;
import com.zarnic.host.Text;
import com.zarnic.privacy.ZRPrivacyManager;
import java.awt.Component;
import java.awt.Container;
import java.awt.Dimension;
import java.awt.Rectangle;
import java.awt.event.MouseEvent;
import java.io.File;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Consumer;
import java.util.stream.Collectors;

// Lays out every dialog that the host shows, as the services ask for it, over windows of the given sizes, without a
// display. The arguments are the asset and data folders, the language, a notice of the game's in that language and the
// windows' sizes. Each line is: the window's size, the dialog, whether it dims the game, hides it or stands alone, its
// confirm button's label, in pixels the size of all that it covers, the card's place and size, its lowest button and
// its smallest letters, then the signs on its buttons, what a tap beside the card and one on its middle close, the
// shortest last line of a paragraph as a share of that paragraph's longest, and the card's lines of text.
public final class DialogSizes implements Frontend {
    private final Map<String, Prompt> prompts = new LinkedHashMap<>();
    private final List<Prompt> shown = new ArrayList<>();
    // What the card being measured has answered.
    private final List<Boolean> answers = new ArrayList<>();
    private Prompt onBreak;

    public static void main(String[] arguments) {
        if (!GameLibrary.open(arguments[0], arguments[1], arguments[2]))
            throw new IllegalStateException("The saved game is in use");
        for (int i = 4; i < arguments.length; ++i) {
            String[] sides = arguments[i].split("x");
            GameWindow window = new GameWindow(0, 0, Integer.parseInt(sides[0]), Integer.parseInt(sides[1]), true);
            GameArt art = new GameArt(new File(arguments[0]));
            String lines = new DialogSizes().measureAll(new File(arguments[1]), window, arguments[3], art);
            for (String line : lines.split("\n")) System.out.println(arguments[i] + "|" + line);
        }
    }

    private String measureAll(File data, GameWindow window, String gameNotice, GameArt art) {
        Host host = new Host(Folders.under(null, data), this, Runnable::run);
        ZRPrivacyManager privacy = new ZRPrivacyManager(host);
        BVSystemFunction system = new BVSystemFunction(host);
        record("consent", () -> privacy.showLoginPrivacyDialog());
        record("privacy", privacy::showPrivacyDetail);
        record("agreement", privacy::showUserProtocolDetail);
        record("children's privacy", privacy::showKidsPrivacyDetail);
        record("children's agreement", privacy::showKidsUserProtocolDetail);
        record("quit", () -> system.popAlertDialog("确认退出游戏吗？", "取消"));
        record("no connection", () -> system.popAlertDialog("对不起，网络连接失败，请检查你的网络设置！", ""));
        record("no video", () -> system.popAlertDialog("视频暂时无法播放，请稍后再试！", ""));
        record("picture saved", () -> system.popAlertDialog("保存成功!", ""));
        record("game notice", () -> system.popAlertDialog(gameNotice, ""));
        record("no store", system::rating);
        record("no mail", system::contactUs);
        record("share", () -> new SocialNetworkCenter(host).shareWithImage(data + "/Pictures/share/1767000000000.png"));

        StringBuilder lines = new StringBuilder();
        for (Map.Entry<String, Prompt> dialog : prompts.entrySet()) {
            lines.append(
                line(dialog.getKey(), Card.laidOut(dialog.getValue(), window, art, null, answers::add), window));
        }
        // A quarter of the window beyond the screen's left or right edge, and a twentieth beyond its top or bottom.
        int offX = window.width() / 4;
        int offY = window.height() / 20;
        int seenWidth = window.width() - offX;
        int seenHeight = window.height() - offY;
        lines.append(
            partlySeen("consent, off at the top left", window, art, new Rectangle(offX, offY, seenWidth, seenHeight)));
        lines.append(
            partlySeen("consent, off at the bottom right", window, art, new Rectangle(0, 0, seenWidth, seenHeight)));
        host.playBreak(watched -> {});
        lines.append(
            line("short break", Card.laidOut(onBreak, window, art, Card.breakCake(window), answers::add), window));
        GameWindow planned = GameWindow.planned(window.width(), window.height());
        Prompt alreadyOpen = host.notice(host.text(Text.ALREADY_OPEN));
        lines.append(line("already open", Card.laidOut(alreadyOpen, planned, art, null, answers::add), planned));
        Prompt unusable = host.notice(host.text(Text.FOLDER_UNUSABLE) + "\n" + data + "/a/folder/of/saves");
        lines.append(line("folder unusable", Card.laidOut(unusable, planned, art, null, answers::add), planned));
        return lines.toString();
    }

    private void record(String name, Runnable ask) {
        shown.clear();
        ask.run();
        if (shown.size() == 1)
            prompts.put(name, shown.get(0));
    }

    private String line(String name, Card card, GameWindow window) {
        Backdrop backdrop = card.content;
        Dimension size = window.isOpen() ? new Dimension(window.width(), window.height()) : backdrop.getPreferredSize();
        backdrop.setSize(size);
        layOut(backdrop);
        Component face = backdrop.getComponent(0);
        float[] least = {Float.MAX_VALUE, Float.MAX_VALUE};
        findLeast(face, least);
        String covers = backdrop.standsAlone() ? "alone" : backdrop.hidesTheGame() ? "hides" : "dims";
        List<String> signs = new ArrayList<>();
        List<Paragraphs> texts = new ArrayList<>();
        findParts(face, signs, texts);
        float shortestLast = 1;
        List<String> lines = new ArrayList<>();
        for (Paragraphs text : texts) {
            shortestLast = Math.min(shortestLast, shortestLastLine(text));
            for (Paragraphs.Line line : text.lines()) lines.add(line.text().strip());
        }
        String closes = tap(backdrop, 1, 1)                                                        ? "dim"
            : tap(backdrop, face.getX() + face.getWidth() / 2, face.getY() + face.getHeight() / 2) ? "card"
                                                                                                   : "none";
        return String.format("%s|%s|%s|%d %d %d %d %d %d %.2f %.2f|%s|%s|%.2f|%s%n", name, covers,
            card.prompt.confirm(), size.width, size.height, face.getX(), face.getY(), face.getWidth(), face.getHeight(),
            least[0], least[1], String.join(",", signs), closes, shortestLast, String.join("\t", lines));
    }

    // Whether a press and release at that place answers the card.
    private boolean tap(Component backdrop, int x, int y) {
        answers.clear();
        for (int type : new int[] {MouseEvent.MOUSE_PRESSED, MouseEvent.MOUSE_RELEASED}) {
            backdrop.dispatchEvent(new MouseEvent(backdrop, type, 0, 0, x, y, 1, false, MouseEvent.BUTTON1));
        }
        return !answers.isEmpty();
    }

    // By paragraph: its last line's length as a share of its longest, for those of more than one line.
    private static float shortestLastLine(Paragraphs text) {
        float shortest = 1;
        Map<Integer, List<Paragraphs.Line>> paragraphs =
            text.lines().stream().collect(Collectors.groupingBy(Paragraphs.Line::paragraph));
        for (List<Paragraphs.Line> lines : paragraphs.values()) {
            if (lines.size() < 2)
                continue;
            float longest = 0;
            for (Paragraphs.Line line : lines) longest = Math.max(longest, line.layout().getVisibleAdvance());
            shortest = Math.min(shortest, lines.get(lines.size() - 1).layout().getVisibleAdvance() / longest);
        }
        return shortest;
    }

    private String partlySeen(String name, GameWindow window, GameArt art, Rectangle seen) {
        Card card = Card.laidOut(prompts.get("consent"), window, art, null, answers::add);
        card.content.setSize(window.width(), window.height());
        card.content.keepCardWithin(seen);
        return line(name, card, window);
    }

    private static void layOut(Component component) {
        if (!(component instanceof Container container))
            return;
        container.doLayout();
        for (Component child : container.getComponents()) layOut(child);
    }

    private static void findParts(Component component, List<String> signs, List<Paragraphs> texts) {
        if (component instanceof PillButton button)
            signs.add(button.showsSign() ? button.sign.name() : "none");
        if (component instanceof Paragraphs text)
            texts.add(text);
        if (component instanceof Container container) {
            for (Component child : container.getComponents()) findParts(child, signs, texts);
        }
    }

    private static void findLeast(Component component, float[] least) {
        if (component instanceof PillButton button)
            least[0] = Math.min(least[0], button.getHeight());
        if (component instanceof PillButton || component instanceof Paragraphs)
            least[1] = Math.min(least[1], component.getFont().getSize2D());
        if (component instanceof Container container) {
            for (Component child : container.getComponents()) findLeast(child, least);
        }
    }

    @Override
    public void ask(Prompt prompt, GameWindow over, Consumer<Boolean> answer) {
        shown.add(prompt);
    }

    @Override
    public void playBreak(Prompt prompt, GameWindow over, Consumer<Boolean> answer) {
        onBreak = prompt;
    }
}
