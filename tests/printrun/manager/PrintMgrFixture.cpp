/*
 * Builds and tears down the run manager window for tests. load() makes a new PrintMgr and runs
 * Form_Load, then stops Timer1. It can also replace the run printer with a recorder that stores
 * each print in m_printed. Tests prepare files with writeSettings and runLines before calling
 * load(). HookedDialogs lets a test run code at the moment a box opens, before the scripted answer
 * is returned.
 */
#include "PrintMgrFixture.h"

#include <QFile>
#include <QTimer>

#include "platform/files/FileNames.h"
#include "printrun/manager/PrintLst.h"
#include "printrun/manager/SettingsFile.h"

using namespace platform;

Dialogs::Answer HookedDialogs::message(const QString& text, const QString& title, Icon icon,
                                       Buttons buttons)
{
    // The hook runs before the scripted answer is taken, so a test can look at the window while
    // the box is still open.
    runHook();
    return ScriptedDialogs::message(text, title, icon, buttons);
}

QString HookedDialogs::input(const QString& prompt, const QString& title,
                             const QString& defaultText)
{
    runHook();
    return ScriptedDialogs::input(prompt, title, defaultText);
}

void HookedDialogs::runHook()
{
    // An empty function means no hook is set.
    if (whileOpen)
        whileOpen();
}

void PrintMgrFixture::TearDown()
{
    // The run editor is one window for the whole program: one a test opened
    // must not be what the next test finds.
    delete PrintLst::loaded();
    m_window.reset();
    TempDirTest::TearDown();
}

void PrintMgrFixture::writeSettings(const QList<std::pair<int, QString>>& entries)
{
    // Starts from EntryCount empty entries, so every index in entries must be below EntryCount;
    // any entry not given is written empty.
    QStringList settings(SettingsFile::EntryCount);
    for (const auto& [index, value] : entries)
        settings[index] = value;
    writeBytes(SettingsFile::FileName, SettingsFile::encode(settings));
}

QByteArray PrintMgrFixture::runLines(int tickets, const QString& tag) const
{
    QByteArray bytes;
    // Each line puts the tag and supplier number n at fixed columns and pads to 76 characters. It
    // appends 9000 and n as three digits (n = 1 gives 9000001), pads to 117 and ends in CRLF.
    for (int n = 1; n <= tickets; ++n) {
        QString line = QStringLiteral(">  10  20     ABC %1 SUPPLIER%2").arg(tag).arg(n);
        line = line.leftJustified(76, QLatin1Char(' '));
        line += QStringLiteral("9000%1").arg(n, 3, 10, QLatin1Char('0'));
        bytes += line.leftJustified(117, QLatin1Char(' ')).toLatin1() + "\r\n";
    }
    return bytes;
}

void PrintMgrFixture::setTicketType(qint16 type)
{
    m_window->layouts().TicketBuffer.TicketType = type;
}

PrintMgr& PrintMgrFixture::load(bool recordRuns)
{
    m_window = std::make_unique<PrintMgr>();
    if (recordRuns)
        m_window->setRunPrinter([this](qint32 count, qint32 startLabel, const QString& path) {
            QFile file(FileNames::resolve(path));
            QByteArray contents;
            if (file.open(QIODevice::ReadOnly))
                contents = file.readAll();
            m_printed.append(
                {count, startLabel, path, contents, m_window->ticketBuffer().TicketType});
            return true;
        });
    m_window->Form_Load();
    // Stopped so that nothing fires on the timer while a test drives the window itself.
    m_window->Timer1->stop();
    return *m_window;
}
