/*
 * Tests the PrintMgr option list. Each test picks an item of ListView2 by its text and
 * double-clicks it. It then checks the settings file read back from disk, the boxes recorded by
 * the scripted dialogs, and the files in the floppy folder. SetUp points FileNames' floppy root at
 * a temp folder, and TearDown restores it. Answers must be queued before the run that asks for
 * them, and TearDown fails the test if any queued answer was left unused.
 */
#include <QChartView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTimer>
#include <QValueAxis>
#include <functional>
#include <gtest/gtest.h>

#include "PrintMgrFixture.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/PictureBox.h"
#include "platform/files/FileNames.h"
#include "platform/printing/Printers.h"
#include "platform/printing/RecordingPrinter.h"
#include "printrun/manager/SettingsFile.h"
#include "printrun/manager/StatisticsChart.h"
#include "printrun/manager/StatisticsDatabase.h"
#include "printrun/manager/TicketStats.h"
#include "printrun/stock/KVPBv11Lib.h"

using namespace platform;

namespace {

using Answer = Dialogs::Answer;

// The five files export must always put on drive A; ticket_?.dat files are checked apart, since
// only those present locally are copied.
const QStringList FixedFiles = {QStringLiteral("brevox2.ft"), QStringLiteral("ticket.prn"),
                                QStringLiteral("brevox.ps"), QStringLiteral("tfile.tm"),
                                QStringLiteral("ticket.use")};

class PrintMgrOptionsTest : public PrintMgrFixture
{
protected:
    void SetUp() override
    {
        PrintMgrFixture::SetUp();
        // Kept so TearDown can restore the root; otherwise later tests would resolve "A:" into
        // this test's temp folder.
        m_previousFloppy = FileNames::floppyRoot();
        QDir().mkpath(path(QStringLiteral("floppy")));
        FileNames::setFloppyRoot(path(QStringLiteral("floppy")));
    }

    void TearDown() override
    {
        FileNames::setFloppyRoot(m_previousFloppy);
        // A leftover answer means a box the test expected was never shown.
        EXPECT_TRUE(m_dialogs.allAnswersUsed());
        PrintMgrFixture::TearDown();
    }

    // Selects the item of that text and double-clicks it.
    void run(const QString& item)
    {
        select(item);
        window().ListView2_DblClick();
    }

    void select(const QString& item)
    {
        ListView& list = *window().ListView2;
        // Items are numbered from 1 to itemCount inclusive and the first match is taken. With no
        // match the failure is non-fatal and nothing new is selected, so a following double-click
        // acts on the old selection.
        for (int n = 1; n <= list.itemCount(); ++n) {
            if (list.itemText(n) == item) {
                list.selectItem(n);
                return;
            }
        }
        ADD_FAILURE() << "no item " << item.toStdString();
    }

    QString entryOnDisk(int index) const
    {
        // Decodes the file itself, so the check sees what was written rather than the window's
        // Settings in memory.
        return SettingsFile::decode(readBytes(SettingsFile::FileName)).at(index);
    }

    void setSecurityCode(const QString& code)
    {
        KVPBv11Lib stock;
        // ASSERT here returns only from this helper; the calling test carries on after a failed
        // write.
        ASSERT_TRUE(stock.PutInfo(KVPBv11Lib::SecurityCodeEntry, code));
    }

    // A file's bytes, its name matched without regard to case ("A:" too).
    static QByteArray contents(const QString& name)
    {
        QFile file(FileNames::resolve(name));
        // Two missing files both give the marker and compare equal, which is why the export test
        // also checks that the file exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QString m_previousFloppy;
};

TEST_F(PrintMgrOptionsTest, TogglesSwitchTheirEntryOnAndOff)
{
    // Each item text is paired with the settings index it toggles.
    const struct
    {
        const char* item;
        int entry;
    } cases[] = {
        {"Cost code on ticket", 0},
        {"Description on lower part of swing tag", 1},
        {"Supplier detail on lower part of swing tag", 4},
        {"* Hide Supplier", 5},
        {"* Hide Description", 6},
        {"* Hide Group & Department", 8},
        {"* Hide Supplier Code", 9},
        {"* Hide Price", 10},
        {"Prompt for Date code", 11},
        {"Prompt for Reference", 12},
        {"Description as RRP", 13},
    };
    load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const QString item = QString::fromUtf8(c.item);
        run(item);
        // The first double-click turns the entry on, both on disk and in the window's Settings.
        EXPECT_EQ(entryOnDisk(c.entry), QStringLiteral("YES"));
        EXPECT_EQ(window().Settings.at(c.entry), QStringLiteral("YES"));
        // The list is rebuilt with the same item selected.
        EXPECT_EQ(window().ListView2->itemText(window().ListView2->selectedIndex()), item);
        // The item stays selected after the rebuild, so a second double-click turns the same entry
        // off again, leaving it empty.
        window().ListView2_DblClick();
        EXPECT_EQ(entryOnDisk(c.entry), QString());
    }
    // No other entry was touched and no box shown.
    EXPECT_EQ(readBytes(SettingsFile::FileName), QByteArray("\r\n").repeated(100));
    EXPECT_TRUE(m_dialogs.shown().isEmpty());
}

TEST_F(PrintMgrOptionsTest, AnyShownTextCountsAsOn)
{
    // Entry 0 holds "NO", which is not empty and so counts as on; entry 2 ends in a backslash and
    // must come back unchanged.
    writeSettings({{0, QStringLiteral("NO")}, {2, QStringLiteral("keep\\")}});
    load();
    // Since "NO" counts as on, one double-click turns it off to an empty entry.
    run(QStringLiteral("Cost code on ticket"));
    EXPECT_EQ(entryOnDisk(0), QString());
    EXPECT_EQ(entryOnDisk(2), QStringLiteral("keep\\"));
}

TEST_F(PrintMgrOptionsTest, EnterDoesWhatDoubleClickDoesAndClickOnlyShowsHelp)
{
    PrintMgr& w = load();
    select(QStringLiteral("* Hide Price"));
    // A single click only puts the item's help text in Label3 and leaves entry 10 alone.
    emit w.ListView2->itemClicked(w.ListView2->selectedItem(), 0);
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("Removes Price from ticket"));
    EXPECT_EQ(entryOnDisk(10), QString());

    // Neither Space nor KeyPress(27) toggles anything.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(w.ListView2, &other);
    w.ListView2_KeyPress(27);
    EXPECT_EQ(entryOnDisk(10), QString());

    // Each toggle flips the entry, so Return, KeyPress(13) and the double-click signal give YES,
    // then empty, then YES.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(w.ListView2, &enter);
    EXPECT_EQ(entryOnDisk(10), QStringLiteral("YES"));
    w.ListView2_KeyPress(13);
    EXPECT_EQ(entryOnDisk(10), QString());
    emit w.ListView2->itemDoubleClicked(w.ListView2->selectedItem(), 0);
    EXPECT_EQ(entryOnDisk(10), QStringLiteral("YES"));
}

TEST_F(PrintMgrOptionsTest, DirectPrintingOnNeedsCodeAndConfirmation)
{
    // The code the Direct Printing prompt is compared against.
    setSecurityCode(QStringLiteral("4711"));
    PrintMgr& w = load();

    // A wrong code: nothing more is asked or changed.
    m_dialogs.answerInput(QStringLiteral("1234"));
    // A wrong code ends the action before the warning box is shown.
    run(QStringLiteral("Direct Printing"));
    EXPECT_EQ(m_dialogs.messages().size(), 0);
    EXPECT_EQ(entryOnDisk(3), QString());

    // The right code, then No.
    m_dialogs.answerInput(QStringLiteral("4711"));
    m_dialogs.answerMessage(Answer::No);
    run(QStringLiteral("Direct Printing"));
    EXPECT_EQ(entryOnDisk(3), QString());
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    const auto warning = m_dialogs.messages().at(0);
    EXPECT_EQ(warning.title, QStringLiteral("Warning"));
    EXPECT_EQ(warning.icon, Dialogs::Icon::Question);
    EXPECT_EQ(warning.buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(warning.text,
              QStringLiteral("Any tickets waiting will print now.\r\nIf you have selected this "
                             "feature by mistake click 'No' now\r\nIf you are using an A4 printer "
                             "click 'No' now.\r\n\r\nAre you sure you want to enable Direct "
                             "Printing?"));

    // The right code, then Yes.
    m_dialogs.answerInput(QStringLiteral("4711"));
    m_dialogs.answerMessage(Answer::Yes);
    // Only the right code followed by Yes writes entry 3 and shows Image2.
    run(QStringLiteral("Direct Printing"));
    EXPECT_EQ(entryOnDisk(3), QStringLiteral("YES"));
    EXPECT_TRUE(w.Image2->Visible());

    // Off again without a question.
    const qsizetype boxes = m_dialogs.shown().size();
    run(QStringLiteral("Direct Printing"));
    EXPECT_EQ(entryOnDisk(3), QString());
    EXPECT_FALSE(w.Image2->Visible());
    // Switching off shows no prompt and no question.
    EXPECT_EQ(m_dialogs.shown().size(), boxes);
}

TEST_F(PrintMgrOptionsTest, ExportCopiesSetupFilesAndTheFieldFilesThatExist)
{
    load();
    // Local names in mixed case; FileNames matches names without regard to case.
    const QStringList local = {QStringLiteral("BrEVox2.Ft"), QStringLiteral("Ticket.prn"),
                               QStringLiteral("ticket.use")};
    for (const QString& name : local)
        writeBytes(name, "local " + name.toLatin1());
    writeBytes(QStringLiteral("ticket_c.dat"), "c fields");
    writeBytes(QStringLiteral("ticket_j.dat"), "j fields");
    // Files already on the disk before the export.
    writeBytes(QStringLiteral("floppy/ticket_a.dat"), "stale a");
    writeBytes(QStringLiteral("floppy/ticket.prn"), "old printers");

    // The answer to the export question.
    m_dialogs.answerMessage(Answer::OK);
    run(QStringLiteral("Export Rezuve Zoraziv Tag Data"));

    ASSERT_EQ(m_dialogs.messages().size(), 1);
    const auto box = m_dialogs.messages().at(0);
    EXPECT_EQ(box.title, QStringLiteral("EXPORT DATA"));
    EXPECT_EQ(box.icon, Dialogs::Icon::None);
    EXPECT_EQ(box.buttons, Dialogs::Buttons::OKCancel);
    EXPECT_EQ(box.text, QStringLiteral("EXPORT tag data.\r\n\r\nMake sure there is a blank Floppy "
                                       "disk in drive A\r\n\r\nWait for Disk Drive to stop and "
                                       "light go out before removing disk"));

    // Each fixed file must exist on A and match the local copy. The exists check is needed because
    // contents() of two missing files would compare equal.
    for (const QString& name : FixedFiles) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(FileNames::exists(QStringLiteral("A:") + name));
        EXPECT_EQ(contents(QStringLiteral("A:") + name), contents(name));
    }
    // The old ticket.prn on the disk is overwritten by the local "Ticket.prn", found despite its
    // different case.
    EXPECT_EQ(contents(QStringLiteral("A:ticket.prn")), QByteArray("local Ticket.prn"));
    EXPECT_EQ(contents(QStringLiteral("A:ticket_c.dat")), QByteArray("c fields"));
    EXPECT_EQ(contents(QStringLiteral("A:ticket_j.dat")), QByteArray("j fields"));
    // A stale copy on the disk stays; no copy is made of a missing file.
    EXPECT_EQ(contents(QStringLiteral("A:ticket_a.dat")), QByteArray("stale a"));
    EXPECT_FALSE(FileNames::exists(QStringLiteral("A:ticket_b.dat")));
}

TEST_F(PrintMgrOptionsTest, ExportThatCannotWriteSaysSo)
{
    load();
    writeBytes(QStringLiteral("ticket.prn"), "printers");
    writeBytes(QStringLiteral("ticket_c.dat"), "c fields");
    // Cancelled: nothing copied, nothing more said.
    m_dialogs.answerMessage(Answer::Cancel);
    run(QStringLiteral("Export Rezuve Zoraziv Tag Data"));
    // Cancel leaves the floppy folder empty and shows only the question.
    EXPECT_TRUE(QDir(path(QStringLiteral("floppy"))).isEmpty());
    EXPECT_EQ(m_dialogs.messages().size(), 1);

    // The cases run in order on shared folders: the third removes the folder the second made.
    const struct
    {
        const char* name;
        QString drive;
        std::function<void()> prepare;
        QString said; // empty: nothing more than the question
    } cases[] = {
        {"no drive folder", QStringLiteral("no-disk"), [] {},
         QStringLiteral("The tag data was not exported: drive A: (the folder %1) is not there."
                        "\r\n\r\nPut the disk in the drive and try again.")},
        {"a file that cannot be written", QStringLiteral("floppy"),
         [this] { ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("floppy/ticket_c.dat")))); },
         QStringLiteral("These files could not be written to drive A: (the folder %1):\r\n\r\n"
                        "ticket_c.dat\r\n\r\nThe copy on the disk is not complete.")},
        {"every file written", QStringLiteral("floppy"),
         [this] { ASSERT_TRUE(QDir(path(QStringLiteral("floppy/ticket_c.dat"))).removeRecursively()); },
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString drive = path(c.drive);
        FileNames::setFloppyRoot(drive);
        c.prepare();
        // Marks where this case's boxes start, so earlier boxes are not counted.
        const qsizetype mark = m_dialogs.messages().size();
        m_dialogs.answerMessage(Answer::OK);
        // A second OK is queued only when an error box is expected; otherwise TearDown would find
        // an unused answer.
        if (!c.said.isEmpty())
            m_dialogs.answerMessage(Answer::OK);
        run(QStringLiteral("Export Rezuve Zoraziv Tag Data"));
        const QList<ScriptedDialogs::Shown> said = m_dialogs.messages().mid(mark);
        // One box is the question alone, and two means the question plus the error.
        ASSERT_EQ(said.size(), c.said.isEmpty() ? 1 : 2);
        if (!c.said.isEmpty()) {
            EXPECT_EQ(said.at(1).text, c.said.arg(drive));
            EXPECT_EQ(said.at(1).title, QStringLiteral("EXPORT DATA"));
            EXPECT_EQ(said.at(1).icon, Dialogs::Icon::Critical);
        }
        // A missing drive folder is not created by the export.
        EXPECT_EQ(QDir(drive).exists(), c.drive == QStringLiteral("floppy"));
        if (c.drive == QStringLiteral("floppy")) {
            // Files that can be written are still copied when ticket_c.dat fails.
            EXPECT_EQ(contents(QStringLiteral("A:ticket.prn")), QByteArray("printers"));
        }
    }
    // After the last case, ticket_c.dat on the disk holds the local content.
    EXPECT_EQ(contents(QStringLiteral("A:ticket_c.dat")), QByteArray("c fields"));
}

TEST_F(PrintMgrOptionsTest, ImportCopiesWhatTheDiskHoldsAndKeepsTheRest)
{
    PrintMgr& w = load();
    const QStringList settingsBefore = w.Settings;
    QStringList floppySettings(SettingsFile::EntryCount);
    floppySettings[0] = QStringLiteral("YES");
    // The settings file on the disk is named in capitals, and its entry 0 is YES.
    writeBytes(QStringLiteral("floppy/BREVOX.PS"), SettingsFile::encode(floppySettings));
    writeBytes(QStringLiteral("floppy/brevox2.ft"), "floppy offsets");
    writeBytes(QStringLiteral("floppy/ticket.prn"), "floppy printers");
    writeBytes(QStringLiteral("floppy/ticket.use"), "\"C\"\r\n");
    writeBytes(QStringLiteral("floppy/ticket_c.dat"), "floppy c");
    // No "tfile.tm" on the disk: the local layouts stay as they are.
    const QByteArray layouts = contents(QStringLiteral("tfile.tm"));
    ASSERT_FALSE(layouts.isEmpty());
    writeBytes(QStringLiteral("ticket_a.dat"), "local a");
    // Two local field files; only the one the disk also holds is replaced.
    writeBytes(QStringLiteral("Ticket_C.dat"), "local c");
    writeBytes(QStringLiteral("BrEVox2.Ft"), "local offsets");

    m_dialogs.answerMessage(Answer::OK);
    run(QStringLiteral("Import Rezuve Zoraziv Tag Data"));

    ASSERT_EQ(m_dialogs.messages().size(), 1);
    const auto box = m_dialogs.messages().at(0);
    EXPECT_EQ(box.title, QStringLiteral("IMPORT DATA"));
    EXPECT_EQ(box.buttons, Dialogs::Buttons::OKCancel);
    EXPECT_EQ(box.text,
              QStringLiteral("IMPORT tag data.\r\n\r\nMake sure disk is in floppy drive A\r\n\r\n"
                             "Wait for Disk Drive to stop and light go out before removing "
                             "disk\r\n\r\nTHIS WILL OVERWRITE YOUR TICKET SETTINGS"));

    EXPECT_EQ(entryOnDisk(0), QStringLiteral("YES"));
    EXPECT_EQ(contents(QStringLiteral("BrEVox2.Ft")), QByteArray("floppy offsets"));
    EXPECT_EQ(contents(QStringLiteral("ticket.prn")), QByteArray("floppy printers"));
    EXPECT_EQ(contents(QStringLiteral("ticket.use")), QByteArray("\"C\"\r\n"));
    // The local "Ticket_C.dat" is overwritten from the disk's "ticket_c.dat", matched without
    // regard to case.
    EXPECT_EQ(contents(QStringLiteral("Ticket_C.dat")), QByteArray("floppy c"));
    EXPECT_EQ(contents(QStringLiteral("ticket_a.dat")), QByteArray("local a"));
    EXPECT_EQ(contents(QStringLiteral("tfile.tm")), layouts);
    // No field file is created for a letter the disk does not hold.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("ticket_b.dat"))));
    // Nothing is reloaded.
    EXPECT_EQ(w.Settings, settingsBefore);
    EXPECT_EQ(w.UseTicketLetter, QStringLiteral("A"));
}

TEST_F(PrintMgrOptionsTest, ImportThatCannotReadSaysSo)
{
    load();
    writeBytes(QStringLiteral("ticket.prn"), "local printers");
    writeBytes(QStringLiteral("ticket_c.dat"), "local c");
    writeBytes(QStringLiteral("floppy/ticket.prn"), "floppy printers");
    const struct
    {
        const char* name;
        QString drive;
        std::function<void()> prepare;
        QString said; // empty: nothing more than the question
        QByteArray printers; // ticket.prn afterwards
    } cases[] = {
        {"no drive folder", QStringLiteral("no-disk"), [] {},
         QStringLiteral("The tag data was not imported: drive A: (the folder %1) is not there."
                        "\r\n\r\nPut the disk in the drive and try again."),
         "local printers"},
        {"a file on the disk that cannot be read", QStringLiteral("floppy"),
         [this] { ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("floppy/ticket_c.dat")))); },
         QStringLiteral("These files could not be copied from drive A: (the folder %1):\r\n\r\n"
                        "ticket_c.dat\r\n\r\nTheir settings here are as they were."),
         "floppy printers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString drive = path(c.drive);
        FileNames::setFloppyRoot(drive);
        c.prepare();
        const qsizetype mark = m_dialogs.messages().size();
        // Both cases show an error, so two OKs are queued every time.
        m_dialogs.answerMessage(Answer::OK);
        m_dialogs.answerMessage(Answer::OK);
        run(QStringLiteral("Import Rezuve Zoraziv Tag Data"));
        const QList<ScriptedDialogs::Shown> said = m_dialogs.messages().mid(mark);
        ASSERT_EQ(said.size(), 2);
        EXPECT_EQ(said.at(1).text, c.said.arg(drive));
        EXPECT_EQ(said.at(1).title, QStringLiteral("IMPORT DATA"));
        EXPECT_EQ(said.at(1).icon, Dialogs::Icon::Critical);
        // With no drive folder nothing is copied. With one unreadable file the others, ticket.prn
        // among them, are still copied.
        EXPECT_EQ(contents(QStringLiteral("ticket.prn")), c.printers);
        // The local ticket_c.dat keeps its content in both cases.
        EXPECT_EQ(contents(QStringLiteral("ticket_c.dat")), QByteArray("local c"));
    }
}

TEST_F(PrintMgrOptionsTest, ImportCancelledLeavesEverything)
{
    load();
    writeBytes(QStringLiteral("floppy/ticket.prn"), "floppy printers");
    writeBytes(QStringLiteral("ticket.prn"), "local printers");
    // Cancel must come before any file is copied.
    m_dialogs.answerMessage(Answer::Cancel);
    run(QStringLiteral("Import Rezuve Zoraziv Tag Data"));
    EXPECT_EQ(contents(QStringLiteral("ticket.prn")), QByteArray("local printers"));
}

TEST_F(PrintMgrOptionsTest, StatisticsWindowIsMadeOnceAndClosedAtUnload)
{
    PrintMgr& w = load();
    // No statistics window exists until the item is first run.
    EXPECT_EQ(w.ticketStats(), nullptr);
    run(QStringLiteral("Ticket Stats"));
    TicketStats* first = w.ticketStats();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->hide();
    run(QStringLiteral("Ticket Stats"));
    // Running the item again shows the same hidden window rather than making a new one.
    EXPECT_EQ(w.ticketStats(), first);
    EXPECT_TRUE(first->isVisible());

    w.Form_Unload();
    // Form_Unload closes the statistics window and clears the pointer.
    EXPECT_EQ(w.ticketStats(), nullptr);
}

// Tickets printed while the window is away are counted when it is shown
// again, for the type chosen, however it went away.
TEST_F(PrintMgrOptionsTest, StatisticsWindowShowsTheDatabaseEachTimeItIsShown)
{
    const QDate today = QDate::currentDate();
    const struct
    {
        const char* name;
        int type; // index of the type choice
        void (*away)(QWidget*);
        const char* letter; // of the tickets printed meanwhile
        int total;          // the type's count after them
    } cases[] = {
        {"closed", 0, [](QWidget* w) { w->close(); }, "A", 150},
        {"minimised, letter A", 1, [](QWidget* w) { w->showMinimized(); }, "A", 150},
        {"left open, letter A", 1, [](QWidget*) {}, "B", 141},
        {"left open", 0, [](QWidget*) {}, "B", 150},
    };
    PrintMgr& w = load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The database is deleted and made again, so every case starts from the same 141.
        QFile::remove(path(StatisticsDatabase::FileName));
        StatisticsDatabase database;
        ASSERT_TRUE(database.CreateStatsDb());
        ASSERT_TRUE(database.addPrintedTickets(today, QStringLiteral("A"), 141));
        run(QStringLiteral("Ticket Stats"));
        // The same statistics window is reused across all the cases.
        TicketStats& stats = *w.ticketStats();
        stats.Combo1->setListIndex(c.type);
        stats.Combo1_Click();
        const QString type = stats.Combo1->Text();
        EXPECT_TRUE(stats.MSChart1->FootnoteText().startsWith(
            QStringLiteral("%1 in %2 = 141 ").arg(type).arg(today.year())));
        // The window is closed, minimised or left open while tickets are added behind it.
        c.away(&stats);
        ASSERT_TRUE(database.addPrintedTickets(today, QString::fromLatin1(c.letter), 9));

        run(QStringLiteral("Ticket Stats"));
        // Showing the item again restores a minimised window.
        EXPECT_TRUE(stats.isVisible() && !stats.isMinimized());
        EXPECT_TRUE(stats.MSChart1->FootnoteText().startsWith(
            QStringLiteral("%1 in %2 = %3 ").arg(type).arg(today.year()).arg(c.total)))
            << stats.MSChart1->FootnoteText().toStdString();
        // Row is the month and column 1 is the shown year; it holds the type's count.
        EXPECT_EQ(stats.MSChart1->Data(today.month(), 1), c.total);
        const auto* axis =
            qobject_cast<QValueAxis*>(stats.MSChart1->view()->chart()->axes(Qt::Vertical).value(0));
        ASSERT_NE(axis, nullptr);
        // The vertical axis is rescaled so its top equals the new total.
        EXPECT_EQ(axis->max(), c.total);
    }
}

// A window left open while a run prints shows the run's tickets at once,
// for the year and type it shows.
TEST_F(PrintMgrOptionsTest, StatisticsWindowOpenDuringAPrintFollowsIt)
{
    Printers printers(QStringList{QStringLiteral("Recorder")}, QStringLiteral("Recorder"),
                      [](const QString& name) { return std::make_unique<RecordingPrinter>(name); });
    // Prints go to a recorder and not to a real printer.
    Printers::install(&printers);
    const QDate today = QDate::currentDate();
    const int year = today.year();
    const struct
    {
        const char* name;
        int type;    // index of the type choice; 1 the printed letter, 2 another
        int shown;   // the year shown
        int total;   // the shown type's count in the shown year after the print
        int overall; // the shown type's count of all years after the print
    } cases[] = {
        {"all tickets", 0, year, 144, 146},
        {"the printed letter", 1, year, 144, 146},
        {"another letter", 2, year, 0, 0},
        {"the year before", 0, year - 1, 2, 146},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path(StatisticsDatabase::FileName));
        // Each case starts a new window with the print engine's own printer, not the fixture's
        // recorder.
        PrintMgr& w = load(false); // the print engine prints
        setTicketType(3);          // thermal: no start-label prompt
        const QString letter = w.layoutLetter();
        // Any letter that differs from the layout's letter: B, unless the layout uses A.
        const QString other = QString(QChar(letter.at(0).unicode() == 'A' ? 'B' : 'A'));
        StatisticsDatabase database;
        // The database holds 141 tickets this year and 2 last year. Three more this year give 144
        // in the year and 146 overall. Another letter counts none of them.
        ASSERT_TRUE(database.addPrintedTickets(today, letter, 141));
        ASSERT_TRUE(database.addPrintedTickets(today.addYears(-1), letter, 2));
        run(QStringLiteral("Ticket Stats"));
        TicketStats& stats = *w.ticketStats();
        stats.Combo1->setListIndex(
            c.type == 0 ? 0 : (c.type == 1 ? letter : other).at(0).unicode() - 'A' + 1);
        stats.Combo1_Click();
        stats.HScroll1->setValue(c.shown);
        const QString type = stats.Combo1->Text();

        // Three ticket lines for the run to print.
        writeBytes(QStringLiteral("Ticket.run"), runLines(3));
        w.StartRun();
        // The run must have gone through before the window is checked.
        ASSERT_TRUE(QFile::exists(path(QStringLiteral("PrevRun.001"))));
        // The print leaves the year the window shows unchanged.
        EXPECT_EQ(stats.HScroll1->value(), c.shown);
        EXPECT_TRUE(stats.MSChart1->FootnoteText().startsWith(
            QStringLiteral("%1 in %2 = %3       Overall = %4 ")
                .arg(type)
                .arg(c.shown)
                .arg(c.total)
                .arg(c.overall)))
            << stats.MSChart1->FootnoteText().toStdString();
        // The window is dropped and the previous-run file removed, so the next case's checks
        // cannot pass on what this one left.
        m_window.reset();
        QFile::remove(path(QStringLiteral("PrevRun.001")));
    }
    // Uninstalled before the local Printers goes out of scope.
    Printers::install(nullptr);
    // No box at all was shown, including during the print.
    EXPECT_TRUE(m_dialogs.shown().isEmpty());
}

// However it went away, the window comes back on the year it showed.
TEST_F(PrintMgrOptionsTest, StatisticsWindowShownAgainShowsTheYearItShowed)
{
    const QDate today = QDate::currentDate();
    const struct
    {
        const char* name;
        void (*away)(QWidget*);
    } cases[] = {
        {"closed", [](QWidget* w) { w->close(); }},
        {"minimised", [](QWidget* w) { w->showMinimized(); }},
        {"left open", [](QWidget*) {}},
    };
    StatisticsDatabase database;
    ASSERT_TRUE(database.CreateStatsDb());
    // The only tickets are five, dated two years back.
    ASSERT_TRUE(database.addPrintedTickets(today.addYears(-2), QStringLiteral("A"), 5));
    PrintMgr& w = load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run(QStringLiteral("Ticket Stats"));
        TicketStats& stats = *w.ticketStats();
        // The shown year is moved away from the current one, so coming back on today's year would
        // fail the checks.
        stats.HScroll1->setValue(today.year() - 2);
        c.away(&stats);
        run(QStringLiteral("Ticket Stats"));
        EXPECT_EQ(stats.HScroll1->value(), today.year() - 2);
        // Column 1's label is the shown year.
        EXPECT_EQ(stats.MSChart1->ColumnLabel(1), QString::number(today.year() - 2));
        EXPECT_TRUE(stats.MSChart1->FootnoteText().startsWith(
            QStringLiteral("All Tickets in %1 = 5 ").arg(today.year() - 2)));
    }
}

TEST_F(PrintMgrOptionsTest, DataPathIsCheckedSavedAndReloaded)
{
    PrintMgr& w = load();
    QDir().mkpath(path(QStringLiteral("runs")));
    // Disabled here, so that its being enabled later shows the run was found under the new path.
    w.TMButton[2]->setEnabled(false);

    // A folder that does not exist: refused, and the run watch keeps
    // looking where it looked.
    m_dialogs.answerInput(QStringLiteral("missing\\"));
    m_dialogs.answerMessage(Answer::OK);
    run(QStringLiteral("Specify Data Path"));
    EXPECT_EQ(entryOnDisk(2), QString());
    EXPECT_EQ(w.DataPath, QString());
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.messages().at(0).text, QStringLiteral("Invalid Path"));
    EXPECT_EQ(m_dialogs.messages().at(0).title, QStringLiteral("Data Path"));
    EXPECT_EQ(m_dialogs.messages().at(0).icon, Dialogs::Icon::Exclamation);
    // The first box shown is the path prompt; the error is the first message.
    const auto prompt = m_dialogs.shown().at(0);
    EXPECT_EQ(prompt.text, QStringLiteral("Please specify a path name\r\n\r\neg. C:\\KV\\"));
    EXPECT_EQ(prompt.title, QStringLiteral("Data Path"));

    // Cancel: nothing saved.
    m_dialogs.answerInput(QString());
    run(QStringLiteral("Specify Data Path"));
    EXPECT_EQ(entryOnDisk(2), QString());

    // An existing folder typed without a trailing separator is saved with
    // one, and the window loads again with it and finds its run.
    writeBytes(QStringLiteral("runs/ticket.run"), runLines(3));
    m_dialogs.answerInput(QStringLiteral("runs"));
    run(QStringLiteral("Specify Data Path"));
    // Stopped again, as after load(), so the timer does not act while the checks run.
    w.Timer1->stop();
    EXPECT_EQ(entryOnDisk(2), QStringLiteral("runs\\"));
    EXPECT_EQ(w.DataPath, QStringLiteral("runs\\"));
    EXPECT_EQ(w.Label1[2]->Caption(), QStringLiteral("runs\\"));
    // The count matches the three lines written into runs/ticket.run.
    EXPECT_EQ(w.Label1[0]->Caption(), QStringLiteral("There are  3 new tickets waiting."));
    EXPECT_TRUE(w.TMButton[2]->Enabled());

    // Clearing asks first; Cancel keeps, OK clears.
    m_dialogs.answerMessage(Answer::Cancel);
    run(QStringLiteral("Specify Data Path"));
    EXPECT_EQ(entryOnDisk(2), QStringLiteral("runs\\"));
    m_dialogs.answerMessage(Answer::OK);
    run(QStringLiteral("Specify Data Path"));
    w.Timer1->stop();
    EXPECT_EQ(m_dialogs.messages().last().text, QStringLiteral("This will clear your data path!"));
    EXPECT_EQ(m_dialogs.messages().last().buttons, Dialogs::Buttons::OKCancel);
    EXPECT_EQ(entryOnDisk(2), QString());
    EXPECT_EQ(w.DataPath, QString());
}

TEST_F(PrintMgrOptionsTest, CurrencySymbolIsStoredAsAnswered)
{
    PrintMgr& w = load();
    m_dialogs.answerInput(QStringLiteral("$"));
    run(QStringLiteral("Select currency symbol"));
    EXPECT_EQ(m_dialogs.shown().at(0).title, QStringLiteral("Symbol"));
    EXPECT_EQ(m_dialogs.shown().at(0).text, QStringLiteral("Symbol ="));
    // With nothing saved the prompt offers the pound sign.
    EXPECT_EQ(m_dialogs.shown().at(0).defaultText, QStringLiteral("\u00A3"));
    EXPECT_EQ(entryOnDisk(7), QStringLiteral("$"));

    m_dialogs.answerInput(QString());
    run(QStringLiteral("Select currency symbol"));
    // The next prompt offers the symbol saved before.
    EXPECT_EQ(m_dialogs.shown().at(1).defaultText, QStringLiteral("$"));
    EXPECT_EQ(entryOnDisk(7), QString());
    // An empty answer saves an empty entry, while the window shows the pound sign again.
    EXPECT_EQ(w.Settings.at(7), QStringLiteral("\u00A3"));
}

TEST_F(PrintMgrOptionsTest, BhtSheetPrintsOnlyOnYes)
{
    Printers printers(QStringList{QStringLiteral("Recorder")}, QStringLiteral("Recorder"),
                      [](const QString& name) { return std::make_unique<RecordingPrinter>(name); });
    Printers::install(&printers);
    load();
    auto& recorder = static_cast<RecordingPrinter&>(*printers.printer(QStringLiteral("Recorder")));

    m_dialogs.answerMessage(Answer::No);
    run(QStringLiteral("BHT Data sheet"));
    // No closes the question without printing.
    EXPECT_EQ(recorder.endedDocuments(), 0);
    m_dialogs.answerMessage(Answer::Yes);
    run(QStringLiteral("BHT Data sheet"));
    EXPECT_EQ(recorder.endedDocuments(), 1);
    // The first box, answered No; it is the one checked here.
    const auto box = m_dialogs.messages().at(0);
    EXPECT_EQ(box.text, QStringLiteral("Print BHT Barcode's?"));
    EXPECT_EQ(box.title, QStringLiteral("BHT"));
    EXPECT_EQ(box.icon, Dialogs::Icon::Question);
    EXPECT_EQ(box.buttons, Dialogs::Buttons::YesNo);

    // The window is destroyed while the recorder is still installed, before the printers are
    // removed.
    m_window.reset();
    Printers::install(nullptr);
}

} // namespace
