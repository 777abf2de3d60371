#pragma once

class ZRObservable;

// Attaches itself to a subject while it is on stage, and must detach before it dies.
class ZRObserver {
public:
    virtual ~ZRObserver() = default;

    // The type of `data` is the subject's business; it is valid only during the call.
    virtual void update(ZRObservable* subject, void* data) = 0;
};
