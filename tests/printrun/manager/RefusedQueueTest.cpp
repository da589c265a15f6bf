#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <memory>

#include "PrintMgrFixture.h"
#include "PrintedTickets.h"
#include "entry/store/TicketRunLine.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"
#include "platform/printing/PdfPrinter.h"
#include "platform/printing/Printers.h"
#include "platform/printing/SystemPrinter.h"
#include "printrun/designer/TicketPrinterFile.h"
#include "printrun/engine/FakePrintHost.h"
#include "printrun/manager/StatisticsDatabase.h"
#include "support/ScriptedQueues.h"
#include "tests/platform/printing/PdfRaster.h"

using namespace platform;
using PrintedTickets::decodedCodes;
using PrintedTickets::ticketsCounted;

// A run sent to a print queue that refuses it is not printed: it stays
// waiting, unfiled and uncounted, and prints once the queue takes jobs
// again. The queue's answers are scripted; the printer is the system
// printer the program uses, its jobs read back as PDF files.
namespace {

class RefusedQueueTest : public PrintMgrFixture
{
protected:
    // The run's tickets and the EAN-8 codes they print as (the standard's
    // worked examples 91844033 and 95012346).
    static QByteArray run()
    {
        QByteArray bytes;
        for (const char* body : {"9184403", "9501234", "0000010"}) {
            TicketRunLine line;
            line.Dpt = QStringLiteral("149");
            line.Description = QStringLiteral("SUMMER DRESS");
            line.Sell = QStringLiteral("49.99");
            line.Barcode = QString::fromLatin1(body);
            bytes += line.encode();
        }
        return bytes;
    }

    // Start Run as the user gives it: start label 1 on a sheet type.
    void startRun(qint16 type)
    {
        if (type != 3)
            m_dialogs.answerInput(QStringLiteral("1"));
        m_window->StartRun();
    }
};

TEST_F(RefusedQueueTest, ARunTheQueueRefusesStaysWaitingUntilItTakesJobs)
{
    REQUIRE_PDFTOPPM();
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg is not installed (Debian package zbar-tools); the project's "
                        "scripts install it";
    using Answer = ScriptedQueues::Answer;
    const QString refusing = QStringLiteral("The printer Shop is not accepting jobs.");
    const QString turnedDown = QStringLiteral(
        "The print service did not take the job for Shop: Destination \"Shop\" is not "
        "accepting jobs.");
    const struct
    {
        const char* name;
        qint16 type;
        Answer answer;
        const char* bound; // the ticket type's printer; "Shop" is current
        const char* reason;
        QString error;
        int jobs; // once the queue takes jobs
    } cases[] = {
        {"sheet, queue refuses", 0, Answer::Refusing, "Shop", "", refusing, 1},
        {"sheet, queue refuses with a reason", 0, Answer::Refusing, "Shop", "Out of labels",
         refusing + QStringLiteral(" Out of labels"), 1},
        {"sheet, service turns the job down", 0, Answer::JobFails, "Shop", "", turnedDown, 1},
        {"thermal, queue refuses", 3, Answer::Refusing, "Shop", "", refusing, 3},
        {"thermal, service turns the job down", 3, Answer::JobFails, "Shop", "", turnedDown, 3},
        {"bound to a printer the system lacks: the current one is used", 0, Answer::Refusing,
         "Gone", "", refusing, 1},
    };
    const QByteArray waiting = run();
    const QStringList codes{QStringLiteral("00000109"), QStringLiteral("91844033"),
                            QStringLiteral("95012346")};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedQueues queues(path(QStringLiteral("queue%1").arg(++n)));
        queues.answer = c.answer;
        queues.reason = QString::fromLatin1(c.reason);
        Printers printers({QStringLiteral("Shop"), PdfPrinter::DeviceNameText},
                          QStringLiteral("Shop"), [&queues](const QString& name) {
                              return std::make_unique<SystemPrinter>(name, queues);
                          });
        Printers::install(&printers);
        QStringList bound(TicketPrinterFile::TypeCount);
        bound[c.type] = QString::fromLatin1(c.bound);
        ASSERT_TRUE(TicketPrinterFile::write(bound));
        PrintMgr& w = load(false);
        w.layouts().TicketBuffer = FakePrintHost::shownLayout(c.type);
        // Cells start inside the page.
        w.Text3[0]->setText(QStringLiteral("450"));
        w.Text3[1]->setText(QStringLiteral("120"));
        writeBytes(QStringLiteral("Ticket.run"), waiting);

        const qsizetype before = m_dialogs.messages().size();
        m_dialogs.answerMessage(Dialogs::Answer::OK);
        startRun(c.type);
        ASSERT_EQ(m_dialogs.messages().size(), before + 1);
        EXPECT_EQ(m_dialogs.messages().last().text,
                  QStringLiteral("The printer Shop could not print the tickets.\r\n") + c.error +
                      QStringLiteral("\r\n\r\nNo tickets were printed."));
        EXPECT_EQ(m_dialogs.messages().last().title, QStringLiteral("Printer"));
        // Still waiting, whole, under the watch's own name; nothing filed,
        // counted or queued.
        EXPECT_EQ(readBytes(QStringLiteral("Printing.run")), waiting);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("Ticket.run"))));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("PrevRun.001"))));
        EXPECT_EQ(ticketsCounted(), 0);
        EXPECT_TRUE(queues.jobs().isEmpty());
        EXPECT_EQ(w.Label1[0]->Caption(), QStringLiteral("There are  3 new tickets waiting."));

        queues.answer = Answer::Accepting;
        startRun(c.type);
        EXPECT_EQ(m_dialogs.messages().size(), before + 1);
        EXPECT_EQ(readBytes(QStringLiteral("PrevRun.001")), waiting);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("Printing.run"))));
        EXPECT_EQ(ticketsCounted(), 3);
        EXPECT_EQ(queues.jobs().size(), c.jobs);
        EXPECT_EQ(decodedCodes(queues.jobs()), codes);
        EXPECT_TRUE(m_dialogs.allAnswersUsed());

        m_window.reset();
        Printers::install(nullptr);
        for (const char* name : {"PrevRun.001", "Brevox.MDB"})
            QFile::remove(path(QString::fromLatin1(name)));
    }
}

} // namespace
