#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace playhouse {

/// Something that a `Ref` can point to: an object or a component.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

    /// False once destroyed. The memory stays until the frame's end, so running code can finish.
    bool alive() const { return *alive_; }

protected:
    void Expire() { *alive_ = false; }

private:
    template <typename>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak reference, which reads as empty once its target is destroyed. Using an empty one throws, and the
/// engine reports that as a fault; test for what may be absent.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target), alive_(target ? target->Referable::alive_ : nullptr) {}

    template <typename Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) ThrowEmptyRef(typeid(T*));
        return *target_;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace playhouse
