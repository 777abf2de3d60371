package com.zarnic.host.swing;

import com.zarnic.host.GameWindow;
import com.zarnic.host.Prompt;
import java.util.function.Consumer;
import javax.swing.Timer;

// What stands in for a rewarded video: it hides the game, as a video would, while three candles go out, one each
// second.
final class ShortBreak {
    private static final int MILLIS_PER_CANDLE = 1000;

    private final CakePicture cake;
    private final Timer timer = new Timer(MILLIS_PER_CANDLE, event -> blowOutCandle());
    private final Card card;
    private int litCandles = CakePicture.CANDLES;

    static void play(Prompt prompt, GameWindow over, GameArt art, Consumer<Boolean> answer) {
        new ShortBreak(prompt, over, art, answer);
    }

    // The candles burn from before the card opens, so that a card that fails at once stops them for good.
    private ShortBreak(Prompt prompt, GameWindow over, GameArt art, Consumer<Boolean> answer) {
        cake = Card.breakCake(over);
        timer.start();
        card = Card.open(prompt, over, art, cake, watched -> {
            timer.stop();
            answer.accept(watched);
        });
    }

    private void blowOutCandle() {
        cake.setLitCandles(--litCandles);
        if (litCandles == 0)
            card.close(true);
    }
}
