/*
 * Sends every job to a numbered PDF file in the test's folder; answer decides whether openJob
 * refuses with reason, or whether jobError turns down a job already opened.
 */
#include "ScriptedQueues.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

ScriptedQueues::ScriptedQueues(const QString& folder) : m_folder(folder)
{
    QDir().mkpath(folder);
}

void ScriptedQueues::attach(QPrinter& printer, const QString&)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
}

platform::PrintQueues::Readiness ScriptedQueues::openJob(QPrinter& printer, const QString&)
{
    // A refusal takes no number, so the files are numbered by opened jobs only: job1.pdf, job2.pdf
    // and so on.
    if (answer == Answer::Refusing)
        return {true, false, reason};
    ++m_opened;
    printer.setOutputFileName(QDir(m_folder).filePath(QStringLiteral("job%1.pdf").arg(m_opened)));
    return {true, true, QString()};
}

QString ScriptedQueues::jobError(QPrinter& printer, const QString& name)
{
    if (answer == Answer::JobFails) {
        // The turned-down job's file is deleted and never listed in jobs().
        QFile::remove(printer.outputFileName());
        // What the print service answers when a queue stopped taking jobs
        // after it was asked.
        return QStringLiteral("Destination \"%1\" is not accepting jobs.").arg(name);
    }
    m_jobs.append(printer.outputFileName());
    return QString();
}
