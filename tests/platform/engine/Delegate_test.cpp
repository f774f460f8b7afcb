#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Object.h"

using namespace platform;

namespace {
std::vector<std::string> log;
struct Listener {
    std::string id;
    void Hit() { log.push_back(id); }
    void Other() { log.push_back(id + "!"); }
};
void Free() { log.push_back("free"); }
}  // namespace

TEST(Delegate, EqualWhenSameFunctionOnSameTarget) {
    Listener a{"a"}, b{"b"};
    using D = Delegate<>;
    EXPECT_EQ((D::Bind<&Listener::Hit>(&a)), (D::Bind<&Listener::Hit>(&a)));
    EXPECT_FALSE((D::Bind<&Listener::Hit>(&a)) == (D::Bind<&Listener::Hit>(&b)));
    EXPECT_FALSE((D::Bind<&Listener::Hit>(&a)) == (D::Bind<&Listener::Other>(&a)));
    EXPECT_EQ(D::Bind<&Free>(), D::Bind<&Free>());
    auto c = D::Closure([] {});
    EXPECT_EQ(c, c);
    EXPECT_FALSE(c == D::Closure([] {}));
}

TEST(CallbackList, RemoveDeletesTheLastEqualEntryAndRaiseUsesASnapshot) {
    log.clear();
    Listener a{"a"}, b{"b"};
    CallbackList<> list;
    list.Raise();  // empty: nothing
    list.Add(Delegate<>::Bind<&Listener::Hit>(&a));
    list.Add(Delegate<>::Bind<&Listener::Hit>(&b));
    list.Add(Delegate<>::Bind<&Listener::Hit>(&a));
    EXPECT_TRUE(list.Remove(Delegate<>::Bind<&Listener::Hit>(&a)));  // a fresh, equal one
    list.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // A callback that removes another during the raise: the raise still calls it.
    log.clear();
    struct Remover {
        CallbackList<>* list;
        Listener* victim;
        void Go() { list->Remove(Delegate<>::Bind<&Listener::Hit>(victim)); }
    } remover{&list, &b};
    CallbackList<> l2;
    l2.Add(Delegate<>::Bind<&Remover::Go>(&remover));
    remover.list = &l2;
    l2.Add(Delegate<>::Bind<&Listener::Hit>(&b));
    l2.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    log.clear();
    l2.Raise();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(l2.Remove(Delegate<>::Bind<&Listener::Hit>(&b)));
}
