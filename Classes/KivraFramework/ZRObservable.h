#pragma once

#include <set>
#include <string>

class ZRObserver;

// A subject that tells its observers of a change. Observers of several subjects tell them apart
// by their tags.
class ZRObservable {
public:
    virtual ~ZRObservable() = default;

    void attach(ZRObserver* observer);
    void detach(ZRObserver* observer) { observers.erase(observer); }
    void detachAll() { observers.clear(); }

    // Updates every observer, in address order. Observers may attach and detach meanwhile.
    void notify(void* data);

    void cleanDirty() { dirty = false; }
    void setDirtyed() { dirty = true; }
    bool isDirty() const { return dirty; }

    void setName(const std::string& value) { name = value; }
    void setTag(int value) { tag = value; }
    int getTag() const { return tag; }

private:
    bool dirty = false;
    int tag = 0;
    std::string name;
    std::set<ZRObserver*> observers;
};
