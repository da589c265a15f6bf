#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <unistd.h>

#include "platform/printing/SystemPrinter.h"
#include "support/QStringPrinter.h"
#include "support/TempDirTest.h"

using namespace platform;

// The system printer over a print service of the test's own: a private
// cupsd with its own configuration, spool and socket, and one queue whose
// jobs land, untouched, in a file of the test. The machine's own print
// service is never asked. These tests run as a ctest entry of their own, so
// that the test process meets the print service here first (the client
// library keeps its server per thread from the first use).
namespace {

// A PostScript printer description whose one filter hands PDF jobs to the
// device as they come.
const char* const PassThroughPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "LABELS.PPD"
*Manufacturer: "Test"
*Product: "(Labels)"
*ModelName: "Test Labels"
*ShortNickName: "Test Labels"
*NickName: "Test Labels"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 passthrough"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

class PrivateCups
{
public:
    PrivateCups() = default;
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;
    ~PrivateCups()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(10000))
                m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }

    // Starts the daemon; empty when it runs, else why not.
    QString start()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                                              {QStringLiteral("/usr/sbin")});
        if (daemon.isEmpty())
            return QStringLiteral("cupsd is not installed (Debian package cups-daemon)");
        if (QStandardPaths::findExecutable(QStringLiteral("lpadmin")).isEmpty())
            return QStringLiteral("lpadmin is not installed (Debian package cups-client)");
        if (!m_root.isValid())
            return QStringLiteral("no temporary folder");
        const QDir root(m_root.path());
        for (const char* folder : {"etc", "spool", "tmp", "cache", "state", "log", "bin/filter"})
            root.mkpath(QString::fromLatin1(folder));
        // Filters run as the daemon's user, which is never root: they reach
        // the folders and may write into "tmp".
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                          QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                          QFileDevice::ReadOther | QFileDevice::ExeOther;
        QFile::setPermissions(m_root.path(), open);
        QFile::setPermissions(root.filePath(QStringLiteral("tmp")),
                              open | QFileDevice::WriteGroup | QFileDevice::WriteOther);
        // The daemon's programs are the system's, the one filter our own.
        for (const char* folder : {"daemon", "backend"})
            QFile::link(QStringLiteral("/usr/lib/cups/") + QString::fromLatin1(folder),
                        root.filePath(QStringLiteral("bin/") + QString::fromLatin1(folder)));
        const QString filter = root.filePath(QStringLiteral("bin/filter/passthrough"));
        if (!write(QStringLiteral("bin/filter/passthrough"),
                   "#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; else exec cat; fi\n") ||
            !QFile::setPermissions(filter, open))
            return QStringLiteral("the filter could not be written");
        const passwd* self = getpwuid(geteuid());
        const QString user = geteuid() == 0 ? QStringLiteral("lp")
                             : self         ? QString::fromLocal8Bit(self->pw_name)
                                            : QString::number(geteuid());
        const QString files =
            QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                           "CacheDir %1/cache\nStateDir %1/state\nServerBin %1/bin\n"
                           "DataDir /usr/share/cups\nAccessLog %1/log/access_log\n"
                           "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                           "Printcap %1/printcap\nFileDevice Yes\nSandboxing Relaxed\n"
                           "User %2\n")
                .arg(m_root.path(), user);
        const QString config =
            QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\nLogLevel info\n"
                           "DefaultAuthType None\n"
                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                           "    Allow all\n  </Limit>\n</Policy>\n")
                .arg(socket());
        if (!write(QStringLiteral("etc/cups-files.conf"), files.toUtf8()) ||
            !write(QStringLiteral("etc/cupsd.conf"), config.toUtf8()) ||
            !write(QStringLiteral("labels.ppd"), PassThroughPpd))
            return QStringLiteral("the configuration could not be written");

        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(daemon, {QStringLiteral("-f"), QStringLiteral("-c"),
                                root.filePath(QStringLiteral("etc/cupsd.conf")),
                                QStringLiteral("-s"),
                                root.filePath(QStringLiteral("etc/cups-files.conf"))});
        if (!m_daemon.waitForStarted(10000))
            return QStringLiteral("cupsd did not start: ") + m_daemon.errorString();
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(socket())) {
            if (m_daemon.state() == QProcess::NotRunning || waited.elapsed() > 10000)
                return QStringLiteral("cupsd did not come up: ") +
                       QString::fromLocal8Bit(m_daemon.readAll()) + log();
            QTest::qWait(50);
        }
        // This process's own requests go to the daemon too, and its
        // instances are read where lpoptions writes them.
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        qputenv("CUPS_SERVERROOT", QFile::encodeName(root.filePath(QStringLiteral("etc"))));
        qputenv("HOME", QFile::encodeName(m_root.path()));
        cupsSetServer(nullptr);
        return QString();
    }

    // Adds a queue whose jobs are written to `output`.
    bool addQueue(const QString& name, const QString& output)
    {
        return tool(QStringLiteral("lpadmin"),
                    {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                     QStringLiteral("file://") + output, QStringLiteral("-P"),
                     QDir(m_root.path()).filePath(QStringLiteral("labels.ppd"))});
    }

    // Runs a client tool against the daemon; false when it fails.
    bool tool(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), socket());
        environment.insert(QStringLiteral("CUPS_SERVERROOT"),
                           QDir(m_root.path()).filePath(QStringLiteral("etc")));
        // lpoptions keeps a user's instances under the home folder.
        environment.insert(QStringLiteral("HOME"), m_root.path());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            ADD_FAILURE() << qPrintable(program) << ": "
                          << process.readAll().toStdString();
            return false;
        }
        return true;
    }

    QString log() const
    {
        QFile file(QDir(m_root.path()).filePath(QStringLiteral("log/error_log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll())
                                              : QString();
    }

private:
    QString socket() const { return QDir(m_root.path()).filePath(QStringLiteral("cups.sock")); }

    bool write(const QString& name, const QByteArray& bytes)
    {
        QFile file(QDir(m_root.path()).filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir m_root{QStringLiteral("/tmp/cups-test-XXXXXX")};
    QProcess m_daemon;
};

// One daemon for all the tests: the client library reads its folders once.
class CupsQueueTest : public TempDirTest
{
protected:
    static void SetUpTestSuite()
    {
        s_cups = std::make_unique<PrivateCups>();
        s_why = s_cups->start();
    }
    static void TearDownTestSuite() { s_cups.reset(); }

    void SetUp() override
    {
        TempDirTest::SetUp();
        if (!s_why.isEmpty())
            GTEST_SKIP() << "no print service of the test's own: " << qPrintable(s_why);
    }

    // Waits until the queue wrote `output` and has no job left; its text
    // as pdftotext reads it.
    QString printedText(const QString& output)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            cups_job_t* jobs = nullptr;
            const int active = cupsGetJobs(&jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
            cupsFreeJobs(active, jobs);
            if (active == 0 && QFileInfo(output).size() > 0)
                break;
            QTest::qWait(100);
        }
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {output, QStringLiteral("-")});
        text.waitForFinished(60000);
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    static inline std::unique_ptr<PrivateCups> s_cups;
    static inline QString s_why;
};

} // namespace

// A queue set to refuse jobs with a reason: the document is not sent and
// the printer's error carries the reason the queue gives; once it accepts
// again, the same printer prints.
TEST_F(CupsQueueTest, ARefusingQueueSaysItsReason)
{
    const QString output = path(QStringLiteral("labels.out"));
    ASSERT_TRUE(s_cups->addQueue(QStringLiteral("TestLabels"), output));
    const struct
    {
        const char* reason;
        QString error;
    } cases[] = {
        {"Out of labels",
         QStringLiteral("The printer TestLabels is not accepting jobs. Out of labels")},
        // Refused without a reason, the queue says its own.
        {"", QStringLiteral("The printer TestLabels is not accepting jobs. Rejecting Jobs")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        QStringList reject{QStringLiteral("TestLabels")};
        if (*c.reason)
            reject = QStringList{QStringLiteral("-r"), QString::fromLatin1(c.reason)} + reject;
        ASSERT_TRUE(s_cups->tool(QStringLiteral("cupsreject"), reject));
        SystemPrinter printer(QStringLiteral("TestLabels"));
        printer.Print(QStringLiteral("REFUSED"));
        EXPECT_FALSE(printer.EndDoc());
        EXPECT_EQ(printer.errorText(), c.error);
        EXPECT_FALSE(QFile::exists(output));
        ASSERT_TRUE(s_cups->tool(QStringLiteral("cupsaccept"), {QStringLiteral("TestLabels")}));
    }
    SystemPrinter printer(QStringLiteral("TestLabels"));
    printer.Print(QStringLiteral("ACCEPTED AGAIN"));
    ASSERT_TRUE(printer.EndDoc()) << qPrintable(printer.errorText());
    EXPECT_TRUE(printedText(output).contains(QStringLiteral("ACCEPTED AGAIN")));
}

// An instance of a queue ("queue/instance", made with lpoptions) is a
// printer of its own: a document sent to it prints on its queue.
TEST_F(CupsQueueTest, AnInstanceOfAQueuePrints)
{
    const QString output = path(QStringLiteral("instance.out"));
    ASSERT_TRUE(s_cups->addQueue(QStringLiteral("TestShop"), output));
    ASSERT_TRUE(s_cups->tool(QStringLiteral("lpoptions"),
                            {QStringLiteral("-p"), QStringLiteral("TestShop/Counter"),
                             QStringLiteral("-o"), QStringLiteral("job-priority=60")}));
    SystemPrinter printer(QStringLiteral("TestShop/Counter"));
    EXPECT_EQ(printer.DeviceName(), QStringLiteral("TestShop/Counter"));
    printer.Print(QStringLiteral("PRINTED ON AN INSTANCE"));
    ASSERT_TRUE(printer.EndDoc()) << qPrintable(printer.errorText())
                                  << qPrintable(s_cups->log());
    EXPECT_TRUE(printedText(output).contains(QStringLiteral("PRINTED ON AN INSTANCE")))
        << qPrintable(s_cups->log());
}
