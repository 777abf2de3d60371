// Lifetimes. Engine objects are reference counted, on the game thread only:
//   - make<T>() hands out a plain pointer that stays good until the end of the frame;
//   - RefPtr<T> owns, for as long as it is held;
//   - WeakRef<T> looks, and turns null when its object dies.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    int getReferenceCount() const { return references; }

protected:
    Ref() = default;

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakRef;

    void retain() const { ++references; }
    void release() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable int references = 0;
    mutable std::shared_ptr<bool> alive;
};

// Like a plain pointer, it can be declared and destroyed where T is only forward-declared.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* pointer) : object(pointer), counted(pointer) { retain(); }
    RefPtr(const RefPtr& other) : object(other.object), counted(other.counted) { retain(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (counted) counted->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }

private:
    void retain() {
        if (counted) counted->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(object, other.object);
        std::swap(counted, other.counted);
    }

    T* object = nullptr;
    const Ref* counted = nullptr;
};

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* pointer) : object(pointer), alive(pointer ? static_cast<const Ref*>(pointer)->aliveFlag() : nullptr) {}
    WeakRef(const RefPtr<T>& owner) : WeakRef(owner.get()) {}

    T* get() const { return alive && *alive ? object : nullptr; }
    RefPtr<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object = nullptr;
    std::shared_ptr<bool> alive;
};

// Keeps the object alive until the end of the frame.
void autorelease(const Ref* object);
void drainAutoreleasePool();

// Constructs an object for a caller that is going to own it.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

// Constructs an autoreleased object that needs no further initialisation.
template <class T, class... Args>
T* construct(Args&&... args) {
    const RefPtr<T> object = makeRef<T>(std::forward<Args>(args)...);
    autorelease(object);
    return object;
}

// Constructs a T and hands it to `initialise`. The result is autoreleased, or null if that answers false.
template <class T, class Initialise>
T* makeWith(Initialise&& initialise) {
    const RefPtr<T> object = makeRef<T>();
    if (!initialise(*object)) return nullptr;
    autorelease(object);
    return object;
}

// The body of nearly every `create`: constructs a T and calls its init(args...).
template <class T, class... Args>
T* make(Args&&... args) {
    return makeWith<T>([&](T& object) { return object.init(std::forward<Args>(args)...); });
}

// Wraps a callback so that it does nothing once `owner` has died, and keeps `owner` alive while it runs.
template <class Callback>
auto guarded(Ref* owner, Callback callback) {
    return [weak = WeakRef<Ref>(owner), callback = std::move(callback)](auto&&... args) {
        if (const RefPtr<Ref> held = weak.lock()) callback(std::forward<decltype(args)>(args)...);
    };
}

// Calls a stored callback, if there is one, through a copy: it may replace or clear itself while it runs.
template <class Callback, class... Args>
void fire(Callback callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace engine
