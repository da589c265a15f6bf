// The stacks records wait on beside a long record: unwound when dropped
// waiting, and guarded below against overflow.
#include <QFile>
#include <QStringList>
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

// The protection ("rw-p", "---p", ...) of the mapping of this process that
// ends at `end`; empty when none does.
QString protectionOfMappingEndingAt(std::uintptr_t end)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const QList<QByteArray> range = fields.value(0).split('-');
        if (range.size() == 2 && range[1].toULongLong(nullptr, 16) == end)
            return QString::fromLatin1(fields.value(1));
    }
    return {};
}

// The start of the mapping of this process that holds `address`.
std::uintptr_t mappingStartOf(std::uintptr_t address)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> range = line.split(' ').value(0).split('-');
        if (range.size() == 2 && range[0].toULongLong(nullptr, 16) <= address &&
            address < range[1].toULongLong(nullptr, 16))
            return range[0].toULongLong(nullptr, 16);
    }
    return 0;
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
    const std::uintptr_t stackStart = mappingStartOf(frame);
    ASSERT_NE(stackStart, 0u);
    EXPECT_EQ(protectionOfMappingEndingAt(stackStart), QStringLiteral("---p"));
}
