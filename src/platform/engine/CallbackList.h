// A multicast list of delegates with the game's rules: Add appends (duplicates
// allowed), Remove deletes the last equal entry, Raise calls the entries in the
// order added over a snapshot taken when the raise begins, and does nothing on
// an empty list.
#pragma once
#include <algorithm>
#include <vector>

#include "platform/engine/Delegate.h"

template <typename... Args>
class CallbackList {
public:
    using Callback = Delegate<Args...>;

    void Add(const Callback& cb) { entries_.push_back(cb); }

    // Returns false when no equal entry was found.
    bool Remove(const Callback& cb) {
        auto it = std::find(entries_.rbegin(), entries_.rend(), cb);
        if (it == entries_.rend()) return false;
        entries_.erase(std::next(it).base());
        return true;
    }

    void Raise(Args... args) const {
        if (entries_.empty()) return;
        const std::vector<Callback> snapshot = entries_;
        for (const auto& cb : snapshot) cb(args...);
    }

    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }
    bool Contains(const Callback& cb) const {
        return std::find(entries_.begin(), entries_.end(), cb) != entries_.end();
    }
    void Clear() { entries_.clear(); }

private:
    std::vector<Callback> entries_;
};
