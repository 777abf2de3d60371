#pragma once

class CakeDecorationChangeDelegate {
public:
    // That item has been put on the cake, or taken off.
    virtual void onDecorationChanged(long /*decorateId*/) {}

protected:
    ~CakeDecorationChangeDelegate() = default;
};
