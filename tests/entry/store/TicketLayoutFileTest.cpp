/*
 * Tests the ticket layout file tfile.tm, a run of 442-byte TicketFileRecord layouts numbered 1 to
 * 10, where record 1 goes with the letter A. TicketFileRecord encode and decode are checked field
 * by field. ZRNDBm's LoadTicketFile and SaveTicketFile read and replace single records, refuse
 * numbers outside 1 to 10, and leave the file unchanged when they fail. EntryLayoutDefaults writes
 * the ten default layouts, and TicketLayoutFile::ensureWhole completes a short file. A forked
 * child killed while running saveDefaults shows that the file ends up either absent or whole.
 */
#include <QFile>
#include <QtEndian>
#include <chrono>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "entry/store/EntryLayoutDefaults.h"
#include "entry/store/TicketFileRecord.h"
#include "entry/store/TicketLayoutFile.h"
#include "entry/store/ZRNDBm.h"
#include "support/FileSizeLimit.h"
#include "support/TempDirTest.h"

using namespace platform;

namespace {

// Writes each value as two little-endian bytes, the form the record's integer fields take in the
// file.
QByteArray int16s(std::initializer_list<qint16> values)
{
    QByteArray out;
    for (qint16 v : values) {
        char le[2];
        qToLittleEndian(v, le);
        out.append(le, 2);
    }
    return out;
}

QByteArray repeated(const QByteArray& element, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += element;
    return out;
}

// A default layout record built byte by byte.
QByteArray defaultRecordBytes(const QByteArray& font, qint16 size, int shown, qint16 type)
{
    QByteArray out;
    // The field order gives these offsets: names 0–199, sizes 200–219, the four style flag blocks
    // 220–299, colours 300–399, show flags 400–419, offsets 420–439 and the type at 440–441.
    out += repeated(font.leftJustified(20, ' '), 10);
    out += repeated(int16s({size}), 10);
    out += QByteArray(80, '\0'); // bold, italic, underline, strikethrough
    out += repeated(QByteArray("0         "), 10);
    for (int i = 0; i < 10; ++i)
        out += int16s({qint16(i < shown ? -1 : 0)});
    out += QByteArray(20, '\0'); // offsets
    out += int16s({type});
    return out;
}

TicketFileRecord sampleLayout()
{
    // Every field gets a value that differs by index, so a field written at a wrong offset or
    // index shows up in the byte checks.
    TicketFileRecord r;
    for (int i = 0; i < 10; ++i) {
        r.FontName[i] = QStringLiteral("Font %1").arg(i);
        r.FontSize[i] = qint16(6 + i);
        r.FontBold[i] = i % 2 ? -1 : 0;
        r.FontItalic[i] = i % 3 ? 0 : -1;
        r.FontUnderline[i] = i == 4 ? -1 : 0;
        r.FontStrikethru[i] = i == 9 ? -1 : 0;
        // ForeColour holds numeric text: 255, 510, and so on up to 2550.
        r.ForeColour[i] = QString::number(255 * (i + 1));
        r.ShowField[i] = i < 7 ? -1 : 0;
        r.FieldOffset[i] = qint16(-60 * i);
    }
    r.TicketType = 5;
    return r;
}

class LayoutFile : public TempDirTest
{
protected:
    ZRNDBm store;
};

} // namespace

TEST(TicketFileRecord, EncodesEveryFieldAtItsOffset)
{
    TicketFileRecord r = sampleLayout();
    r.FontName[1] = QStringLiteral("A Font Name Longer Than Twenty");
    r.ForeColour[2] = QStringLiteral("16777215999");
    // The name is cut to 20 bytes and the colour text to 10, so "16777215999" becomes
    // "1677721599".
    const QByteArray b = r.encode();
    ASSERT_EQ(b.size(), 442);
    EXPECT_EQ(b.mid(0, 20), QByteArray("Font 0              "));
    EXPECT_EQ(b.mid(20, 20), QByteArray("A Font Name Longer T"));
    EXPECT_EQ(b.mid(180, 20), QByteArray("Font 9              "));
    // Traced offsets: FontSize[9] = 15 at 200+18; Bold[0..1] at 220 are 0 and -1; Italic[0..1] at
    // 240 are -1 and 0; Underline[4] at 260+8; Strikethru[9] at 280+18; ForeColour[9] at 300+90;
    // ShowField[6..9] at 412; FieldOffset[9] = -540 at 438.
    EXPECT_EQ(b.mid(200, 4), int16s({6, 7}));
    EXPECT_EQ(b.mid(218, 2), int16s({15}));
    EXPECT_EQ(b.mid(220, 4), int16s({0, -1}));
    EXPECT_EQ(b.mid(240, 4), int16s({-1, 0}));
    EXPECT_EQ(b.mid(268, 2), int16s({-1}));
    EXPECT_EQ(b.mid(298, 2), int16s({-1}));
    EXPECT_EQ(b.mid(300, 10), QByteArray("255       "));
    EXPECT_EQ(b.mid(320, 10), QByteArray("1677721599"));
    EXPECT_EQ(b.mid(390, 10), QByteArray("2550      "));
    EXPECT_EQ(b.mid(412, 8), int16s({-1, 0, 0, 0}));
    EXPECT_EQ(b.mid(420, 4), int16s({0, -60}));
    EXPECT_EQ(b.mid(438, 2), int16s({-540}));
    EXPECT_EQ(b.mid(440, 2), int16s({5}));

    const TicketFileRecord back = TicketFileRecord::decode(b);
    // decode keeps the name padded to 20 characters, and encoding the decoded record gives the
    // same bytes again.
    EXPECT_EQ(back.FontName[0], QStringLiteral("Font 0").leftJustified(20));
    EXPECT_EQ(back.encode(), b);
}

TEST_F(LayoutFile, MissingFileGetsTheEntryProgramDefaults)
{
    QString error;
    ASSERT_TRUE(EntryLayoutDefaults::write(store, &error)) << error.toStdString();
    const QByteArray file = readBytes("tfile.tm");
    // Ten records of 442 bytes each.
    ASSERT_EQ(file.size(), 4420);

    const QByteArray swingTag = defaultRecordBytes("Times New Roman", 8, 9, 0);
    const QByteArray miniAdhesive = defaultRecordBytes("Small Fonts", 6, 4, 1);
    // Records 1–5 get the swing tag defaults (type 0, nine fields shown) and records 6–10 the mini
    // adhesive ones (type 1, four fields shown).
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(file.mid((n - 1) * 442, 442), n <= 5 ? swingTag : miniAdhesive) << "record " << n;

    // The bytes as they are documented for record 1.
    EXPECT_EQ(file.mid(0, 20), QByteArray("Times New Roman     "));
    EXPECT_EQ(file.mid(300, 10), QByteArray("0         "));
    // Offset 400 is the show-flag block of record 1: nine fields of -1, then one 0.
    EXPECT_EQ(file.mid(400, 20), QByteArray::fromHex("ffffffffffffffffffffffffffffffffffff0000"));

    // After the write, TicketBuffer holds a mini adhesive layout, as record 10 does.
    EXPECT_EQ(store.TicketBuffer, TicketFileRecord::decode(miniAdhesive));
    EXPECT_EQ(store.TicketBuffer.FontName[0], QStringLiteral("Small Fonts").leftJustified(20));
}

TEST_F(LayoutFile, LoadReadsTheRecordOfTheLetter)
{
    ASSERT_TRUE(EntryLayoutDefaults::write(store));
    TicketFileRecord rec;
    // 'G' - 64 is 7, a mini adhesive record: type 1 with fields 0 to 3 shown.
    ASSERT_TRUE(store.LoadTicketFile('G' - 64, rec));
    EXPECT_EQ(rec.TicketType, 1);
    EXPECT_EQ(rec.ShowField[3], -1);
    EXPECT_EQ(rec.ShowField[4], 0);
    ASSERT_TRUE(store.LoadTicketFile('A' - 64, rec));
    EXPECT_EQ(rec, EntryLayoutDefaults::layout(1));
}

TEST_F(LayoutFile, SaveReplacesOneRecordOnly)
{
    ASSERT_TRUE(EntryLayoutDefaults::write(store));
    const QByteArray before = readBytes("tfile.tm");
    const TicketFileRecord edited = sampleLayout();
    // Record 4 takes bytes 1326 to 1767; the bytes before and after it are compared with the file
    // as it was before the save.
    ASSERT_TRUE(store.SaveTicketFile(4, edited));

    const QByteArray after = readBytes("tfile.tm");
    ASSERT_EQ(after.size(), 4420);
    EXPECT_EQ(after.left(3 * 442), before.left(3 * 442));
    EXPECT_EQ(after.mid(3 * 442, 442), edited.encode());
    EXPECT_EQ(after.mid(4 * 442), before.mid(4 * 442));
    TicketFileRecord loaded;
    ASSERT_TRUE(store.LoadTicketFile(4, loaded));
    EXPECT_EQ(loaded.encode(), edited.encode());
}

TEST_F(LayoutFile, LoadOutsideTheFileLeavesTheRecordUnchanged)
{
    // Five records only.
    for (qint16 n = 1; n <= 5; ++n)
        ASSERT_TRUE(store.SaveTicketFile(n, EntryLayoutDefaults::layout(n)));
    const TicketFileRecord sentinel = sampleLayout();
    // 0 and -1 come before the first record, 6 and 10 lie past the five stored records, and 11 and
    // 75 are beyond record 10. Each load fails, sets an error and leaves rec as it was.
    for (qint16 recNo : {0, -1, 6, 10, 11, 75}) {
        TicketFileRecord rec = sentinel;
        EXPECT_FALSE(store.LoadTicketFile(recNo, rec)) << "record " << recNo;
        EXPECT_EQ(rec, sentinel) << "record " << recNo;
        EXPECT_FALSE(store.lastError().isEmpty());
    }
    // No failed load changed the file's 2210 bytes.
    EXPECT_EQ(readBytes("tfile.tm").size(), 5 * 442);
}

TEST_F(LayoutFile, LoadOfMissingFileDoesNotCreateIt)
{
    TicketFileRecord rec = sampleLayout();
    EXPECT_FALSE(store.LoadTicketFile(1, rec));
    EXPECT_EQ(rec, sampleLayout());
    EXPECT_FALSE(QFile::exists(path("tfile.tm")));
}

TEST_F(LayoutFile, RecordNumberOutsideTheLettersIsRefused)
{
    // A refused save into a missing file leaves no file behind.
    EXPECT_FALSE(store.SaveTicketFile(11, sampleLayout()));
    EXPECT_FALSE(QFile::exists(path("tfile.tm")));

    for (qint16 n = 1; n <= 2; ++n)
        ASSERT_TRUE(store.SaveTicketFile(n, EntryLayoutDefaults::layout(n)));
    const QByteArray before = readBytes("tfile.tm");
    // 32767 is the largest record number a qint16 can hold.
    for (qint16 recNo : {0, -3, 11, 32767}) {
        EXPECT_FALSE(store.SaveTicketFile(recNo, sampleLayout())) << "record " << recNo;
        EXPECT_FALSE(store.lastError().isEmpty());
    }
    EXPECT_EQ(readBytes("tfile.tm"), before);
}

TEST_F(LayoutFile, SaveBeyondAShortFileLeavesNeverWrittenLayoutsBetween)
{
    const QByteArray edited = sampleLayout().encode();
    // A layout that was never written is 442 zero bytes.
    const QByteArray neverWritten(442, '\0');

    // Into a missing file: records 1 and 2 are never-written layouts.
    ASSERT_TRUE(store.SaveTicketFile(3, sampleLayout())) << store.lastError().toStdString();
    EXPECT_EQ(readBytes("tfile.tm"), neverWritten + neverWritten + edited);
    TicketFileRecord rec = sampleLayout();
    ASSERT_TRUE(store.LoadTicketFile(1, rec));
    EXPECT_EQ(rec, TicketFileRecord::decode(neverWritten));
    // Zero bytes decode to an empty font name and hidden fields.
    EXPECT_TRUE(rec.FontName[0].isEmpty());
    EXPECT_EQ(rec.ShowField[0], 0);

    // After the last record of a short file, whose partial tail is replaced.
    QByteArray five;
    for (qint16 n = 1; n <= 5; ++n)
        five += EntryLayoutDefaults::layout(n).encode();
    // Five whole records are followed by 100 stray bytes. Saving record 8 drops the stray bytes,
    // zero-fills records 6 and 7 and writes record 8, 3536 bytes in all.
    writeBytes("tfile.tm", five + QByteArray(100, 'x'));
    ASSERT_TRUE(store.SaveTicketFile(8, sampleLayout())) << store.lastError().toStdString();
    EXPECT_EQ(readBytes("tfile.tm"), five + neverWritten + neverWritten + edited);
}

TEST_F(LayoutFile, FailedSaveLeavesTheFileAsItWas)
{
    {
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.isSet());
        // Under a FileSizeLimit of 100 bytes, less than one 442-byte record, the save fails and no
        // file is left behind.
        EXPECT_FALSE(store.SaveTicketFile(1, sampleLayout()));
        EXPECT_FALSE(store.lastError().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(path("tfile.tm")));

    for (qint16 n = 1; n <= 2; ++n)
        ASSERT_TRUE(store.SaveTicketFile(n, EntryLayoutDefaults::layout(n)));
    const QByteArray before = readBytes("tfile.tm");
    {
        // Room for one more record: the gap fits, the record itself does not.
        FileSizeLimit limit(3 * 442 + 100);
        ASSERT_TRUE(limit.isSet());
        // Record 5 needs the file to reach 2210 bytes, beyond the 1426-byte limit; the two records
        // already there (884 bytes) must survive the failed save.
        EXPECT_FALSE(store.SaveTicketFile(5, sampleLayout()));
        EXPECT_FALSE(store.lastError().isEmpty());
    }
    EXPECT_EQ(readBytes("tfile.tm"), before);
}

TEST_F(LayoutFile, DefaultsThatCannotAllBeWrittenLeaveNoFile)
{
    QString error;
    {
        FileSizeLimit limit(3 * 442 + 100);
        ASSERT_TRUE(limit.isSet());
        // The ten defaults need 4420 bytes, more than the 1426-byte limit allows.
        EXPECT_FALSE(EntryLayoutDefaults::write(store, &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path("tfile.tm")));
    // The layout in use is still a whole default layout.
    EXPECT_EQ(store.TicketBuffer, EntryLayoutDefaults::layout(10));

    // An existing file is never removed, whatever happens to the write.
    const QByteArray existing = EntryLayoutDefaults::layout(1).encode();
    writeBytes("tfile.tm", existing);
    {
        FileSizeLimit limit(3 * 442 + 100);
        ASSERT_TRUE(limit.isSet());
        EXPECT_FALSE(EntryLayoutDefaults::write(store));
    }
    EXPECT_TRUE(QFile::exists(path("tfile.tm")));
}

TEST_F(LayoutFile, PlainFileClassUsesTheNameGiven)
{
    QString error;
    // TicketLayoutFile works on whatever file name it is given; load with "OTHER.TM" finds
    // "other.tm", and record 2 of a one-record file is refused with an error.
    ASSERT_TRUE(TicketLayoutFile::save("other.tm", 1, sampleLayout(), &error))
        << error.toStdString();
    EXPECT_EQ(readBytes("other.tm").size(), 442);
    TicketFileRecord rec;
    ASSERT_TRUE(TicketLayoutFile::load("OTHER.TM", 1, rec, &error)) << error.toStdString();
    EXPECT_EQ(rec.encode(), sampleLayout().encode());
    EXPECT_FALSE(TicketLayoutFile::load("other.tm", 2, rec, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(LayoutFile, StartCompletesAShortFileKeepingItsWholeLayouts)
{
    QByteArray defaults;
    for (qint16 recNo = 1; recNo <= 10; ++recNo)
        defaults += EntryLayoutDefaults::layout(recNo).encode();
    const QByteArray own = repeated(sampleLayout().encode(), 11);
    using Check = TicketLayoutFile::Check;
    const struct
    {
        int bytes; // -1: no file
        Check check;
        int kept;
    } cases[] = {{-1, Check::Created, 0},
                 {0, Check::Completed, 0},
                 {300, Check::Completed, 0},
                 {3 * 442, Check::Completed, 3},
                 {3 * 442 + 200, Check::Completed, 3},
                 {9 * 442, Check::Completed, 9},
                 {4420, Check::Whole, 10},
                 {4427, Check::Whole, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        QFile::remove(path("tfile.tm"));
        if (c.bytes >= 0)
            writeBytes("tfile.tm", own.left(c.bytes));
        int kept = 0;
        EXPECT_EQ(TicketLayoutFile::ensureWhole("tfile.tm", &EntryLayoutDefaults::layout, &kept),
                  c.check);
        // For a Whole file the expected bytes are the file as written; otherwise they are the kept
        // records followed by the defaults from the first record that was not kept.
        const QByteArray expected = c.check == Check::Whole
                                        ? own.left(c.bytes)
                                        : own.left(c.kept * 442) + defaults.mid(c.kept * 442);
        EXPECT_EQ(readBytes("tfile.tm"), expected);
        // kept is reported only when the check is Completed, and is 0 otherwise.
        EXPECT_EQ(kept, c.check == Check::Completed ? c.kept : 0);
    }
}

// A process writing the defaults into a missing file (as either program does
// at its first start) is killed at a random moment of the write: the file is
// then either absent or whole, never short.
TEST_F(LayoutFile, KilledWhileWritingTheDefaultsLeavesNoFileOrAWholeOne)
{
    QByteArray whole;
    for (qint16 recNo = 1; recNo <= 10; ++recNo)
        whole += EntryLayoutDefaults::layout(recNo).encode();
    // A fixed seed makes the kill delays repeat from run to run.
    std::mt19937 random(16);
    int absent = 0;
    for (int n = 0; n < 200; ++n) {
        QFile::remove(path("tfile.tm"));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            // The child sends its byte on the pipe just before it starts writing, so the parent's
            // delay is measured from the start of the write.
            if (::write(ready[1], "w", 1) == 1)
                TicketLayoutFile::saveDefaults(QStringLiteral("tfile.tm"),
                                               &EntryLayoutDefaults::layout);
            // The child never returns into the test framework; it only waits until it is killed.
            for (;;)
                ::pause();
        }
        ASSERT_GT(child, 0);
        ::close(ready[1]);
        pollfd started{ready[0], POLLIN, 0};
        // The parent waits up to 10 seconds for the child's byte.
        const bool writing = ::poll(&started, 1, 10000) == 1;
        ::close(ready[0]);
        // A write takes a few milliseconds on an idle disk.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 12000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // This is checked only after the child has been killed and reaped, so a failing assertion
        // never leaves the child running.
        ASSERT_TRUE(writing) << "kill " << n;
        // An absent file is an allowed outcome; any file that is present must equal the ten
        // defaults byte for byte.
        if (!QFile::exists(path("tfile.tm"))) {
            ++absent;
            continue;
        }
        ASSERT_EQ(readBytes("tfile.tm"), whole) << "kill " << n;
    }
    // How often a kill left no file; the verdict above holds either way.
    RecordProperty("absent", absent);
}
