/*
 * Checks who hears an event when one listener changes the list from inside its own callback.
 * Listener serves both the registry and the observable: it collects the text it hears, then runs
 * its reaction, which edits the list being walked. Each test sends two events and reads the
 * collected letters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Classes/KivraFramework/DelegateManager.h"
#include "Classes/KivraFramework/ZRObservable.h"
#include "Classes/KivraFramework/ZRObserver.h"

namespace {

struct Listener : ZRObserver {
    void hear(const std::string& news) {
        // Stored before the reaction runs, so a listener that removes itself still shows the
        // event.
        heard += news;
        if (reaction) reaction();
    }
    void update(ZRObservable*, void* data) override { hear(static_cast<const char*>(data)); }

    std::string heard;
    std::function<void()> reaction;
};

}  // namespace

TEST(DelegateManager, ListenersMayComeAndGoDuringADispatch) {
    DelegateManager<Listener> registry;
    Listener listeners[4];
    auto& [first, removed, steady, added] = listeners;
    std::string news = "a";
    // Registered twice, steady is still called once per event. First is registered after removed
    // but has to be called before it, or removed would have heard "a".
    for (Listener* listener : {&steady, &removed, &first, &steady}) registry.addDelegate(listener);
    first.reaction = [&] {
        registry.removeDelegate(&first);
        registry.removeDelegate(&removed);
        registry.addDelegate(&added);
        news = "b";
    };

    registry.dispatchDelegateEvent(&Listener::hear, news);
    registry.dispatchDelegateEvent(&Listener::hear, news);

    EXPECT_EQ(first.heard, "a");
    EXPECT_EQ(removed.heard, "");
    EXPECT_EQ(steady.heard, "ab");
    EXPECT_EQ(added.heard, "b");
}

TEST(ZRObservable, ObserversMayComeAndGoDuringANotification) {
    ZRObservable subject;
    Listener observers[4];
    // The place in this array decides: the expected letters fit a walk by address over the live
    // list, so addedBefore, which lies ahead of leaver, misses "a" and addedAfter still gets it.
    auto& [addedBefore, leaver, removed, addedAfter] = observers;
    subject.attach(&removed);
    subject.attach(&leaver);
    subject.attach(nullptr);
    leaver.reaction = [&] {
        subject.detachAll();
        subject.attach(&addedBefore);
        subject.attach(&addedAfter);
    };
    char a[] = "a", b[] = "b";

    subject.notify(a);
    subject.notify(b);

    EXPECT_EQ(addedBefore.heard, "b");
    EXPECT_EQ(leaver.heard, "a");
    EXPECT_EQ(removed.heard, "");
    EXPECT_EQ(addedAfter.heard, "ab");
}
