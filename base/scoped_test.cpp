#include "base/scoped.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr int kFailsToClose = 99;

std::vector<int>& Closed() {
    static std::vector<int> closed;
    return closed;
}

// Like a file handle: the empty value is not zero, and zero is a handle like any other.
struct RecordingTraits {
    using Handle = int;
    static Handle Empty() { return -1; }
    static bool Close(Handle handle) {
        Closed().push_back(handle);
        return handle != kFailsToClose;
    }
};
using Owner = base::Scoped<RecordingTraits>;

TEST(Scoped, GivesEveryHandleBackExactlyOnce) {
    const struct {
        const char* name;
        std::function<void()> run;
        std::vector<int> closed;  // in order
    } cases[] = {
        {"end of scope", [] { Owner a(1); }, {1}},
        {"empty owners", [] { Owner a, b(-1); }, {}},
        {"zero is a handle", [] { Owner a(0); }, {0}},
        {"moved into a new owner",
         [] {
             Owner a(1);
             Owner b(std::move(a));
         },
         {1}},
        {"moved over an owner that holds one",
         [] {
             Owner a(1), b(2);
             b = std::move(a);
         },
         {2, 1}},
        {"moved onto itself",
         [] {
             Owner a(1);
             Owner& same = a;
             a = std::move(same);
         },
         {1}},
        {"reset",
         [] {
             Owner a(1);
             a.reset(2);
         },
         {1, 2}},
        {"released", [] { EXPECT_EQ(Owner(1).release(), 1); }, {}},
        {"closed early",
         [] {
             Owner a(1);
             EXPECT_TRUE(a.Close());
             EXPECT_FALSE(a);
             EXPECT_TRUE(a.Close()) << "nothing left to close";
         },
         {1}},
        {"a close that fails is reported",
         [] {
             Owner a(kFailsToClose);
             EXPECT_FALSE(a.Close());
         },
         {kFailsToClose}},
        {"kept in a growing vector",
         [] {
             std::vector<Owner> owners;
             for (int h = 1; h <= 3; ++h)
                 owners.emplace_back(h);
         },
         {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Closed().clear();
        c.run();
        EXPECT_EQ(Closed(), c.closed);
    }
}

}  // namespace
