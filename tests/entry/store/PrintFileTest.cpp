/*
 * Tests PrintFile, which keeps a list of ticket record numbers in the store's print file, one
 * quoted number per CRLF line, and PrintFileLine, which turns a ticket record into the columns
 * shown for one entry. encode, decode, save and load are checked separately. save writes the
 * entries as given, while load decodes the file, looks each number up in the open record file and
 * lists only records holding units. Entries naming a record past the end or marked deleted come
 * back as dropped, and load never rewrites the file.
 */
#include <gtest/gtest.h>

#include "entry/store/PrintFile.h"
#include "entry/store/PrintFileLine.h"
#include "entry/store/ZRNDBm.h"
#include "support/TempDirTest.h"

using namespace platform;

namespace {

// Builds a record with a fixed supplier, description, colour, fit and scale; the supplier has
// blanks on both sides so the tests can show they are trimmed in the columns. orderQty fills
// OrderQty from index 0, and the other indices are not touched.
TicketRecord ticket(const QString& title1, const QString& title2, double price,
                    std::initializer_list<qint32> orderQty)
{
    TicketRecord rec;
    rec.Title1 = title1;
    rec.Title2 = title2;
    rec.Supplier = QStringLiteral("  NORTHWIND ");
    rec.Description = QStringLiteral("SHIRT");
    rec.ColourID = QStringLiteral("R");
    rec.Fit = QStringLiteral("L");
    rec.SizeScale = QStringLiteral("KIDS");
    rec.Price = price;
    int p = 0;
    for (qint32 q : orderQty)
        rec.OrderQty[size_t(p++)] = q;
    return rec;
}

class PrintFileTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        // Each test needs an open record file; if it cannot be opened, the test stops with the
        // store's error text.
        ASSERT_TRUE(store.OpenRecordFile()) << store.lastError().toStdString();
    }
    void TearDown() override
    {
        store.CloseRecordFile();
        TempDirTest::TearDown();
    }

    QStringList texts(const QList<PrintFileLine>& lines) const
    {
        QStringList list;
        for (const PrintFileLine& line : lines)
            list << line.text;
        return list;
    }

    ZRNDBm store;
};

} // namespace

TEST_F(PrintFileTest, EachEntryIsItsNumberInQuotesThenCrLf)
{
    EXPECT_EQ(PrintFile::encode({"12"}), QByteArray("\"12\"\r\n"));
    EXPECT_EQ(PrintFile::encode({"3", "7", "3"}), QByteArray("\"3\"\r\n\"7\"\r\n\"3\"\r\n"));
    // An empty list encodes to no bytes at all.
    EXPECT_EQ(PrintFile::encode({}), QByteArray());

    QString error;
    ASSERT_TRUE(PrintFile::save(store, {"12", "4"}, &error)) << error.toStdString();
    EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), QByteArray("\"12\"\r\n\"4\"\r\n"));
    // An empty list saves a file of zero bytes, which loads as no lines.
    ASSERT_TRUE(PrintFile::save(store, {}, &error));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("ZRPRT.DAT"))));
    EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")).size(), 0);
    QList<PrintFileLine> lines;
    EXPECT_TRUE(PrintFile::load(store, &lines, &error));
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(PrintFileTest, ItemsAreReadAsTheDataSetsQuotedTextFilesAre)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        QList<qint32> recNos;
    } cases[] = {
        {"plain", "\"3\"\r\n\"7\"\r\n\"3\"\r\n", {3, 7, 3}},
        {"leading blanks, no quotes", "  12\r\n5", {12, 5}},
        {"a comma ends an item", "\"8\",\"9\"\r\n", {8, 9}},
        {"digits then text", "\"14abc\"\r\n", {14}},
        {"names no record", "\"0\"\r\n\"-4\"\r\n\"abc\"\r\n\"\"\r\n\"6\"\r\n", {6}},
        {"lone LF line ends", "\"1\"\n\"2\"\n", {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintFile::decode(c.bytes), c.recNos);
    }
}

TEST_F(PrintFileTest, LoadListsEveryEntryWithUnitsFromItsRecord)
{
    for (qint32 n = 1; n <= 7; ++n) {
        // Record 5 holds no units.
        const TicketRecord rec =
            ticket(QStringLiteral("R%1").arg(n), QStringLiteral("X"), 1.0, {n == 5 ? 0 : 1});
        // Records 1 to 7 are stored, so the record file ends at 7.
        ASSERT_TRUE(store.PutTicketRecord(rec, n));
    }
    // 99 lies past the end of the record file.
    const QByteArray file("\"3\"\r\n\"5\"\r\n\"7\"\r\n\"99\"\r\n\"3\"\r\n");
    writeBytes(QStringLiteral("ZRPRT.DAT"), file);

    QList<PrintFileLine> lines;
    QString error;
    ASSERT_TRUE(PrintFile::load(store, &lines, &error)) << error.toStdString();
    // The entries 3, 5, 7, 99, 3 list as 3, 7, 3: record 5 has no units, 99 is past the end, and
    // the repeated 3 is kept.
    EXPECT_EQ(texts(lines), (QStringList{"3", "7", "3"}));
    // The first column joins the two titles with " : ".
    EXPECT_EQ(lines.at(1).subItems.at(0), QStringLiteral("R7 : X"));
    // Loading leaves the file alone; only the next save drops record 5.
    EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), file);

    // A missing file is an empty list, and nothing to report.
    QFile::remove(path(QStringLiteral("ZRPRT.DAT")));
    // load is reused on a list that already holds three lines and leaves it empty, so it replaces
    // the list rather than adding to it.
    EXPECT_TRUE(PrintFile::load(store, &lines, &error));
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(PrintFileTest, LineColumnsComeFromTheRecord)
{
    const struct
    {
        const char* name;
        TicketRecord rec;
        PrintFileLine::PriceForm form;
        QStringList subItems;
    } cases[] = {
        {"units, price and total",
         ticket(QStringLiteral("SUMMER"), QStringLiteral("SALE"), 4.5, {1, 0, 2}),
         PrintFileLine::PriceForm::Money,
         {"SUMMER : SALE", "NORTHWIND", "SHIRT", "R", "L", "KIDS", "4.50", "13.50", "3"}},
        {"blank second title",
         ticket(QStringLiteral("  SUMMER  "), QStringLiteral("   "), 0.4, {2}),
         PrintFileLine::PriceForm::Money,
         {"SUMMER : ", "NORTHWIND", "SHIRT", "R", "L", "KIDS", "0.40", "0.80", "2"}},
        {"accepted ticket: general price form",
         ticket(QStringLiteral("A"), QStringLiteral("B"), 4.5, {2, 0, 3}),
         PrintFileLine::PriceForm::General,
         {"A : B", "NORTHWIND", "SHIRT", "R", "L", "KIDS", "4.5", "22.50", "5"}},
        {"large quantities do not overflow",
         ticket(QStringLiteral("A"), QStringLiteral("B"), 1.0, {2147483647, 2147483647}),
         PrintFileLine::PriceForm::General,
         {"A : B", "NORTHWIND", "SHIRT", "R", "L", "KIDS", "1", "4294967294.00", "4294967294"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Record number 12 becomes the line's text whatever the record holds.
        const PrintFileLine line = PrintFileLine::fromRecord(12, c.rec, c.form);
        EXPECT_EQ(line.text, QStringLiteral("12"));
        EXPECT_EQ(line.subItems, c.subItems);
    }
}

TEST_F(PrintFileTest, ListsOverThirtyTwoThousandEntriesAreKeptWhole)
{
    // 40000 is above 32767, the largest 16-bit signed number; the first and last values show the
    // list was neither cut nor wrapped.
    QStringList entries;
    for (int n = 1; n <= 40000; ++n)
        entries << QString::number(n);
    QString error;
    ASSERT_TRUE(PrintFile::save(store, entries, &error)) << error.toStdString();
    const QList<qint32> read = PrintFile::decode(readBytes(QStringLiteral("ZRPRT.DAT")));
    ASSERT_EQ(read.size(), 40000);
    EXPECT_EQ(read.first(), 1);
    EXPECT_EQ(read.last(), 40000);
}

TEST_F(PrintFileTest, AFailedSaveIsReported)
{
    // PrintFileName is set as a 30-character field padded with blanks, pointing into a folder that
    // does not exist.
    store.PrintFileName = QStringLiteral("missing/ZRPRT.DAT").leftJustified(30);
    QString error;
    EXPECT_FALSE(PrintFile::save(store, {"1"}, &error));
    // The error text names the path the save tried.
    EXPECT_TRUE(error.contains(QStringLiteral("missing/ZRPRT.DAT"))) << error.toStdString();
}

TEST_F(PrintFileTest, EntriesThatNameNoTicketAreDroppedAndNamed)
{
    using Reason = PrintFile::Dropped::Reason;
    // Records 1 to 4: 2 marked deleted with units, 3 holds no units, 4
    // marked deleted without units.
    for (qint32 n = 1; n <= 4; ++n) {
        TicketRecord rec = ticket(QStringLiteral("R%1").arg(n), QString(), 1.0, {n == 3 ? 0 : 2});
        if (n == 2 || n == 4)
            rec.DeleteMark = 1;
        ASSERT_TRUE(store.PutTicketRecord(rec, n));
    }
    const struct
    {
        const char* name;
        QByteArray file;
        QStringList listed;
        QList<std::pair<qint32, Reason>> dropped;
    } cases[] = {
        {"every entry names a live record", "\"1\"\r\n\"1\"\r\n", {"1", "1"}, {}},
        {"no units: left out, not dropped", "\"3\"\r\n\"1\"\r\n", {"1"}, {}},
        {"marked deleted", "\"1\"\r\n\"2\"\r\n", {"1"}, {{2, Reason::MarkedDeleted}}},
        {"marked deleted without units", "\"4\"\r\n", {}, {{4, Reason::MarkedDeleted}}},
        {"past the end", "\"5\"\r\n\"1\"\r\n\"99\"\r\n", {"1"},
         {{5, Reason::PastEnd}, {99, Reason::PastEnd}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(QStringLiteral("ZRPRT.DAT"), c.file);
        QList<PrintFileLine> lines;
        QList<PrintFile::Dropped> dropped;
        QString error;
        ASSERT_TRUE(PrintFile::load(store, &lines, &error, &dropped)) << error.toStdString();
        EXPECT_EQ(texts(lines), c.listed);
        QList<std::pair<qint32, Reason>> got;
        for (const PrintFile::Dropped& d : dropped)
            got.append({d.recNo, d.reason});
        EXPECT_EQ(got, c.dropped);
        // Loading never writes the file.
        EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), c.file);
    }

    // Without an open record file nothing can be judged: nothing dropped.
    writeBytes(QStringLiteral("ZRPRT.DAT"), "\"1\"\r\n\"99\"\r\n");
    // With the record file closed, load still succeeds but lists nothing and drops nothing, not
    // even 99.
    store.CloseRecordFile();
    QList<PrintFileLine> lines;
    QList<PrintFile::Dropped> dropped;
    QString error;
    EXPECT_TRUE(PrintFile::load(store, &lines, &error, &dropped));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(dropped.isEmpty());
}
