#pragma once

// Base of the managers that exist once a process. The first `getInstance` builds the manager,
// which is when it reads its tables and saved state.
template <class T>
class SingleTon {
public:
    static T* getInstance() {
        static T instance;
        return &instance;
    }

    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;

protected:
    SingleTon() = default;
    virtual ~SingleTon() = default;
};
