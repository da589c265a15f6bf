/*
 * Tests the File menu's Save As, New and Open commands on a six-file data set kept in a temporary
 * working folder, using a main window built by the fixture and scripted answers for its dialogs.
 * Each test either fills the untitled set's default files or starts the window on a saved set
 * named in ZrninUse.dat. It then queues answers for the file and message dialogs, runs a command,
 * and checks the boxes shown, the bytes left in each file, the in-use file and the store's current
 * names. placeholder gives every file of a set distinct content the start accepts, so a moved or
 * kept file can be told apart by its bytes. Cancelled, refused and failing paths are checked to
 * leave the files and the set in use as they were.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "entry/store/TicketRecord.h"
#include "entry/window/MainFrm.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Label.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDirTest.h"
#include "tests/entry/window/MainFrmFixture.h"

using namespace platform;

namespace {

using Icon = Dialogs::Icon;
using Kind = ScriptedDialogs::Kind;

// Content of its own for file n (1 to 6) of a set, which the start reads
// without complaint: a whole record for the record file, a line of eight
// values for the size-scale file.
QByteArray placeholder(const QByteArray& tag, int n)
{
    // For example, tag "work" and n 2 give "work2", which is returned unchanged for files 2, 4, 5
    // and 6.
    const QByteArray text = tag + QByteArray::number(n);
    // The record file gets one whole record: the text padded with spaces to the record length.
    // leftJustified does not cut a longer text, so a long tag would overrun it.
    if (n == 1)
        return text.leftJustified(TicketRecord::Length, ' ');
    // For "work" and 3, this is "work3" padded to ten characters inside quotes, then seven quoted
    // runs of six spaces, each after a comma, then CRLF.
    if (n == 3)
        return '"' + text.leftJustified(10, ' ') + '"' + QByteArray(",\"      \"").repeated(7) +
               "\r\n";
    return text;
}

// The untitled set's file names, in the order DataSetFileNames returns them for that set. Index n
// holds file n+1, as the loops below assume.
const QStringList DefaultNames{"ZRNDB.DAT", "ZRNH.DAT",  "ZRNZ.DAT",
                               "ZRCOL.DAT", "ZRPRT.DAT", "ZRLR.DAT"};

// One expected message box. expectMessages also requires OK as its only button.
struct Box
{
    QString text;
    QString title;
    Icon icon;
};

// Adds helpers to MainFrmFixture for building and checking data sets. Bare file names used with
// the dialogs and QDir rely on the working folder being the current directory, as the first test
// checks.
class FileMenuTest : public MainFrmFixture
{
protected:
    // Gives every file of the set in use some content of its own.
    void fillWorkingFiles(const QByteArray& tag)
    {
        // The record file is closed while its bytes are rewritten and reopened after. The ASSERT
        // ends the helper and fails the test if reopening fails.
        frm->store().CloseRecordFile();
        // Taking the names from the store fills whichever set is in use. n+1 numbers the files 1
        // to 6 for placeholder.
        const QStringList names = frm->store().DataSetFileNames();
        for (int n = 0; n < names.size(); ++n)
            writeBytes(names.at(n), placeholder(tag, n + 1));
        ASSERT_TRUE(frm->store().OpenRecordFile());
    }
    // Starts the window on a saved set: in-use file and its six files.
    void startOnSavedSet(const QString& setPath)
    {
        // The old window goes before the files are written, and a new one is built after, so
        // Form_Load reads the in-use file and the saved set exactly as written here.
        frm.reset();
        // The in-use file holds the set's record-file name padded with spaces to 30 characters and
        // ended by CRLF, the layout inUseBytes also builds.
        writeBytes(QStringLiteral("ZrninUse.dat"), setPath.toLatin1().leftJustified(30) + "\r\n");
        // Content tagged "saved" tells the saved set's files apart from the "work" content of
        // fillWorkingFiles.
        const QStringList names = ZRNDBm::SavedSetFileNames(setPath);
        for (int n = 0; n < names.size(); ++n)
            writeBytes(names.at(n), placeholder("saved", n + 1));
        frm = std::make_unique<MainFrm>();
        frm->Form_Load();
    }
    // messages() leaves out file dialogs, which shown() also lists, so this compares only message
    // boxes, in the order they appeared.
    void expectMessages(const ScriptedDialogs& dialogs, const QList<Box>& expected)
    {
        const QList<ScriptedDialogs::Shown> shown = dialogs.messages();
        // The ASSERT stops before indexing past the shorter list.
        ASSERT_EQ(shown.size(), expected.size());
        for (qsizetype n = 0; n < shown.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(shown.at(n).text, expected.at(n).text);
            EXPECT_EQ(shown.at(n).title, expected.at(n).title);
            EXPECT_EQ(shown.at(n).icon, expected.at(n).icon);
            EXPECT_EQ(shown.at(n).buttons, Dialogs::Buttons::OK);
        }
    }
    // For example, "SHOP.zr1" gives the name, 22 spaces and CRLF: 32 bytes in all.
    QByteArray inUseBytes(const char* name) const
    {
        return QByteArray(name).leftJustified(30) + "\r\n";
    }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }
};

// The two save-first warnings come before a save dialog. The other boxes confirm a finished save
// or New.
const Box SaveFirstForNew{"You must save your current data before creating new.", "Save data.",
                          Icon::Exclamation};
const Box SaveFirstForOpen{"You must save your current data before opening.", "Save data.",
                           Icon::Exclamation};
const Box SavedForNew{"Data Saved O.K.  New Data created.", "Save", Icon::Information};
const Box Saved{"Data Saved O.K.", "Save", Icon::Information};
const Box NewCreated{"New Database Created.", "New", Icon::Information};

} // namespace

// Save As answered with SHOP.zr1 must rename every default file to SHOP.zr1 to zr6 with unchanged
// content, and then carry on in that set with the record file reopened.
TEST_F(FileMenuTest, SaveAsMovesTheSixFilesAndWorksOnInTheSavedSet)
{
    fillWorkingFiles("work");
    ScriptedDialogs dialogs;
    dialogs.answerFile(path(QStringLiteral("SHOP.zr1")));
    dialogs.answerMessage(Dialogs::Answer::OK);
    frm->MFSaveas->trigger();

    expectMessages(dialogs, {Saved});
    // The first dialog shown is the save-file dialog, shown before the Saved box.
    const ScriptedDialogs::Shown& dialog = dialogs.shown().first();
    EXPECT_EQ(dialog.kind, Kind::SaveFile);
    EXPECT_EQ(dialog.filter, QStringLiteral("*.zr1|*.zr1"));
    EXPECT_EQ(dialog.title, QString());
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(readBytes(QStringLiteral("SHOP.zr%1").arg(n)), placeholder("work", n));
        EXPECT_FALSE(exists(DefaultNames.at(n - 1)));
    }
    // The in-use file records the bare name, although the dialog answered a full path.
    EXPECT_EQ(readBytes(QStringLiteral("ZrninUse.dat")), inUseBytes("SHOP.zr1"));
    EXPECT_EQ(frm->store().DataSetFileNames(),
              ZRNDBm::SavedSetFileNames(QStringLiteral("SHOP.zr1")));
    EXPECT_TRUE(frm->store().isRecordFileOpen());
    EXPECT_EQ(frm->Label4->Caption(), QStringLiteral("SHOP.zr1"));
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Velmar-Tag  (SHOP.zr1: Print-file is empty)"));
    // The working folder stays the current directory.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(m_dir.path()).canonicalPath());

    // The next start works on the saved set.
    frm = std::make_unique<MainFrm>();
    // A fresh window reading the in-use file must pick SHOP.zr1 as the set in use.
    frm->Form_Load();
    EXPECT_EQ(frm->store().DataInUseName.trimmed(), QStringLiteral("SHOP.zr1"));
}

// An empty file answer means the dialog was cancelled. No box appears, nothing moves and no in-use
// file is written.
TEST_F(FileMenuTest, CancelledSaveAsChangesNothing)
{
    fillWorkingFiles("work");
    ScriptedDialogs dialogs;
    dialogs.answerFile(QString());
    frm->MFSaveas_Click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(readBytes(QStringLiteral("ZRNDB.DAT")), placeholder("work", 1));
    EXPECT_FALSE(exists(QStringLiteral("ZrninUse.dat")));
    EXPECT_TRUE(frm->store().isRecordFileOpen());
}

// The first name is 27 letters plus ".zr1", 31 characters: one more than the 30 the in-use file
// pads to. A comma and a default file name are refused too, and each message quotes the reason.
TEST_F(FileMenuTest, RefusedSaveAsShowsWhyAndMovesNothing)
{
    fillWorkingFiles("work");
    const struct
    {
        const char* chosen;
        const char* says;
    } cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1.zr1", "at most 30 characters"},
        {"SHOP,2.zr1", "comma"},
        {"ZRNH.DAT", "ZRNH.DAT"},
    };
    // The same window takes all three cases, so each refusal must leave the untitled set whole for
    // the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        ScriptedDialogs dialogs;
        dialogs.answerFile(QString::fromLatin1(c.chosen));
        dialogs.answerMessage(Dialogs::Answer::OK);
        frm->MFSaveas_Click();
        ASSERT_EQ(dialogs.messages().size(), 1);
        const ScriptedDialogs::Shown box = dialogs.messages().first();
        EXPECT_TRUE(box.text.contains(QString::fromLatin1(c.says))) << box.text.toStdString();
        EXPECT_EQ(box.title, QStringLiteral("Save data."));
        EXPECT_EQ(box.icon, Icon::Exclamation);
        for (int n = 0; n < 6; ++n)
            EXPECT_EQ(readBytes(DefaultNames.at(n)), placeholder("work", n + 1));
        EXPECT_EQ(frm->store().DataInUseName.trimmed(), QStringLiteral("Untitled."));
    }
}

// Choosing the record file of the set already in use is refused with one warning, and the saved
// files keep their content.
TEST_F(FileMenuTest, SaveAsOntoTheSetInUseIsRefused)
{
    startOnSavedSet(QStringLiteral("SHOP.zr1"));
    ScriptedDialogs dialogs;
    dialogs.answerFile(path(QStringLiteral("SHOP.zr1")));
    dialogs.answerMessage(Dialogs::Answer::OK);
    frm->MFSaveas_Click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().first().icon, Icon::Exclamation);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(readBytes(QStringLiteral("SHOP.zr%1").arg(n)), placeholder("saved", n));
    EXPECT_EQ(frm->store().DataInUseName.trimmed(), QStringLiteral("SHOP.zr1"));
}

TEST_F(FileMenuTest, AFailedMoveIsReportedNotSaved)
{
    // The expected outcome is a Critical box, the old SHOP.zr3 kept, no SHOP.zr1, the other
    // default files still holding work content, the set still untitled and its record file open.
    fillWorkingFiles("work");
    // A folder in the scale file's place cannot replace the set's old scale
    // file: the move stops half way.
    QFile::remove(path(QStringLiteral("ZRNZ.DAT")));
    QDir().mkdir(QStringLiteral("ZRNZ.DAT"));
    writeBytes(QStringLiteral("SHOP.zr3"), placeholder("old", 3));
    ScriptedDialogs dialogs;
    dialogs.answerFile(QStringLiteral("SHOP.zr1"));
    dialogs.answerMessage(Dialogs::Answer::OK);
    frm->MFSaveas_Click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().first().icon, Icon::Critical);
    EXPECT_EQ(dialogs.messages().first().title, QStringLiteral("Save data."));
    EXPECT_TRUE(dialogs.messages().first().text.contains(QStringLiteral("could not be")));
    // n 2 is skipped because ZRNZ.DAT is now a folder.
    for (int n = 0; n < 6; ++n) {
        if (n != 2) {
            EXPECT_EQ(readBytes(DefaultNames.at(n)), placeholder("work", n + 1));
        }
    }
    EXPECT_FALSE(exists(QStringLiteral("SHOP.zr1")));
    EXPECT_EQ(readBytes(QStringLiteral("SHOP.zr3")), placeholder("old", 3));
    EXPECT_EQ(frm->store().DataInUseName.trimmed(), QStringLiteral("Untitled."));
    EXPECT_FALSE(exists(QStringLiteral("ZrninUse.dat")));
    EXPECT_TRUE(frm->store().isRecordFileOpen());
}

// The script follows the order of the dialogs: OK to the save-first warning, then the save dialog,
// then OK to the confirmation.
TEST_F(FileMenuTest, NewFromTheUntitledSetSavesItFirst)
{
    fillWorkingFiles("work");
    ScriptedDialogs dialogs;
    dialogs.answerMessage(Dialogs::Answer::OK);
    dialogs.answerFile(path(QStringLiteral("SHOP.zr1")));
    dialogs.answerMessage(Dialogs::Answer::OK);
    frm->MFNew->trigger();

    expectMessages(dialogs, {SaveFirstForNew, SavedForNew});
    // Dialog 1 is the save dialog between the two message boxes.
    EXPECT_EQ(dialogs.shown().at(1).kind, Kind::SaveFile);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(readBytes(QStringLiteral("SHOP.zr%1").arg(n)), placeholder("work", n));
    EXPECT_EQ(readBytes(QStringLiteral("ZrninUse.dat")), inUseBytes("Untitled."));
    // The new set is the empty untitled set, named after "Untitled.".
    EXPECT_EQ(frm->store().DataSetFileNames(),
              (QStringList{"Untitled.", "Untitlzr2", "Untitlzr3", "Untitlzr4", "Untitlzr5",
                           "Untitlzr6"}));
    // The expected names keep all but the last three characters of the record name and add zr and
    // the file number. Untitled. gives Untitlzr2, just as SHOP.zr1 gives SHOP.zr2. The new record
    // file starts empty.
    EXPECT_EQ(readBytes(QStringLiteral("Untitled.")), QByteArray());
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Velmar-Tag  (Untitled.: Print-file is empty)"));
}

// Cancelling the save abandons New. The default files, their content and the open record file all
// stay.
TEST_F(FileMenuTest, NewFromTheUntitledSetWithTheSaveCancelledChangesNothing)
{
    fillWorkingFiles("work");
    ScriptedDialogs dialogs;
    dialogs.answerMessage(Dialogs::Answer::OK);
    dialogs.answerFile(QString());
    frm->MFNew_Click();
    expectMessages(dialogs, {SaveFirstForNew});
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(readBytes(DefaultNames.at(n)), placeholder("work", n + 1));
    EXPECT_FALSE(exists(QStringLiteral("ZrninUse.dat")));
    EXPECT_EQ(frm->store().DataSetFileNames(), DefaultNames);
    EXPECT_TRUE(frm->store().isRecordFileOpen());
}

TEST_F(FileMenuTest, NewFromASavedSetLeavesItOnDisk)
{
    startOnSavedSet(QStringLiteral("SHOP.zr1"));
    // New must delete files left under the default names, while the saved SHOP set on disk stays
    // as it was.
    for (const QString& name : DefaultNames)
        writeBytes(name, "stale");
    ScriptedDialogs dialogs;
    dialogs.answerMessage(Dialogs::Answer::OK);
    frm->MFNew_Click();
    expectMessages(dialogs, {NewCreated});
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(readBytes(QStringLiteral("SHOP.zr%1").arg(n)), placeholder("saved", n));
    for (const QString& name : DefaultNames)
        EXPECT_FALSE(exists(name));
    EXPECT_EQ(readBytes(QStringLiteral("ZrninUse.dat")), inUseBytes("Untitled."));
    EXPECT_EQ(frm->store().RecordFileName.trimmed(), QStringLiteral("Untitled."));
    EXPECT_EQ(frm->Label4->Caption(), QStringLiteral("Untitled."));
}

TEST_F(FileMenuTest, NewFromASetRecordedUnderADefaultNameKeepsItsRecords)
{
    // An in-use file can name a set whose record file has a default name.
    startOnSavedSet(QStringLiteral("ZRNDB.DAT"));
    // Only files 2 to 6 get stale bytes, because ZRNDB.DAT is the saved set's own record file here
    // and must keep its records.
    for (const QString& name : DefaultNames.mid(1))
        writeBytes(name, "stale");
    ScriptedDialogs dialogs;
    dialogs.answerMessage(Dialogs::Answer::OK);
    frm->MFNew_Click();
    expectMessages(dialogs, {NewCreated});
    EXPECT_EQ(readBytes(QStringLiteral("ZRNDB.DAT")), placeholder("saved", 1));
    for (int n = 2; n <= 6; ++n)
        EXPECT_EQ(readBytes(QStringLiteral("ZRNDB.zr%1").arg(n)), placeholder("saved", n));
    for (const QString& name : DefaultNames.mid(1))
        EXPECT_FALSE(exists(name));
    EXPECT_EQ(frm->store().RecordFileName.trimmed(), QStringLiteral("Untitled."));
}

// From a saved set, Open asks for no save: a single open dialog is shown, and no message box.
TEST_F(FileMenuTest, OpenFromASavedSetTakesANameThatDoesNotExist)
{
    startOnSavedSet(QStringLiteral("SHOP.zr1"));
    ScriptedDialogs dialogs;
    dialogs.answerFile(path(QStringLiteral("OTHER.zr1")));
    frm->MFOpen->trigger();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().kind, Kind::OpenFile);
    EXPECT_EQ(dialogs.shown().first().filter, QStringLiteral("*.zr1|*.zr1"));
    EXPECT_EQ(frm->store().DataInUseName.trimmed(), QStringLiteral("OTHER.zr1"));
    EXPECT_EQ(readBytes(QStringLiteral("ZrninUse.dat")), inUseBytes("OTHER.zr1"));
    // Start-up created the new set's record file empty.
    EXPECT_TRUE(exists(QStringLiteral("OTHER.zr1")));
    EXPECT_EQ(readBytes(QStringLiteral("OTHER.zr1")), QByteArray());
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Velmar-Tag  (OTHER.zr1: Print-file is empty)"));
    // The set left behind keeps its record file as it was.
    EXPECT_EQ(readBytes(QStringLiteral("SHOP.zr1")), placeholder("saved", 1));
}

TEST_F(FileMenuTest, OpenFromASavedSetCancelledKeepsTheSet)
{
    startOnSavedSet(QStringLiteral("SHOP.zr1"));
    ScriptedDialogs dialogs;
    dialogs.answerFile(QString());
    frm->MFOpen_Click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(frm->store().DataInUseName.trimmed(), QStringLiteral("SHOP.zr1"));
    EXPECT_TRUE(frm->store().isRecordFileOpen());
}

TEST_F(FileMenuTest, OpenFromTheUntitledSetSavesItThenOpens)
{
    fillWorkingFiles("work");
    // OTHER.zr1 exists but is empty. The four answers are queued in the order the dialogs appear.
    writeBytes(QStringLiteral("OTHER.zr1"), QByteArray());
    ScriptedDialogs dialogs;
    dialogs.answerMessage(Dialogs::Answer::OK);
    dialogs.answerFile(path(QStringLiteral("SHOP.zr1")));
    dialogs.answerMessage(Dialogs::Answer::OK);
    dialogs.answerFile(path(QStringLiteral("OTHER.zr1")));
    frm->MFOpen_Click();
    expectMessages(dialogs, {SaveFirstForOpen, Saved});
    const QList<ScriptedDialogs::Shown> shown = dialogs.shown();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown.at(1).kind, Kind::SaveFile);
    // shown() lists every dialog in order: warning, save dialog, Saved box, open dialog.
    EXPECT_EQ(shown.at(3).kind, Kind::OpenFile);
    EXPECT_EQ(readBytes(QStringLiteral("SHOP.zr2")), placeholder("work", 2));
    EXPECT_EQ(frm->store().DataInUseName.trimmed(), QStringLiteral("OTHER.zr1"));
}

TEST_F(FileMenuTest, OpenCancelledAfterTheSaveWorksOnInTheSavedSet)
{
    fillWorkingFiles("work");
    ScriptedDialogs dialogs;
    dialogs.answerMessage(Dialogs::Answer::OK);
    dialogs.answerFile(path(QStringLiteral("SHOP.zr1")));
    dialogs.answerMessage(Dialogs::Answer::OK);
    dialogs.answerFile(QString());
    frm->MFOpen_Click();
    expectMessages(dialogs, {SaveFirstForOpen, Saved});
    // Not an empty set under the default names, which a later New deletes.
    EXPECT_EQ(frm->store().DataInUseName.trimmed(), QStringLiteral("SHOP.zr1"));
    // The in-use file names the saved set, so the next start also opens SHOP.zr1.
    EXPECT_EQ(readBytes(QStringLiteral("ZrninUse.dat")), inUseBytes("SHOP.zr1"));
    EXPECT_EQ(readBytes(QStringLiteral("SHOP.zr1")), placeholder("work", 1));
    EXPECT_FALSE(exists(QStringLiteral("ZRNDB.DAT")));
}

TEST_F(FileMenuTest, OpenFromTheUntitledSetWithTheSaveCancelledOpensNothing)
{
    fillWorkingFiles("work");
    ScriptedDialogs dialogs;
    dialogs.answerMessage(Dialogs::Answer::OK);
    dialogs.answerFile(QString());
    frm->MFOpen_Click();
    expectMessages(dialogs, {SaveFirstForOpen});
    // The two dialogs are the warning and the cancelled save dialog. No open dialog follows.
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(frm->store().DataSetFileNames(), DefaultNames);
    EXPECT_EQ(readBytes(QStringLiteral("ZRNDB.DAT")), placeholder("work", 1));
}

// A name refused through Open gets its own title and leaves the saved set in use.
TEST_F(FileMenuTest, OpenOfARefusedNameKeepsTheSetInUse)
{
    startOnSavedSet(QStringLiteral("SHOP.zr1"));
    ScriptedDialogs dialogs;
    dialogs.answerFile(QStringLiteral("A,B.zr1"));
    dialogs.answerMessage(Dialogs::Answer::OK);
    frm->MFOpen_Click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().first().title, QStringLiteral("Open data."));
    EXPECT_EQ(dialogs.messages().first().icon, Icon::Exclamation);
    EXPECT_EQ(frm->store().DataInUseName.trimmed(), QStringLiteral("SHOP.zr1"));
}

// Each case types a supplier into the set it starts on, runs one command, and expects the supplier
// in file 2 of that same set.
TEST_F(FileMenuTest, HistoryTypedSinceStartGoesWithTheSetItWasTypedIn)
{
    const struct
    {
        const char* name;
        const char* startSet; // empty: the untitled set
        const char* chosen;   // the file dialog's answer
        int messages;         // message boxes answered OK
        const char* historyFile;
        // The File command under test, called through a member pointer.
        void (MainFrm::*command)();
    } cases[] = {
        {"save as", "", "A.zr1", 1, "A.zr2", &MainFrm::MFSaveas_Click},
        {"new from untitled", "", "B.zr1", 2, "B.zr2", &MainFrm::MFNew_Click},
        {"new from a saved set", "C.zr1", nullptr, 1, "C.zr2", &MainFrm::MFNew_Click},
        {"open from a saved set", "D.zr1", "E.zr1", 0, "D.zr2", &MainFrm::MFOpen_Click},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A non-empty start set opens that saved set. Otherwise the in-use file is removed, so
        // Form_Load starts on the untitled set.
        if (*c.startSet) {
            startOnSavedSet(QString::fromLatin1(c.startSet));
        } else {
            // A fresh untitled set.
            QFile::remove(path(QStringLiteral("ZrninUse.dat")));
            frm.reset();
            frm = std::make_unique<MainFrm>();
            frm->Form_Load();
        }
        ScriptedDialogs dialogs;
        // For example, "save as" gives "SUPPLIER save a", because left(6) keeps "save a".
        const QString supplier = QStringLiteral("SUPPLIER %1").arg(QLatin1String(c.name).left(6));
        frm->Combo1[2]->setText(supplier);
        // The typed supplier enters the history of the set in use before the command runs.
        frm->UpdateAddRecComboHist();

        // One OK for each message box the case expects.
        for (int n = 0; n < c.messages; ++n)
            dialogs.answerMessage(Dialogs::Answer::OK);
        if (c.chosen)
            dialogs.answerFile(path(QString::fromLatin1(c.chosen)));
        (frm.get()->*c.command)();
        // Every queued answer must be used, so each dialog the case expects was shown.
        EXPECT_TRUE(dialogs.allAnswersUsed());
        // The history file is file 2 of the set the supplier was typed in. Open from D.zr1 leaves
        // it in D.zr2, not in the opened E set.
        const QByteArray history = readBytes(QString::fromLatin1(c.historyFile));
        // The 25 bytes from offset 32 must equal the supplier padded with spaces to 25. The
        // history size is printed if they differ.
        EXPECT_EQ(history.mid(32, 25), supplier.toLatin1().leftJustified(25)) << history.size();
    }
}
