// The actions that are made of others. A piece may stop the whole, and then nothing more of it runs.
#include <algorithm>
#include <limits>

#include "Engine/action/Actions.h"

namespace engine::act {
namespace {

// Holds its pieces by RefPtr and stops them all along with itself, including those that have not
// started yet or have already ended. When each piece is started and what time it is given is left
// to the subclasses.
class Composite : public TimedAction {
public:
    Composite(double seconds, const std::vector<TimedAction*>& actions)
        : TimedAction(seconds), pieces(actions.begin(), actions.end()) {}

    void stop() override {
        TimedAction::stop();
        for (TimedAction* piece : pieces) piece->stop();
    }

protected:
    std::vector<RefPtr<TimedAction>> pieces;
};

// Runs its pieces in turn, starting over after the last, until it has run `turns` of them.
class Chain : public Composite {
public:
    Chain(double seconds, const std::vector<TimedAction*>& actions, std::size_t turns)
        : Composite(seconds, actions), turns(turns) {}

    void seek(double seconds) override {
        // One long frame can pass several pieces: with durations 1 and 2, seek(2.5) takes the
        // first to 1, starts the second and seeks it to 1.5. The target is read each time round
        // because a piece may have stopped the chain. An empty chain has zero turns, so the modulo
        // by zero below is not reached.
        while (turn < turns && getTarget()) {
            TimedAction* piece = pieces[turn % pieces.size()];
            if (!std::exchange(pieceStarted, true)) piece->start(getTarget());
            // repeat() multiplies where pieceBegan adds, so the two can differ by a rounding
            // error. At the full duration the first test fails, and whatever is left runs to its
            // end.
            if (seconds < getDuration() && seconds < pieceBegan + piece->getDuration()) {
                // A Tween without duration applies its end at whatever time it is given, so an
                // instant must not be sought early, as could happen when an easing takes the time
                // back below pieceBegan.
                if (piece->getDuration() > 0) piece->seek(seconds - pieceBegan);
                return;
            }
            // The next turn is set up before the piece's last seek, since a callback in there may
            // start this chain again, and then onStart()'s reset has to stand.
            pieceBegan += piece->getDuration();
            pieceStarted = false;
            ++turn;
            piece->seek(piece->getDuration());
            // An endless chain of instants gets one turn a frame.
            if (turns == kEndless && piece->getDuration() == 0) return;
        }
    }

    static constexpr std::size_t kEndless = std::numeric_limits<std::size_t>::max();

private:
    void onStart() override {
        TimedAction::onStart();
        turn = 0;
        pieceBegan = 0;
        pieceStarted = false;
    }

    std::size_t turns;
    std::size_t turn = 0;
    double pieceBegan = 0;
    bool pieceStarted = false;
};

class Together : public Composite {
public:
    using Composite::Composite;

    void seek(double seconds) override {
        for (TimedAction* piece : pieces) {
            // Skips pieces that ended in an earlier frame, and the remaining ones once a piece has
            // stopped the whole.
            if (!piece->getTarget()) continue;
            const bool ends = seconds >= piece->getDuration();
            piece->seek(ends ? piece->getDuration() : seconds);
            if (ends) piece->stop();
        }
    }

private:
    void onStart() override {
        TimedAction::onStart();
        for (TimedAction* piece : pieces) piece->start(getTarget());
    }
};

class Eased : public Composite {
public:
    Eased(TimedAction* action, Easing easing) : Composite(action->getDuration(), {action}), easing(std::move(easing)) {}

    void seek(double seconds) override {
        const double whole = getDuration();
        // The end bypasses the easing, which lands exactly on it and avoids 0 / 0 when there is no
        // duration. Before that, quadIn turns second 1 of 2 into 0.5.
        pieces[0]->seek(seconds >= whole ? whole : whole * easing(float(seconds / whole)));
    }

private:
    void onStart() override {
        TimedAction::onStart();
        pieces[0]->start(getTarget());
    }

    Easing easing;
};

}  // namespace

TimedAction* sequence(const std::vector<TimedAction*>& actions) {
    double seconds = 0;
    for (TimedAction* action : actions) seconds += action->getDuration();
    return construct<Chain>(seconds, actions, actions.size());
}

TimedAction* together(const std::vector<TimedAction*>& actions) {
    double seconds = 0;
    for (TimedAction* action : actions) seconds = std::max(seconds, action->getDuration());
    return construct<Together>(seconds, actions);
}

TimedAction* repeat(TimedAction* action, int times) {
    // Without the clamp, -1 would convert to kEndless.
    return construct<Chain>(action->getDuration() * times, std::vector{action}, std::max(times, 0));
}

TimedAction* forever(TimedAction* action) {
    return construct<Chain>(std::numeric_limits<double>::infinity(), std::vector{action}, Chain::kEndless);
}

TimedAction* eased(TimedAction* action, Easing easing) { return construct<Eased>(action, std::move(easing)); }

TimedAction* after(float seconds, std::function<void()> callback) { return then(delay(seconds), std::move(callback)); }

TimedAction* then(TimedAction* action, std::function<void()> callback) {
    return sequence({action, call(std::move(callback))});
}

}  // namespace engine::act
