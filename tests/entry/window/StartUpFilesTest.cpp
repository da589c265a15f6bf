// What the start of the program says about the files it reads: a record
// file cut in a record, print-file lines that name no ticket, size-scale
// lines that are no scale.

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

#include "entry/store/TicketRecord.h"
#include "entry/window/MainFrm.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDirTest.h"

using namespace platform;

namespace {

// Builds one encoded ticket record with the given description, the MENS scale and a quantity of 1
// in its first size; the cases below take each such record to be TicketRecord::Length bytes long.
QByteArray record(const QString& description)
{
    TicketRecord rec;
    rec.Description = description;
    rec.SizeScale = QStringLiteral("MENS");
    rec.OrderQty[0] = 1;
    return rec.encode();
}

// Each test works in the temporary folder that TempDirTest provides; `dialogs` is where message
// answers are queued before a start and where every shown message is recorded.
class StartUpFilesTest : public TempDirTest
{
protected:
    // The form is destroyed first so that it is gone before the base class's own teardown runs.
    void TearDown() override
    {
        frm.reset();
        TempDirTest::TearDown();
    }
    // Destroys any earlier form before building a new one, then runs Form_Load; calling it twice
    // in a test acts as a second start that reads the same files.
    void start()
    {
        frm.reset();
        frm = std::make_unique<MainFrm>();
        frm->Form_Load();
    }
    // ListView2 lines are numbered from 1, so the loop runs from 1 to itemCount inclusive.
    QStringList listTexts() const
    {
        QStringList texts;
        for (int line = 1; line <= frm->ListView2->itemCount(); ++line)
            texts << frm->ListView2->itemText(line);
        return texts;
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<MainFrm> frm;
};

} // namespace

// Two whole records, then a piece of a third; the print file names records 1, 3, 2 and 7. With a
// piece of 0 the file ends on a record boundary, so only the print-file message is expected; with
// any piece, the cut-record message comes first.
TEST_F(StartUpFilesTest, ARecordFileCutInARecordIsNamedWithThePrintFileLinesTakenOut)
{
    const QByteArray whole = record(QStringLiteral("ONE")) + record(QStringLiteral("TWO"));
    const QByteArray third = record(QStringLiteral("THREE"));
    const struct
    {
        const char* name;
        int piece; // bytes of record 3 left
    } cases[] = {{"one byte", 1}, {"all but one byte", TicketRecord::Length - 1}, {"whole", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray records = whole + third.left(c.piece);
        writeBytes(QStringLiteral("ZRNDB.DAT"), records);
        writeBytes(QStringLiteral("ZRPRT.DAT"), "\"1\"\r\n\"3\"\r\n\"2\"\r\n\"7\"\r\n");
        const qsizetype mark = dialogs.messages().size();
        // The answers are queued before start() because each message box needs its OK during
        // Form_Load.
        const int boxes = c.piece > 0 ? 2 : 1;
        for (int n = 0; n < boxes; ++n)
            dialogs.answerMessage(Dialogs::Answer::OK);
        start();

        // Messages pile up across the loop's cases, so `mark` keeps only those shown by this
        // case's start.
        const QList<ScriptedDialogs::Shown> said = dialogs.messages().mid(mark);
        ASSERT_EQ(said.size(), boxes);
        if (c.piece > 0) {
            EXPECT_EQ(said.at(0).text,
                      QStringLiteral("The record file ZRNDB.DAT ends in %1 bytes that are not a "
                                     "whole record: record 3 was cut short and cannot be read. "
                                     "The file holds 2 whole records; the next record added at "
                                     "the end is written over the piece.")
                          .arg(c.piece));
            EXPECT_EQ(said.at(0).icon, Dialogs::Icon::Exclamation);
        }
        EXPECT_EQ(said.last().text,
                  QStringLiteral("The print file ZRPRT.DAT named 2 ticket line(s) that cannot be "
                                 "printed; they were taken out of it:\r\n\r\nRecord 3: not in "
                                 "the record file, which holds 2 records.\r\nRecord 7: not in the "
                                 "record file, which holds 2 records.\r\n\r\nSuch lines are left "
                                 "when saving a ticket, or the record file, was cut short. Enter "
                                 "again any of these tickets you still need."));
        EXPECT_EQ(listTexts(), (QStringList{"1", "2"}));
        EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), QByteArray("\"1\"\r\n\"2\"\r\n"));
        // Nothing is written to the record file by the start.
        EXPECT_EQ(readBytes(QStringLiteral("ZRNDB.DAT")), records);
        // GetRecordNo(2) is expected to give 3 whether or not a piece follows the two whole
        // records.
        EXPECT_EQ(frm->store().GetRecordNo(2), 3);

        // The next start has nothing more to say about the print file.
        const qsizetype again = dialogs.messages().size();
        // On a second start the print file is already clean, so only the cut-record message, if
        // any, shows again; allAnswersUsed then checks that no queued OK was left over.
        if (c.piece > 0)
            dialogs.answerMessage(Dialogs::Answer::OK);
        start();
        EXPECT_EQ(dialogs.messages().size() - again, c.piece > 0 ? 1 : 0);
        EXPECT_TRUE(dialogs.allAnswersUsed());
    }
}

TEST_F(StartUpFilesTest, SizeScaleLinesThatAreNoScaleAreNamedAndShiftNothing)
{
    const QByteArray mens =
        "\"MENS      \",\"S     \",\"M     \",\"      \",\"      \",\"      \",\"      \",\"      \"";
    const QByteArray kids =
        "\"KIDS      \",\"2-3   \",\"4-5   \",\"6-7   \",\"      \",\"      \",\"      \",\"      \"";
    const QByteArray file = mens + "\r\n\"HATS\",\"ONE\"\r\n" + kids + "\r\n";
    writeBytes(QStringLiteral("ZRNZ.DAT"), file);
    dialogs.answerMessage(Dialogs::Answer::OK);
    start();

    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().at(0).text,
              QStringLiteral("1 line(s) of the size-scale file ZRNZ.DAT could not be read as size "
                             "scales and are left out:\r\n\r\nLine 2: \"HATS\",\"ONE\"\r\n\r\nA "
                             "size scale is one line of eight values: the name and seven sizes, "
                             "each in double quotes, separated by commas."));
    QStringList entries;
    // Combo1[6] lists the scale names exactly as stored, trailing spaces included.
    for (int n = 0; n < frm->Combo1[6]->ListCount(); ++n)
        entries << frm->Combo1[6]->List(n);
    EXPECT_EQ(entries, (QStringList{"MENS      ", "KIDS      "}));
    // KIDS keeps its own sizes.
    frm->Combo1[6]->setText(QStringLiteral("KIDS"));
    // 6-7 is the third size of KIDS; if the bad line had been merged into it, the sizes would be
    // shifted. The blank fourth size leaves Label3[3] hidden.
    EXPECT_EQ(frm->Label3[2]->Caption(), QStringLiteral("6-7"));
    EXPECT_FALSE(frm->Label3[3]->Visible());
    // Reading never writes the file.
    EXPECT_EQ(readBytes(QStringLiteral("ZRNZ.DAT")), file);
}
