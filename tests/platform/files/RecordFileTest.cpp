/*
 * Tests RecordFile, which reads and writes fixed-length records numbered from 1, together with
 * RecordScan, which walks records in order, and RecordBuffer, which packs little-endian numbers
 * and Windows-1252 text into a record. Writing record count()+1 appends and writing an existing
 * number overwrites in place. Any other number, a record of the wrong length or a file that failed
 * to open makes the call return false with an errorString, and the file stays as it was. A
 * trailing partial record is not counted and is overwritten by the next append.
 */
#include "platform/files/RecordFile.h"
#include "platform/files/RecordBuffer.h"
#include "platform/files/RecordScan.h"

#include <QDir>
#include <QFileInfo>

#include "support/FileSizeLimit.h"
#include "support/TempDirTest.h"

using namespace platform;

namespace {

constexpr int Length = 581;

// Builds one whole record of Length bytes, all set to fill, so that each record's content can be
// told apart.
QByteArray record(char fill)
{
    return QByteArray(Length, fill);
}

class RecordFileTest : public TempDirTest
{
};

} // namespace

TEST_F(RecordFileTest, WritesAppendAndOverwriteInPlace)
{
    RecordFile file(Length);
    ASSERT_TRUE(file.open(QStringLiteral("ZRNDB.DAT"))) << file.errorString().toStdString();
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("ZRNDB.DAT")));
    // open creates the file when it is missing, and a new file has no records.
    EXPECT_EQ(file.count(), 0);
    ASSERT_TRUE(file.write(1, record('a')));
    ASSERT_TRUE(file.write(2, record('b')));
    ASSERT_TRUE(file.write(3, record('c')));
    // Record 2 already exists, so this write replaces it instead of appending a fourth record.
    ASSERT_TRUE(file.write(2, record('B')));
    EXPECT_EQ(file.count(), 3);

    // Visible to another reader straight away.
    EXPECT_EQ(readBytes(QStringLiteral("ZRNDB.DAT")), record('a') + record('B') + record('c'));

    QByteArray got;
    ASSERT_TRUE(file.read(2, got));
    EXPECT_EQ(got, record('B'));
    ASSERT_TRUE(file.read(3, got));
    EXPECT_EQ(got, record('c'));
}

TEST_F(RecordFileTest, PartialLastRecordIsNotCountedAndIsReplacedByAppend)
{
    // The 100 extra bytes are a partial third record.
    writeBytes(QStringLiteral("ZRNDB.DAT"), record('a') + record('b') + QByteArray(100, 'x'));
    RecordFile file(Length);
    ASSERT_TRUE(file.open(QStringLiteral("ZRNDB.DAT")));
    EXPECT_EQ(file.count(), 2);

    QByteArray got;
    // The partial record cannot be read as record 3.
    EXPECT_FALSE(file.read(3, got));

    // The append starts at 2 * Length, over the stray bytes, so the file ends at exactly three
    // records.
    ASSERT_TRUE(file.write(3, record('c')));
    EXPECT_EQ(file.count(), 3);
    EXPECT_EQ(readBytes(QStringLiteral("ZRNDB.DAT")), record('a') + record('b') + record('c'));
}

TEST_F(RecordFileTest, OutOfRangeOrWrongLengthIsRefusedAndChangesNothing)
{
    const QByteArray original = record('a') + record('b');
    writeBytes(QStringLiteral("ZRNDB.DAT"), original);
    RecordFile file(Length);
    ASSERT_TRUE(file.open(QStringLiteral("ZRNDB.DAT")));

    // The numbers are 0 and -1 below the range, 3 just past the end, 4 skipping a record, and 2^40
    // far beyond the file.
    for (const qint64 n : {qint64(0), qint64(-1), qint64(3), qint64(4), qint64(1) << 40}) {
        SCOPED_TRACE(n);
        QByteArray got("untouched");
        EXPECT_FALSE(file.read(n, got));
        EXPECT_FALSE(file.errorString().isEmpty());
        EXPECT_EQ(got, QByteArray("untouched"));
        // Writing record 3 is a valid append here, so only the read of record 3 is expected to
        // fail.
        if (n != 3) {
            EXPECT_FALSE(file.write(n, record('z')));
            EXPECT_FALSE(file.errorString().isEmpty());
        }
    }
    // Every wrong size is refused, both at an existing number and at the append number.
    for (const int size : {0, Length - 1, Length + 1}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(file.write(1, QByteArray(size, 'z')));
        EXPECT_FALSE(file.write(3, QByteArray(size, 'z')));
        EXPECT_FALSE(file.errorString().isEmpty());
    }
    EXPECT_EQ(file.count(), 2);
    EXPECT_EQ(readBytes(QStringLiteral("ZRNDB.DAT")), original);
}

TEST_F(RecordFileTest, OpensExistingFileSpeltInAnotherCase)
{
    writeBytes(QStringLiteral("ZRNDB.DAT"), record('a'));
    RecordFile file(Length);
    ASSERT_TRUE(file.open(QStringLiteral("zrndb.dat")));
    EXPECT_EQ(file.count(), 1);
    ASSERT_TRUE(file.write(2, record('b')));
    file.close();
    // The file given in lower case opened the existing file, so no second file appears.
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{QStringLiteral("ZRNDB.DAT")});
    EXPECT_EQ(readBytes(QStringLiteral("ZRNDB.DAT")).size(), 2 * Length);
}

TEST_F(RecordFileTest, ShortWriteIsReportedAndLeavesNoPieceBehind)
{
    RecordFile file(Length);
    ASSERT_TRUE(file.open(QStringLiteral("ZRNDB.DAT")));
    ASSERT_TRUE(file.write(1, record('a')));
    {
        // The limit lets the file grow to 681 bytes, so the second record would be cut after 100
        // bytes. The test expects the call to report it and the file to be left holding one whole
        // record.
        FileSizeLimit limit(Length + 100);
        ASSERT_TRUE(limit.isSet());
        EXPECT_FALSE(file.write(2, record('b')));
        EXPECT_FALSE(file.errorString().isEmpty());
    }
    EXPECT_EQ(file.count(), 1);
    EXPECT_EQ(readBytes(QStringLiteral("ZRNDB.DAT")), record('a'));
}

TEST_F(RecordFileTest, UnusableFileOrClosedFileIsReported)
{
    // A folder with the file's name makes open fail.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ZRNDB.DAT")));
    RecordFile file(Length);
    EXPECT_FALSE(file.open(QStringLiteral("zrndb.dat")));
    EXPECT_FALSE(file.errorString().isEmpty());
    EXPECT_FALSE(file.isOpen());

    QByteArray got;
    EXPECT_FALSE(file.read(1, got));
    EXPECT_FALSE(file.write(1, record('a')));
    EXPECT_FALSE(file.errorString().isEmpty());
    EXPECT_EQ(file.count(), 0);
}

TEST_F(RecordFileTest, ScanVisitsEveryRecordInOrderAcrossBlocks)
{
    // More records than two blocks hold, each marked with its own number.
    constexpr int Small = 6;
    // Two full blocks plus 7 records, so the last block is only partly filled.
    constexpr int Records = int(RecordScan::BlockRecords) * 2 + 7;
    QByteArray bytes;
    // Each record is its own number padded with zeros to 6 digits; record 12 is "000012".
    for (int n = 1; n <= Records; ++n)
        bytes += QByteArray::number(n).rightJustified(Small, '0');
    writeBytes(QStringLiteral("SCAN.DAT"), bytes);
    RecordFile file(Small);
    ASSERT_TRUE(file.open(QStringLiteral("SCAN.DAT")));

    // The scan is tried with no records, one record, exactly one block and every record.
    for (const int last : {0, 1, int(RecordScan::BlockRecords), Records}) {
        RecordScan scan(file, last);
        int seen = 0;
        while (scan.next()) {
            ++seen;
            // number() counts from 1 and matches how many times next() has returned true.
            ASSERT_EQ(scan.number(), seen);
            ASSERT_EQ(QByteArray(scan.record(), Small), bytes.mid((seen - 1) * Small, Small));
        }
        EXPECT_EQ(seen, last);
        EXPECT_FALSE(scan.failed());
    }
}

TEST_F(RecordFileTest, ScanPastTheEndStopsAtTheFirstMissingRecord)
{
    writeBytes(QStringLiteral("ZRNDB.DAT"), record('a') + record('b') + record('c'));
    RecordFile file(Length);
    ASSERT_TRUE(file.open(QStringLiteral("ZRNDB.DAT")));
    // The file shrank after its count was taken.
    RecordScan scan(file, 5);
    QByteArray seen;
    while (scan.next())
        seen += scan.record()[0];
    EXPECT_EQ(seen, "abc");
    EXPECT_TRUE(scan.failed());
    EXPECT_EQ(scan.number(), 4);
    EXPECT_TRUE(scan.errorString().contains(QStringLiteral("record 4")))
        << scan.errorString().toStdString();
}

TEST(RecordBufferTest, NumbersAreLittleEndian)
{
    RecordBuffer buffer(16);
    // -2 is stored as FE FF, 0x01020304 as 04 03 02 01, and 1.0 as its IEEE bits with the low byte
    // first, which puts F0 3F at offsets 12 and 13. Bytes 14 and 15 are never written and stay
    // zero.
    buffer.setInt16(0, -2);
    buffer.setInt32(2, 0x01020304);
    buffer.setFloat64(6, 1.0);
    EXPECT_EQ(buffer.bytes(), QByteArray("\xFE\xFF\x04\x03\x02\x01"
                                         "\x00\x00\x00\x00\x00\x00\xF0\x3F\x00\x00",
                                         16));

    const RecordBuffer read(QByteArray("\x39\x30\xFF\xFF\xFF\xFF"
                                       "\x00\x00\x00\x00\x00\x00\x12\x40",
                                       14));
    // The same order read back: 39 30 is 0x3039 = 12345, four FF bytes are -1, and the eight bytes
    // are the double 4.5.
    EXPECT_EQ(read.int16(0), 12345);
    EXPECT_EQ(read.int32(2), -1);
    EXPECT_EQ(read.float64(6), 4.5);
}

TEST(RecordBufferTest, TextIsCutOrPaddedInWindows1252)
{
    RecordBuffer buffer(12);
    // In Windows-1252, £ is A3 and € is 80. "£4 €" fills 4 of the 6 bytes, and the rest is padded
    // with blanks; "TOOLONG" is cut to the 4 bytes of its field.
    buffer.setText(0, 6, QStringLiteral("£4 €"));
    buffer.setText(6, 4, QStringLiteral("TOOLONG"));
    EXPECT_EQ(buffer.bytes().left(10), QByteArray("\xA3"
                                                  "4 \x80  TOOL"));
    EXPECT_EQ(buffer.text(0, 6), QStringLiteral("£4 €  "));
    // Never-written bytes read back as NULs, not as blanks.
    EXPECT_EQ(buffer.text(10, 2), QString(2, QChar(0)));
}

TEST(RecordBufferTest, FieldOutsideTheRecordIsCaught)
{
    RecordBuffer buffer(8);
#ifdef QT_NO_DEBUG
    // Release builds check the bounds as well: int32 at 6 would need bytes 6 to 9 of an 8-byte
    // record, and the text from 4 would need 10 bytes. These reads return zero or an empty string,
    // and the writes change nothing.
    EXPECT_EQ(buffer.int32(6), 0);
    EXPECT_EQ(buffer.float64(-1), 0.0);
    EXPECT_EQ(buffer.text(4, 10), QString());
    buffer.setText(4, 10, QStringLiteral("x"));
    buffer.setInt16(7, 1);
    EXPECT_EQ(buffer.bytes(), QByteArray(8, '\0'));
#else
    // Debug builds abort with "outside the record". The threadsafe death-test style runs each
    // dying call in a freshly started process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(buffer.int32(6), "outside the record");
    EXPECT_DEATH(buffer.setText(4, 10, QStringLiteral("x")), "outside the record");
#endif
}
