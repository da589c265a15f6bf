// The stacks records wait on beside a long record: unwound when dropped
// waiting, and guarded below against overflow.
#include <QFile>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

#include "control/core/RecordFiber.h"

namespace {

// Counts its own construction and destruction.
struct Tally
{
    int& alive;
    explicit Tally(int& count) : alive(count) { ++alive; }
    ~Tally() { --alive; }
};

// The mappings of this process, from /proc/self/maps: start, end and
// protection ("rw-p", "---p", ...).
struct Mapping
{
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    QString protection;
};

QList<Mapping> mappings()
{
    QList<Mapping> found;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const QList<QByteArray> range = fields.value(0).split('-');
        if (range.size() == 2)
            found.append({range[0].toULongLong(nullptr, 16), range[1].toULongLong(nullptr, 16),
                          QString::fromLatin1(fields.value(1))});
    }
    return found;
}

} // namespace

TEST(RecordFiber, AFiberDroppedWhileItWaitsIsUnwoundAndGoesNoFurther)
{
    struct Case
    {
        const char* name;
        int resumes;       // before the fiber is dropped
        bool finished;     // then
        bool pastLastWait; // the body ran past its last wait
    };
    // The body waits twice.
    const Case cases[] = {
        {"never resumed", 0, false, false},
        {"waiting at its first wait", 1, false, false},
        {"waiting at its second wait", 2, false, false},
        {"finished", 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int alive = 0;
        bool past = false;
        {
            RecordFiber fiber([&] {
                const Tally kept(alive);
                RecordFiber::waitInCurrent();
                RecordFiber::waitInCurrent();
                past = true;
            });
            for (int k = 0; k < c.resumes; ++k)
                fiber.resume();
            EXPECT_EQ(fiber.finished(), c.finished);
            EXPECT_EQ(alive, c.resumes > 0 && !c.finished ? 1 : 0);
        }
        // What stood on its stack is destroyed; nothing after the wait ran.
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(past, c.pastLastWait);
    }
    EXPECT_FALSE(RecordFiber::waitInCurrent());
}

TEST(RecordFiber, BelowEachStackLiesAPageNothingMayTouch)
{
    std::uintptr_t frame = 0;
    RecordFiber fiber([&frame] {
        frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    });
    fiber.resume();
    ASSERT_TRUE(fiber.finished());
    // The stack's mapping, and the one right below it.
    const QList<Mapping> all = mappings();
    const auto stack = std::find_if(all.begin(), all.end(), [frame](const Mapping& m) {
        return m.start <= frame && frame < m.end;
    });
    ASSERT_NE(stack, all.end());
    const auto below = std::find_if(all.begin(), all.end(), [stack](const Mapping& m) {
        return m.end == stack->start;
    });
    ASSERT_NE(below, all.end());
    EXPECT_EQ(below->protection, QStringLiteral("---p"));
}
