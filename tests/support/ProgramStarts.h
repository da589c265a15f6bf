#pragma once

#include <QMap>
#include <QProcess>
#include <QString>

// Starting the system's programs as separate processes, as a user does.
namespace ProgramStarts {

// Generous: the programs may run under the sanitizers.
constexpr int StartWaitMs = 60000;

// Starts `program` offscreen, without arguments, in `folder`.
void start(QProcess& process, const QString& program, const QString& folder);
// True once a program answers on its single-instance key, false when it
// ended first or never answered.
bool answersOn(const QString& key, const QProcess& process);
// Ends a program still running and clears the socket it leaves.
void end(QProcess& process, const QString& key);
// Every file under a folder with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder);

} // namespace ProgramStarts
