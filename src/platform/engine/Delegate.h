// One comparable callable type for everything that must be removed again:
// callback lists, the event bus, button handlers. Two delegates are equal when
// they call the same function (member or free) on the same target object, so a
// listener can unsubscribe with a freshly made delegate.
#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace platform {

template <typename... Args>
class Delegate {
public:
    Delegate() = default;

    // Bind<&Hud::Flash>(hud): calls hud->Flash(args...).
    template <auto Member, typename T>
    static Delegate Bind(T* target) {
        Delegate d;
        d.target_ = const_cast<void*>(static_cast<const void*>(target));
        d.thunk_ = &MemberThunk<Member, T>;
        return d;
    }

    // Bind<&FreeFunction>(): calls FreeFunction(args...).
    template <auto Function>
    static Delegate Bind() {
        Delegate d;
        d.thunk_ = &FreeThunk<Function>;
        return d;
    }

    // A closure. Equal only to copies of this very delegate, so keep the copy
    // around if it must be removed later.
    static Delegate Closure(std::function<void(Args...)> fn) {
        Delegate d;
        d.closure_ = std::make_shared<std::function<void(Args...)>>(std::move(fn));
        d.target_ = d.closure_.get();
        d.thunk_ = &ClosureThunk;
        return d;
    }

    void operator()(Args... args) const {
        if (thunk_) thunk_(target_, std::forward<Args>(args)...);
    }
    explicit operator bool() const { return thunk_ != nullptr; }
    const void* target() const { return target_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.thunk_ == b.thunk_ && a.target_ == b.target_;
    }

private:
    using Thunk = void (*)(void*, Args...);

    template <auto Member, typename T>
    static void MemberThunk(void* target, Args... args) {
        (static_cast<T*>(target)->*Member)(std::forward<Args>(args)...);
    }
    template <auto Function>
    static void FreeThunk(void*, Args... args) {
        Function(std::forward<Args>(args)...);
    }
    static void ClosureThunk(void* target, Args... args) {
        (*static_cast<std::function<void(Args...)>*>(target))(std::forward<Args>(args)...);
    }

    void* target_ = nullptr;
    Thunk thunk_ = nullptr;
    std::shared_ptr<std::function<void(Args...)>> closure_;
};

}  // namespace platform
