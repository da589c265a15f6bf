/*
 * Checks that the ticket-entry program started on a working folder ends when a program already
 * holds that folder's key, and otherwise keeps running beside it. The program already running is
 * built in this process: a main window loaded with one stored record and a loaded print file, plus
 * a SingleInstance on the current folder's key with the window attached. Each case starts the real
 * program as a child process on a folder. It then checks whether the child exits with code 0 and
 * restores the minimised window, or keeps running while the window stays minimised. After every
 * case the first instance must still be listening, and the files under the working folder must be
 * unchanged byte for byte.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "entry/store/TicketRecord.h"
#include "entry/window/MainFrm.h"
#include "platform/shell/SingleInstance.h"
#include "support/ProgramStarts.h"
#include "support/TempDirTest.h"

using namespace platform;
using namespace ProgramStarts;

namespace {

// The in-process instance and every case build their key through this helper, so a case on the
// current folder gets the same key as the running instance.
QString keyOf(const QString& folder)
{
    return SingleInstance::folderKey(MainFrm::ProgramTitle, folder);
}

// The socket file a program leaves when it dies: bound, then closed without
// being removed.
void leaveDeadSocket(const QString& key)
{
    // The file is placed under the temp directory, named by serverNameFor(key), and encodeName
    // gives the 8-bit local name that bind needs.
    const QByteArray path =
        QFile::encodeName(QDir(QDir::tempPath()).filePath(SingleInstance::serverNameFor(key)));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // address{} zeroes sun_path, and a path shorter than sun_path keeps at least one zero byte
    // after it as the terminator.
    ASSERT_LT(size_t(path.size()), sizeof(address.sun_path));
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // bind creates the socket file; closing without unlinking leaves a file that nothing listens
    // on.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

class ProgramStartTest : public TempDirTest
{
};

} // namespace

// The running program is the main window loaded here on its folder, with
// a waiting ticket, holding the folder's key as the program's start does.
TEST_F(ProgramStartTest, OneTicketEntryProgramRunsPerWorkingFolder)
{
    MainFrm running;
    running.Form_Load();
    TicketRecord rec;
    rec.Title1 = QStringLiteral("SUMMER");
    rec.OrderQty = {3};
    ASSERT_TRUE(running.store().PutTicketRecord(rec, 1));
    // The print file is written before the snapshot below, so the snapshot must contain it and a
    // child that changed it would fail the final comparison.
    writeBytes(QStringLiteral("ZRPRT.DAT"), "\"1\"\r\n");
    running.LoadPrintFile();
    SingleInstance instance(keyOf(QDir::currentPath()));
    // No earlier holder may answer on this key before the window is attached, or the test would
    // not own the folder.
    ASSERT_FALSE(instance.activatePrevInstance());
    instance.setWindow(&running);
    // Counts activation requests that children send to the running instance.
    QSignalSpy asked(&instance, &SingleInstance::activationRequested);
    const QMap<QString, QByteArray> files = filesUnder(QDir::currentPath());
    ASSERT_TRUE(files.contains(path(QStringLiteral("ZRPRT.DAT"))));

    QTemporaryDir other;
    QTemporaryDir otherAfterACrash;
    // The first case uses the running instance's folder; the other two use fresh temporary
    // folders, one holding a socket file left behind by a dead program.
    const struct
    {
        const char* name;
        QString folder;
        bool deadSocketLeft; // a program on the folder died without tidying up
        bool ends;           // else it runs beside the first
    } cases[] = {
        {"second start on the same folder", QDir::currentPath(), false, true},
        {"start on another folder", other.path(), false, false},
        {"start on a folder whose program died", otherAfterACrash.path(), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is minimised before every case, so a restored window can only come from that
        // case's request.
        running.showMinimized();
        asked.clear();
        const QString key = keyOf(c.folder);
        if (c.deadSocketLeft)
            leaveDeadSocket(key);

        QProcess program;
        ProgramStarts::start(program, QStringLiteral(TICKET_ENTRY_PROGRAM), c.folder);
        ASSERT_TRUE(program.waitForStarted(StartWaitMs));

        // A second start must exit normally with code 0, and the running instance must receive a
        // request that restores its window.
        if (c.ends) {
            EXPECT_TRUE(program.waitForFinished(StartWaitMs));
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), 0);
            ASSERT_TRUE(asked.wait(StartWaitMs));
            EXPECT_FALSE(running.isMinimized());
        } else {
            // A start on another folder must answer on its own key and stay running; the 100 ms
            // wait gives a stray activation time to arrive before the count is checked.
            EXPECT_TRUE(answersOn(key, program));
            EXPECT_EQ(program.state(), QProcess::Running);
            QTest::qWait(100);
            EXPECT_EQ(asked.count(), 0);
            EXPECT_TRUE(running.isMinimized());
        }
        // Stopping the child must leave the first instance listening and no file under the working
        // folder created, changed or removed.
        ProgramStarts::end(program, key);
        EXPECT_TRUE(instance.isListening());
        EXPECT_EQ(filesUnder(QDir::currentPath()), files);
    }
}
