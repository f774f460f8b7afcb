#include "platform/engine/StartupHooks.h"

#include <algorithm>
#include <vector>

namespace {
struct Hook {
    int order;
    std::size_t sequence;
    std::string name;
    std::function<void()> fn;
    bool ran = false;
};
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}
}  // namespace

bool StartupHooks::Register(int order, std::string name, std::function<void()> fn) {
    auto& hooks = Hooks();
    hooks.push_back({order, hooks.size(), std::move(name), std::move(fn)});
    return true;
}

void StartupHooks::RunAll() {
    auto& hooks = Hooks();
    std::stable_sort(hooks.begin(), hooks.end(), [](const Hook& a, const Hook& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].ran) continue;
        hooks[i].ran = true;
        auto fn = hooks[i].fn;  // a hook may register more hooks
        fn();
    }
}

void StartupHooks::ResetForTests() {
    for (auto& h : Hooks()) h.ran = false;
}
