// A multicast list of delegates with the game's rules: Add appends (duplicates
// allowed), Remove deletes the last equal entry, Raise calls the entries in the
// order added over the list as it was when the raise began, and does nothing
// on an empty list.
//
// The entries are shared copy-on-write: a raise holds the current list, and an
// Add or Remove during it works on a fresh copy. Raising allocates nothing.
#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/Delegate.h"

namespace platform {

template <typename... Args>
class CallbackList {
public:
    using Callback = Delegate<Args...>;

    void Add(const Callback& cb) { Writable().push_back(cb); }

    // Returns false when no equal entry was found.
    bool Remove(const Callback& cb) {
        if (!entries_) return false;
        auto it = std::find(entries_->rbegin(), entries_->rend(), cb);
        if (it == entries_->rend()) return false;
        const auto index = std::distance(entries_->begin(), std::next(it).base());
        auto& list = Writable();
        list.erase(list.begin() + index);
        return true;
    }

    void Raise(Args... args) const {
        if (!entries_ || entries_->empty()) return;
        const std::shared_ptr<const std::vector<Callback>> snapshot = entries_;
        for (const auto& cb : *snapshot) cb(args...);
    }

    bool Empty() const { return !entries_ || entries_->empty(); }
    std::size_t Count() const { return entries_ ? entries_->size() : 0; }
    bool Contains(const Callback& cb) const {
        return entries_ && std::find(entries_->begin(), entries_->end(), cb) != entries_->end();
    }
    void Clear() { entries_.reset(); }

private:
    std::vector<Callback>& Writable() {
        if (!entries_)
            entries_ = std::make_shared<std::vector<Callback>>();
        else if (entries_.use_count() > 1)
            entries_ = std::make_shared<std::vector<Callback>>(*entries_);
        return *entries_;
    }

    std::shared_ptr<std::vector<Callback>> entries_;
};

}  // namespace platform
