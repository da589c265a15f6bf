#pragma once

#include <QString>
#include <QStringList>

#include "platform/printing/PrintQueues.h"

// Print queues whose answers a test sets, in place of the print service:
// each job a queue takes is a PDF file in a folder of the test's, so what
// was printed can be read back.
class ScriptedQueues : public platform::PrintQueues
{
public:
    enum class Answer
    {
        Accepting, // takes every job
        Refusing,  // takes no job (as after cupsreject)
        JobFails,  // says it takes jobs, then the service turns the job down
    };

    explicit ScriptedQueues(const QString& folder);

    Answer answer = Answer::Accepting;
    QString reason; // a refusing queue's reason

    // The files of the jobs the queues took, oldest first.
    const QStringList& jobs() const { return m_jobs; }

    void attach(QPrinter& printer, const QString& name) override;
    Readiness openJob(QPrinter& printer, const QString& name) override;
    QString jobError(QPrinter& printer, const QString& name) override;

private:
    QString m_folder;
    QStringList m_jobs;
    int m_opened = 0;
};
