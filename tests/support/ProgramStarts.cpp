/*
 * Starts the programs as child processes in a given folder with the offscreen platform, waits
 * until one answers on the local socket named from its single-instance key, kills it and removes
 * that socket, and reads back every file left in a folder. A test calls start first, then
 * answersOn with the same process, end with the same key, and filesUnder to compare what was
 * written.
 */
#include "support/ProgramStarts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTest>

#include "platform/shell/SingleInstance.h"

namespace ProgramStarts {

void start(QProcess& process, const QString& program, const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // An ASAN_OPTIONS the caller already set is kept untouched; only a missing one gets leak
    // detection turned off.
    if (!environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, QStringList());
}

bool answersOn(const QString& key, const QProcess& process)
{
    const QDeadlineTimer deadline(StartWaitMs);
    // Retries until the deadline or until the process ends, each attempt waiting up to a second to
    // connect, with 50 ms of event processing between attempts.
    while (!deadline.hasExpired() && process.state() != QProcess::NotRunning) {
        QLocalSocket socket;
        socket.connectToServer(platform::SingleInstance::serverNameFor(key));
        if (socket.waitForConnected(1000))
            return true;
        QTest::qWait(50);
    }
    return false;
}

void end(QProcess& process, const QString& key)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(StartWaitMs);
    // Clears the socket name a killed server leaves behind, so the next start with this key can
    // listen again.
    QLocalServer::removeServer(platform::SingleInstance::serverNameFor(key));
}

QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(file.fileName(), file.readAll());
    }
    return files;
}

} // namespace ProgramStarts
