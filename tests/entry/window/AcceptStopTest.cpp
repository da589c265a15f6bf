// A program stopped at each step of saving a new ticket, then started
// again: the new ticket is stored whole, or not at all and the start says
// so; never are another item's tickets queued in its place.

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "entry/store/TicketRecord.h"
#include "entry/store/ZRNDBm.h"
#include "entry/window/MainFrm.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TextBox.h"
#include "platform/runtime/Values.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDirTest.h"

using namespace platform;
using Step = ZRNDBm::SaveStep;

namespace {

// Thrown by the probe: nothing of the save after the step runs, as when
// the program is killed there.
struct Stopped
{
};

QByteArray scaleLine(const QByteArray& name, const QList<QByteArray>& sizes)
{
    QByteArray line = '"' + name.leftJustified(10, ' ') + '"';
    for (int n = 0; n < 7; ++n)
        line += ",\"" + (n < sizes.size() ? sizes.at(n) : QByteArray()).leftJustified(6, ' ') + '"';
    return line + "\r\n";
}

TicketRecord item(const QString& description, double price, qint32 tickets, qint16 mark)
{
    TicketRecord rec;
    rec.Title1 = QStringLiteral("SHOP");
    rec.Supplier = QStringLiteral("ACME");
    rec.Description = description;
    rec.ColourID = QStringLiteral("R");
    rec.SizeScale = QStringLiteral("MENS");
    rec.Price = price;
    rec.OrderQty[0] = tickets;
    rec.TotalQty[0] = tickets;
    rec.DeleteMark = mark;
    return rec;
}

class AcceptStopTest : public TempDirTest
{
protected:
    void TearDown() override
    {
        frm.reset();
        TempDirTest::TearDown();
    }

    // Record 1 JUMPER waits in the print file; with reuse, record 2 is the
    // POLO (3 tickets at 15) marked deleted, the slot a new ticket takes.
    void prepareFiles(bool reuse)
    {
        frm.reset();
        for (const char* name : {"ZRNDB.DAT", "ZRPRT.DAT", "ZRLR.DAT", "ZRNH.DAT", "Ticket.run"})
            QFile::remove(path(QLatin1String(name)));
        writeBytes(QStringLiteral("ZRNZ.DAT"), scaleLine("MENS", {"S", "M", "L", "XL", "XXL"}));
        writeBytes(QStringLiteral("ZRCOL.DAT"), "\"R  \",\"Red                 \"\r\n");
        QByteArray records = item(QStringLiteral("JUMPER"), 20, 1, 0).encode();
        if (reuse)
            records += item(QStringLiteral("POLO"), 15, 3, 1).encode();
        writeBytes(QStringLiteral("ZRNDB.DAT"), records);
        writeBytes(QStringLiteral("ZRPRT.DAT"), "\"1\"\r\n");
    }

    void start()
    {
        frm = std::make_unique<MainFrm>();
        frm->Form_Load();
    }

    // NEWONE, 2 tickets of size M at 9.5.
    void enterNewTicket()
    {
        frm->Combo1[0]->setText(QStringLiteral("SHOP"));
        frm->Combo1[2]->setText(QStringLiteral("ACME"));
        frm->Combo1[3]->setText(QStringLiteral("NEWONE"));
        frm->Combo1[4]->setText(QStringLiteral("R  :Red"));
        frm->Combo1[6]->setText(QStringLiteral("MENS      "));
        frm->Text1[0]->setText(QStringLiteral("9.5"));
        frm->Text2[1]->setText(QStringLiteral("2"));
    }

    // Accept, stopped just after `stopAt` when given.
    void acceptStoppingAt(std::optional<Step> stopAt)
    {
        frm->store().SaveStepProbe = [stopAt](Step step) {
            if (stopAt && step == *stopAt)
                throw Stopped();
        };
        bool stopped = false;
        try {
            frm->Command2_Click();
        } catch (const Stopped&) {
            stopped = true;
        }
        EXPECT_EQ(stopped, stopAt.has_value());
    }

    QStringList listTexts() const
    {
        QStringList texts;
        for (int line = 1; line <= frm->ListView2->itemCount(); ++line)
            texts << frm->ListView2->itemText(line);
        return texts;
    }

    // The description columns (19 to 34) of the ticket run the list gives.
    QStringList printedItems()
    {
        dialogs.answerMessage(Dialogs::Answer::OK); // "Ticket-run created."
        EXPECT_TRUE(frm->CreateTicketRun());
        QStringList items;
        const QList<QByteArray> lines = readBytes(QStringLiteral("Ticket.run")).split('\n');
        for (const QByteArray& line : lines) {
            if (line.size() >= 34)
                items << QString::fromLatin1(line.mid(18, 16)).trimmed();
        }
        return items;
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<MainFrm> frm;
};

} // namespace

TEST_F(AcceptStopTest, ARestartQueuesTheNewTicketWholeOrNotAtAllAndSaysSo)
{
    const QByteArray newOne = "R  .NEWONE";
    const struct
    {
        const char* name;
        bool reuse;
        std::optional<Step> stopAt;
        bool stored; // the new ticket is in the record file and the print file
    } cases[] = {
        {"reused slot, print file saved", true, Step::PrintFileSaved, false},
        {"reused slot, record written", true, Step::RecordWritten, true},
        {"reused slot, last-record file written", true, Step::LastRecordWritten, true},
        {"reused slot, not stopped", true, std::nullopt, true},
        {"new slot, print file saved", false, Step::PrintFileSaved, false},
        {"new slot, record written", false, Step::RecordWritten, true},
        {"new slot, not stopped", false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prepareFiles(c.reuse);
        const QByteArray recordsBefore = readBytes(QStringLiteral("ZRNDB.DAT"));
        start();
        enterNewTicket();
        acceptStoppingAt(c.stopAt);
        // What the stopped program left: the print file names record 2.
        EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), QByteArray("\"1\"\r\n\"2\"\r\n"));

        frm.reset();
        const qsizetype boxes = dialogs.messages().size();
        if (!c.stored)
            dialogs.answerMessage(Dialogs::Answer::OK);
        start();
        const QList<ScriptedDialogs::Shown> said = dialogs.messages().mid(boxes);

        if (c.stored) {
            EXPECT_TRUE(said.isEmpty());
            EXPECT_EQ(listTexts(), (QStringList{"1", "2"}));
            EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), QByteArray("\"1\"\r\n\"2\"\r\n"));
            const TicketRecord rec = frm->store().GetTicketRecord(2);
            EXPECT_EQ(rec.Description.trimmed(), QStringLiteral("NEWONE"));
            EXPECT_EQ(rec.OrderQty[1], 2);
            EXPECT_EQ(rec.DeleteMark, 0);
            EXPECT_EQ(printedItems(), (QStringList{"R  .JUMPER", QString::fromLatin1(newOne),
                                                   QString::fromLatin1(newOne)}));
        } else {
            // Not stored: the start names the line it took out, and the
            // record file is as it was.
            ASSERT_EQ(said.size(), 1);
            EXPECT_EQ(said.at(0).icon, Dialogs::Icon::Exclamation);
            EXPECT_TRUE(said.at(0).text.contains(
                c.reuse ? QStringLiteral("Record 2: marked deleted.")
                        : QStringLiteral("Record 2: not in the record file, which holds 1 "
                                         "records.")))
                << said.at(0).text.toStdString();
            EXPECT_EQ(listTexts(), QStringList{"1"});
            EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), QByteArray("\"1\"\r\n"));
            EXPECT_EQ(readBytes(QStringLiteral("ZRNDB.DAT")), recordsBefore);
            EXPECT_EQ(printedItems(), QStringList{"R  .JUMPER"});
        }
        EXPECT_TRUE(dialogs.allAnswersUsed());
    }
}

TEST_F(AcceptStopTest, ALineTakenOutDoesNotComeBackWhenItsSlotIsUsedAgain)
{
    // Stopped after the print file: the next start takes the line out of
    // the file, so that marking the POLO live again queues nothing.
    prepareFiles(true);
    start();
    enterNewTicket();
    acceptStoppingAt(Step::PrintFileSaved);
    frm.reset();
    dialogs.answerMessage(Dialogs::Answer::OK);
    start();
    TicketRecord polo = frm->store().GetTicketRecord(2);
    polo.DeleteMark = 0;
    ASSERT_TRUE(frm->store().PutTicketRecord(polo, 2));
    frm.reset();
    start();
    EXPECT_EQ(listTexts(), QStringList{"1"});
    EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), QByteArray("\"1\"\r\n"));
    EXPECT_TRUE(dialogs.allAnswersUsed());
}
