/*
 * Checks the life of reference-counted objects by counting how many Tracked instances exist while
 * an autorelease pool drains and RefPtr handles are copied, moved and reset. Every test opens its
 * own pool first, since createAutoreleased hands new objects to it.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace {

struct Tracked : engine::Ref {
    // Shared by all tests here, so each test must let go of every object it makes or the next one
    // starts from a wrong count.
    static inline int alive = 0;
    Tracked() { ++alive; }
    ~Tracked() override { --alive; }
    // Hands back its argument, which lets a test choose whether creation succeeds.
    bool init(bool ok) { return ok; }
};

TEST(RefTest, AutoreleasedObjectLivesUntilDrainUnlessKept)
{
    engine::AutoreleasePool pool;
    Tracked* dropped = engine::createAutoreleased<Tracked>(true);
    Tracked* kept = engine::createAutoreleased<Tracked>(true);
    // Adds a second reference beside the pool's. The drain takes one from each object: dropped
    // falls to 0 and dies, kept goes from 2 to 1. After the drain dropped must not be used.
    engine::RefPtr<Tracked> holder = kept;
    EXPECT_EQ(Tracked::alive, 2);
    EXPECT_TRUE(pool.contains(dropped));
    pool.drain();
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    holder.reset();
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(RefTest, FailedInitGivesNullAndLeavesNothingBehind)
{
    engine::AutoreleasePool pool;
    EXPECT_EQ(engine::createAutoreleased<Tracked>(false), nullptr);
    EXPECT_EQ(Tracked::alive, 0);
    // The failed object is destroyed at once and is not left for a drain, so the pool is empty
    // already.
    EXPECT_EQ(pool.size(), 0u);
}

TEST(RefTest, RefPtrCopiesAndMovesKeepCountsBalanced)
{
    engine::AutoreleasePool pool;
    engine::RefPtr<Tracked> a = engine::createAutoreleased<Tracked>(true);
    // Takes away the pool's reference, so the counts below come from the handles alone: a is 1, b
    // makes it 2, and the move to c keeps it at 2 and empties b.
    pool.drain();
    {
        engine::RefPtr<Tracked> b = a;
        engine::RefPtr<Tracked> c = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_EQ(a->getReferenceCount(), 2u);
        c = a;  // self-equal assignment keeps the count
        EXPECT_EQ(a->getReferenceCount(), 2u);
    }
    EXPECT_EQ(a->getReferenceCount(), 1u);
}

} // namespace
