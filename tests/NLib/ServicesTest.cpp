/*
 * Checks the slots through which code finds a service by its interface, and the record of unbuilt
 * functions that were reached. A slot holds a pointer to its owner; while it is empty, MainService
 * answers with the interface's null object, so callers need no null check. Slots and record
 * outlive a single test, so the tests clear what they set.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "NLib/NotBuilt.h"
#include "NLib/Services.h"

namespace {

class cltTestQueries {
public:
    virtual ~cltTestQueries() = default;
    virtual int Answer() = 0;
    static cltTestQueries& Null();
};
class cltNullTestQueries final : public cltTestQueries {
public:
    int Answer() override { return 0; }
};
// The object is made on the first call and is the same one each time, which lets a test compare
// its address with what MainService returns.
cltTestQueries& cltTestQueries::Null() {
    static cltNullTestQueries null;
    return null;
}
class cltTestOwner : public cltTestQueries {
public:
    explicit cltTestOwner(int value) : m_value(value) {}
    int Answer() override { return m_value; }

private:
    int m_value;
};

// Has no ServiceInterface alias, so ServiceInterfaceOf gives void for it.
struct cltNamesNone {};
struct cltNamesOne {
    using ServiceInterface = cltTestQueries;
};

}  // namespace

TEST(ServicesTest, TheNullObjectAnswersUntilAnOwnerIsSetAndAfterItIsCleared) {
    EXPECT_EQ(InstalledService<cltTestQueries>(), nullptr);
    EXPECT_EQ(&MainService<cltTestQueries>(), &cltTestQueries::Null());
    cltTestOwner first(1), second(2);
    SetService<cltTestQueries>(&first);
    EXPECT_EQ(MainService<cltTestQueries>().Answer(), 1);
    SetService<cltTestQueries>(&second);
    // Clearing takes the owner's pointer and does nothing unless that owner is in the slot, so an
    // old owner going away late cannot remove its successor.
    ClearService<cltTestQueries>(&first);  // no longer its slot: the later owner stays
    EXPECT_EQ(MainService<cltTestQueries>().Answer(), 2);
    ClearService<cltTestQueries>(&second);
    EXPECT_EQ(InstalledService<cltTestQueries>(), nullptr);
    EXPECT_EQ(MainService<cltTestQueries>().Answer(), 0);
}

TEST(ServicesTest, AManagerNamesItsInterfaceAndFillsTheSlotOnlyWhenItImplementsIt) {
    static_assert(std::is_void_v<ServiceInterfaceOf<cltNamesNone>>);
    static_assert(std::is_same_v<ServiceInterfaceOf<cltNamesOne>, cltTestQueries>);
    // Names the interface without deriving from it, so installing it must leave the slot empty.
    // cltOwner below does both.
    struct cltStandIn : cltNamesOne {};
    struct cltOwner : cltNamesOne, cltTestOwner {
        cltOwner() : cltTestOwner(7) {}
    };
    cltStandIn standIn;
    InstallManagerService<cltNamesOne>(&standIn);
    EXPECT_EQ(InstalledService<cltTestQueries>(), nullptr);
    cltOwner owner;
    InstallManagerService<cltNamesOne>(&owner);
    EXPECT_EQ(MainService<cltTestQueries>().Answer(), 7);
    ReleaseManagerService<cltNamesOne>(&owner);
    EXPECT_EQ(InstalledService<cltTestQueries>(), nullptr);
}

TEST(NotBuiltTest, KeepsEachNameReachedOnceFromAnyThreadUntilCleared) {
    ClearNotBuiltReached();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            // Each thread notes both names 50 times, 400 calls in all, and the set must still hold
            // two entries.
            for (int i = 0; i < 100; ++i) NotBuilt(i % 2 ? "cltA::One" : "cltB::Two");
        });
    for (std::thread& t : threads) t.join();
    // A null name is ignored: the set below is unchanged by it.
    NotBuilt(nullptr);
    EXPECT_EQ(NotBuiltReached(), (std::set<std::string>{"cltA::One", "cltB::Two"}));
    ClearNotBuiltReached();
    EXPECT_TRUE(NotBuiltReached().empty());
}

// Noted by name or by its own call site (as a stub on a hot path notes it) alike.
TEST(NotBuiltTest, ANameReachedAgainAfterAClearIsKeptAgainOnEveryThread) {
    NotBuiltSite oneSite, twoSite;
    for (const bool bySite : {false, true}) {
        SCOPED_TRACE(bySite ? "by its site" : "by name");
        auto one = [&] {
            auto note = [] { NotBuilt("cltA::One"); };
            // The site gets the noting call as a function to run, so both passes test the same
            // call, with and without a site in front of it.
            bySite ? oneSite.Note(note) : note();
        };
        auto two = [&] {
            auto note = [] { NotBuilt("cltB::Two"); };
            bySite ? twoSite.Note(note) : note();
        };
        ClearNotBuiltReached();
        one();
        one();  // known to this thread now
        ClearNotBuiltReached();
        // The name must be recorded again although this thread has noted it before; a memory of
        // known names that outlived the clear would leave the set empty.
        one();
        EXPECT_EQ(NotBuiltReached(), (std::set<std::string>{"cltA::One"}));
        // a thread that knew the name before a clear made on another thread
        std::atomic<int> step{0};
        // step fixes the order: 1 means the other thread has noted its name once, 2 that this
        // thread has cleared the record. Without the waits the clear could come before the first
        // note or after the second, and the test would prove nothing.
        std::thread other([&] {
            two();
            step = 1;
            while (step != 2) std::this_thread::yield();
            two();
        });
        while (step != 1) std::this_thread::yield();
        ClearNotBuiltReached();
        step = 2;
        other.join();
        EXPECT_EQ(NotBuiltReached(), (std::set<std::string>{"cltB::Two"}));
        ClearNotBuiltReached();
    }
}
