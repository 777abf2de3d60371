package com.zarnic.host.swing;

import com.zarnic.host.Prompt;
import java.util.function.Consumer;
import javax.swing.Timer;

// What stands in for a rewarded video: three candles go out, one each second.
final class ShortBreak {
    private static final int MILLIS_PER_CANDLE = 1000;

    private final CakePicture cake = new CakePicture();
    private final Timer timer = new Timer(MILLIS_PER_CANDLE, event -> blowOutCandle());
    private final Card card;
    private int litCandles = CakePicture.CANDLES;

    static void play(Prompt prompt, Consumer<Boolean> answer) {
        new ShortBreak(prompt, answer).timer.start();
    }

    private ShortBreak(Prompt prompt, Consumer<Boolean> answer) {
        card = Card.open(prompt, cake, watched -> {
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
