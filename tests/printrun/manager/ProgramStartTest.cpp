#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "PrintMgrFixture.h"
#include "platform/controls/Label.h"
#include "platform/shell/SingleInstance.h"
#include "support/ProgramStarts.h"

using namespace platform;
using namespace ProgramStarts;

namespace {

QString keyOf(const QString& program, const QString& folder)
{
    return SingleInstance::folderKey(program, folder);
}

class ProgramStartTest : public PrintMgrFixture
{
};

} // namespace

// The running print-run program is the main window loaded here on its
// folder with 39 tickets waiting, holding the folder's key as the program's
// start does. A start on another folder runs beside it on that folder's
// run; a start on this folder, however the folder is written, raises it.
TEST_F(ProgramStartTest, OnePrintRunProgramRunsPerWorkingFolder)
{
    writeBytes(QStringLiteral("Ticket.run"), runLines(39));
    PrintMgr& running = load();
    const QString waiting = QStringLiteral("There are  39 new tickets waiting.");
    ASSERT_EQ(running.Label1[0]->Caption(), waiting);
    SingleInstance instance(keyOf(PrintMgr::Caption, QDir::currentPath()));
    ASSERT_FALSE(instance.activatePrevInstance());
    instance.setWindow(&running);
    QSignalSpy asked(&instance, &SingleInstance::activationRequested);
    const QMap<QString, QByteArray> files = filesUnder(QDir::currentPath());

    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QByteArray otherRun = runLines(4, QStringLiteral("W"));
    {
        QFile run(QDir(other.path()).filePath(QStringLiteral("Ticket.run")));
        ASSERT_TRUE(run.open(QIODevice::WriteOnly));
        run.write(otherRun);
    }
    const QString link = QDir(other.path()).filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(QDir::currentPath(), link));

    const struct
    {
        const char* name;
        QString folder;
        bool ends; // else it runs beside the first
    } cases[] = {
        {"second start on the same folder", QDir::currentPath(), true},
        {"start through a link to the folder", link, true},
        {"start on another folder", other.path(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        running.showMinimized();
        asked.clear();
        const QString key = keyOf(PrintMgr::Caption, c.folder);

        QProcess program;
        start(program, QStringLiteral(PRINT_RUN_PROGRAM), c.folder);
        ASSERT_TRUE(program.waitForStarted(StartWaitMs));
        if (c.ends) {
            EXPECT_TRUE(program.waitForFinished(StartWaitMs));
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), 0);
            ASSERT_TRUE(asked.wait(StartWaitMs));
            EXPECT_FALSE(running.isMinimized());
        } else {
            EXPECT_TRUE(answersOn(key, program));
            EXPECT_EQ(program.state(), QProcess::Running);
            // It set itself up on its own folder, and leaves the run there
            // waiting.
            const QString settings = QDir(c.folder).filePath(QStringLiteral("Brevox.ps"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(settings); }, StartWaitMs));
            QFile run(QDir(c.folder).filePath(QStringLiteral("Ticket.run")));
            ASSERT_TRUE(run.open(QIODevice::ReadOnly));
            EXPECT_EQ(run.readAll(), otherRun);
            QTest::qWait(100);
            EXPECT_EQ(asked.count(), 0);
            EXPECT_TRUE(running.isMinimized());
        }
        end(program, key);
        EXPECT_TRUE(instance.isListening());
        running.Timer1_Timer();
        EXPECT_EQ(running.Label1[0]->Caption(), waiting);
        EXPECT_EQ(filesUnder(QDir::currentPath()), files);
    }
}

// Two starts at the same instant on one folder: one program runs, the other
// ends at once.
TEST_F(ProgramStartTest, TwoProgramsStartedAtOnceInOneFolderLeaveOneRunning)
{
    const struct
    {
        const char* name;
        QString program;
        QString key;
    } cases[] = {
        {"print-run program", QStringLiteral(PRINT_RUN_PROGRAM), PrintMgr::Caption},
        {"ticket-entry program", QStringLiteral(TICKET_ENTRY_PROGRAM),
         QStringLiteral("VelmarTag_v2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString key = keyOf(c.key, folder.path());
        QProcess first;
        QProcess second;
        start(first, c.program, folder.path());
        start(second, c.program, folder.path());
        ASSERT_TRUE(first.waitForStarted(StartWaitMs));
        ASSERT_TRUE(second.waitForStarted(StartWaitMs));

        // One of them ends; the other still answers.
        QProcess* ended = nullptr;
        for (int waited = 0; !ended && waited < StartWaitMs; waited += 50) {
            if (first.state() == QProcess::NotRunning)
                ended = &first;
            else if (second.state() == QProcess::NotRunning)
                ended = &second;
            else
                QTest::qWait(50);
        }
        ASSERT_NE(ended, nullptr);
        EXPECT_EQ(ended->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(ended->exitCode(), 0);
        QProcess& runs = ended == &first ? second : first;
        EXPECT_TRUE(answersOn(key, runs));
        EXPECT_EQ(runs.state(), QProcess::Running);
        end(runs, key);
    }
}
