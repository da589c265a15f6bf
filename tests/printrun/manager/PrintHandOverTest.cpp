#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PrintMgrFixture.h"
#include "PrintedTickets.h"
#include "entry/store/TicketRunLine.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"
#include "platform/printing/PdfPrinter.h"
#include "platform/printing/Printers.h"
#include "printrun/engine/FakePrintHost.h"
#include "printrun/manager/RunHandOver.h"
#include "printrun/manager/StatisticsDatabase.h"
#include "support/FileSizeLimit.h"
#include "tests/platform/printing/PdfRaster.h"

using namespace platform;

// Start Run on the built-in PDF printer, end to end: a run is filed as
// printed only when its document is on the disk whole, is printed once
// whatever point the program is stopped at, and a statistics database that
// cannot count the tickets does not hide that they printed.
namespace {

class PrintHandOverTest : public PrintMgrFixture
{
protected:
    void SetUp() override
    {
        PrintMgrFixture::SetUp();
        m_printers = std::make_unique<Printers>(
            QStringList{PdfPrinter::DeviceNameText}, PdfPrinter::DeviceNameText,
            [](const QString&) { return std::make_unique<PdfPrinter>(); });
        Printers::install(m_printers.get());
    }

    void TearDown() override
    {
        RunHandOver::setStepWatch(nullptr);
        m_window.reset();
        Printers::install(nullptr);
        m_printers.reset();
        PrintMgrFixture::TearDown();
    }

    // A run of `tickets` swing tags, each with its own barcode body.
    static QByteArray run(int tickets)
    {
        QByteArray bytes;
        for (const QString& body : bodies(tickets)) {
            TicketRunLine line;
            line.Dpt = QStringLiteral("149");
            line.Description = QStringLiteral("SUMMER DRESS");
            line.Sell = QStringLiteral("49.99");
            line.Barcode = body;
            bytes += line.encode();
        }
        return bytes;
    }

    static QStringList bodies(int tickets)
    {
        QStringList list;
        for (int n = 1; n <= tickets; ++n)
            list.append(QStringLiteral("90000%1").arg(n, 2, 10, QLatin1Char('0')));
        return list;
    }

    // The main window as the program starts it, printing through the engine.
    // The main window with a layout of ticket type `type` in use (0, a sheet
    // of swing tags, or 3, thermal swing tags).
    PrintMgr& start(qint16 type = 0)
    {
        m_type = type;
        PrintMgr& w = load(false);
        w.layouts().TicketBuffer = FakePrintHost::shownLayout(type);
        // Cells start inside the page.
        w.Text3[0]->setText(QStringLiteral("450"));
        w.Text3[1]->setText(QStringLiteral("120"));
        return w;
    }

    // Start Run as the user gives it: start label 1 on a sheet type.
    void startRun()
    {
        if (m_type != 3)
            m_dialogs.answerInput(QStringLiteral("1"));
        m_window->StartRun();
    }

    QStringList printedPdfs() const
    {
        QStringList files;
        const QDir folder(path(PdfPrinter::FolderName));
        for (const QString& name : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            files.append(folder.filePath(name));
        return files;
    }

    // Every file of "printed", temporary ones too.
    QStringList printedFolder() const
    {
        return QDir(path(PdfPrinter::FolderName)).entryList(QDir::Files | QDir::Hidden);
    }

    // The barcode bodies (without check digit) zbarimg reads off the first
    // page of each printed PDF, sorted.
    QStringList printedBodies() const
    {
        QStringList found;
        for (const QString& code : PrintedTickets::decodedCodes(printedPdfs()))
            found.append(code.left(7));
        return found;
    }

    bool haveDecoders() const
    {
        return PdfRaster::available() &&
               !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
    }

    std::unique_ptr<Printers> m_printers;
    qint16 m_type = 0;
};

} // namespace

// A disk that cannot take the run's PDF whole: small runs whose document
// waits in the file's buffer until the end as well as larger ones. Nothing
// is filed, counted or left under "printed"; the run waits, byte for byte,
// and prints once there is room.
TEST_F(PrintHandOverTest, ARunTheDiskCannotTakeStaysWaiting)
{
    const bool decode = haveDecoders();
    for (const int tickets : {2, 3, 40}) {
        SCOPED_TRACE(tickets);
        const QByteArray waiting = run(tickets);
        start();
        writeBytes(QStringLiteral("Ticket.run"), waiting);
        const qsizetype before = m_dialogs.messages().size();
        m_dialogs.answerMessage(Dialogs::Answer::OK);
        {
            const FileSizeLimit full(1024);
            ASSERT_TRUE(full.isSet());
            startRun();
        }
        ASSERT_EQ(m_dialogs.messages().size(), before + 1);
        const QString text = m_dialogs.messages().last().text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("The printer PDF could not print the tickets.")))
            << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral("could not be written"))) << qPrintable(text);
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\nNo tickets were printed.")))
            << qPrintable(text);
        EXPECT_EQ(readBytes(RunHandOver::HeldName), waiting);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("PrevRun.001"))));
        EXPECT_FALSE(QFile::exists(path(RunHandOver::PrintedName)));
        EXPECT_EQ(PrintedTickets::ticketsCounted(), 0);
        EXPECT_EQ(printedFolder(), QStringList());
        EXPECT_EQ(m_window->Label1[0]->Caption(),
                  QStringLiteral("There are  %1 new tickets waiting.")
                      .arg(tickets));

        startRun();
        EXPECT_EQ(m_dialogs.messages().size(), before + 1);
        EXPECT_EQ(readBytes(QStringLiteral("PrevRun.001")), waiting);
        EXPECT_FALSE(QFile::exists(path(RunHandOver::HeldName)));
        EXPECT_EQ(PrintedTickets::ticketsCounted(), tickets);
        EXPECT_EQ(printedPdfs().size(), 1);
        if (decode && tickets <= 3) {
            EXPECT_EQ(printedBodies(), bodies(tickets));
        }

        m_window.reset();
        QDir(path(PdfPrinter::FolderName)).removeRecursively();
        for (const char* name : {"PrevRun.001", "Brevox.MDB"})
            QFile::remove(path(QString::fromLatin1(name)));
    }
    EXPECT_TRUE(m_dialogs.allAnswersUsed());
}

// The program stopped (the process ends at once, as when killed) after each
// step of a Start Run, then started again and, when the run still waits,
// Start Run once more: no ticket prints twice and the run ends up filed as
// the newest reprint. Stopped after the hand-over and before the
// statistics, the run's tickets go uncounted rather than printed twice. A
// thermal run sends a job per ticket and is handed over with its first: the
// tickets after it print only by a reprint.
TEST_F(PrintHandOverTest, AProgramStoppedAtAnyStepPrintsNoTicketTwice)
{
    if (!haveDecoders())
        GTEST_SKIP() << "pdftoppm and zbarimg are not installed (Debian packages poppler-utils "
                        "and zbar-tools); the project's scripts install them";
    using Step = RunHandOver::Step;
    const struct
    {
        const char* name;
        qint16 type;
        Step step;
        bool waitsAfterRestart;
        int printed; // tickets printed in all, from the first
        qint64 counted;
    } cases[] = {
        {"sheet: run taken, nothing printed", 0, Step::Taken, true, 3, 3},
        {"sheet: document sent, run marked printed", 0, Step::HandedOver, false, 3, 0},
        {"sheet: tickets counted", 0, Step::Counted, false, 3, 3},
        {"sheet: run filed", 0, Step::Filed, false, 3, 3},
        {"thermal: run taken, nothing printed", 3, Step::Taken, true, 3, 3},
        {"thermal: first ticket sent, run marked printed", 3, Step::HandedOver, false, 1, 0},
        {"thermal: tickets counted", 3, Step::Counted, false, 3, 3},
    };
    const QByteArray waiting = run(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.type);
        writeBytes(QStringLiteral("Ticket.run"), waiting);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RunHandOver::setStepWatch([&c](Step step) {
                if (step == c.step)
                    _exit(0);
            });
            startRun();
            _exit(1); // the step was never reached
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the program did not reach the step";

        m_window.reset();
        start(c.type);
        EXPECT_EQ(RunHandOver::waitingCount(QString()) > 0, c.waitsAfterRestart);
        if (RunHandOver::waitingCount(QString()) > 0)
            startRun();

        EXPECT_EQ(printedBodies(), bodies(c.printed));
        EXPECT_EQ(readBytes(QStringLiteral("PrevRun.001")), waiting);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("PrevRun.002"))));
        for (const QString& name : {RunHandOver::HeldName, RunHandOver::PrintedName,
                                    QStringLiteral("Ticket.run")})
            EXPECT_FALSE(QFile::exists(path(name))) << qPrintable(name);
        EXPECT_EQ(PrintedTickets::ticketsCounted(), c.counted);

        m_window.reset();
        QDir(path(PdfPrinter::FolderName)).removeRecursively();
        for (const char* name : {"PrevRun.001", "Brevox.MDB"})
            QFile::remove(path(QString::fromLatin1(name)));
    }
}

// A statistics database that cannot take the count: the run printed and is
// filed, and the one box says both that the tickets printed and that they
// were not counted, with the database's reason.
TEST_F(PrintHandOverTest, TicketsPrintedButNotCountedSaySo)
{
    const struct
    {
        const char* name;
        std::function<void()> spoil; // after the program started
        const char* reason;
        int tickets;
        const char* said;
    } cases[] = {
        {"database locked by another program", [] {}, "database is locked", 3,
         "3 tickets were printed, but they could not be counted in the statistics."},
        {"not a database",
         [this] { writeBytes(StatisticsDatabase::FileName, QByteArray(4096, 'x')); },
         "file is not a database", 1,
         "1 ticket was printed, but it could not be counted in the statistics."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray waiting = run(c.tickets);
        start();
        writeBytes(QStringLiteral("Ticket.run"), waiting);
        // The first row holds an exclusive lock for as long as the print.
        sqlite3* other = nullptr;
        const bool lock = QByteArray(c.reason) == "database is locked";
        if (lock) {
            ASSERT_EQ(sqlite3_open(QFile::encodeName(path(StatisticsDatabase::FileName)), &other),
                      SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        c.spoil();
        const qsizetype before = m_dialogs.messages().size();
        m_dialogs.answerMessage(Dialogs::Answer::OK);
        startRun();
        if (other) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }

        ASSERT_EQ(m_dialogs.messages().size(), before + 1);
        const QString text = m_dialogs.messages().last().text;
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.said) + QStringLiteral("\r\n\r\n")))
            << qPrintable(text);
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.reason))) << qPrintable(text);
        EXPECT_EQ(readBytes(QStringLiteral("PrevRun.001")), waiting);
        EXPECT_FALSE(QFile::exists(path(RunHandOver::HeldName)));
        EXPECT_FALSE(QFile::exists(path(RunHandOver::PrintedName)));
        EXPECT_EQ(printedPdfs().size(), 1);
        if (haveDecoders()) {
            EXPECT_EQ(printedBodies(), bodies(c.tickets));
        }

        m_window.reset();
        QDir(path(PdfPrinter::FolderName)).removeRecursively();
        for (const char* name : {"PrevRun.001", "Brevox.MDB"})
            QFile::remove(path(QString::fromLatin1(name)));
    }
    EXPECT_TRUE(m_dialogs.allAnswersUsed());
}
