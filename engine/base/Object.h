#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything that is reference-counted. An object that no `Ptr` keeps is freed at the end of the frame
/// and never sooner, so a raw pointer is good for the frame in which it was obtained. Main thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The second step of creation; answering false makes `create` answer null.
    virtual bool init() { return true; }

    /// Frees every object that nothing keeps. The engine calls this at the end of each frame.
    static void collect();

private:
    template <class T>
    friend class Ptr;
    template <class T>
    friend class WeakPtr;
    template <class T, class... Arguments>
    friend T* create(Arguments&&... arguments);

    void keep() { ++keepers_; }
    void letGo();
    void offerForCollection();
    const std::shared_ptr<bool>& aliveFlag();

    int keepers_ = 0;
    bool offered_ = false;
    std::shared_ptr<bool> alive_;
};

/// Constructs an object and runs its `init`. It lives to the end of the frame unless someone keeps it.
template <class T, class... Arguments>
T* create(Arguments&&... arguments)
{
    T* made = new T(std::forward<Arguments>(arguments)...);
    Object* object = made;
    object->offerForCollection();
    return object->init() ? made : nullptr;
}

/// Keeps an object alive.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* target) : target_(target), object_(target)
    {
        if (object_)
            object_->keep();
    }
    Ptr(const Ptr& other) : target_(other.target_), object_(other.object_)
    {
        if (object_)
            object_->keep();
    }
    Ptr(Ptr&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), object_(std::exchange(other.object_, nullptr))
    {
    }
    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(target_, other.target_);
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ptr()
    {
        if (object_)
            object_->letGo();
    }

    T* get() const { return target_; }
    T* operator->() const { return target_; }
    operator T*() const { return target_; }

private:
    // Both views are held so that T may be incomplete wherever a Ptr is only copied or destroyed.
    T* target_ = nullptr;
    Object* object_ = nullptr;
};

/// Looks at an object without keeping it, and reads as null once it is freed.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* target) : WeakPtr(target, target) {}

    /// For an interface, or any other part, that lives exactly as long as `owner`.
    WeakPtr(T* target, Object* owner) : target_(target), alive_(owner ? owner->aliveFlag() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// Wraps a member function, or any callable, so that calling it does nothing once `owner` is freed.
template <class T, class Handler>
auto whileAlive(T* owner, Handler handler)
{
    return [owner = WeakPtr<T>(owner), handler = std::move(handler)](auto&&... arguments) mutable {
        if (!owner)
            return;
        if constexpr (std::is_member_function_pointer_v<Handler>)
            (owner.get()->*handler)(std::forward<decltype(arguments)>(arguments)...);
        else
            handler(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace engine
