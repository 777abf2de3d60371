#pragma once

class KeypadDelegate {
public:
    // True consumes the key; false passes it to the layers beneath.
    virtual bool onBackKeyDown() { return false; }

protected:
    ~KeypadDelegate() = default;
};
