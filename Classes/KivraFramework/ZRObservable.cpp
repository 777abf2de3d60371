#include "Classes/KivraFramework/ZRObservable.h"

#include "Classes/KivraFramework/ZRObserver.h"

void ZRObservable::attach(ZRObserver* observer) {
    if (observer) observers.insert(observer);
}

void ZRObservable::notify(void* data) {
    cleanDirty();
    // Each step searches afresh, since the observer just called may have left the set.
    for (auto next = observers.begin(); next != observers.end();) {
        ZRObserver* observer = *next;
        observer->update(this, data);
        next = observers.upper_bound(observer);
    }
}
