#pragma once

#include <QString>

class QPrinter;

namespace platform {

// The system's print queues as a system printer sends documents to them.
// Qt's print engine hands a finished document to the print service and
// reports neither a queue that refuses jobs nor a job the service turned
// down: the queue is asked before each document whether it takes jobs, and
// the service's answer to the job is read after it. Tests put queues of
// their own in its place.
class PrintQueues
{
public:
    // What a queue says before a document.
    struct Readiness
    {
        bool exists = false;    // the system has a queue of that name
        bool accepting = false; // it takes jobs now
        QString reason;         // why not, when the queue gives a reason
    };

    virtual ~PrintQueues();

    // Sets `printer` up to print to the queue `name`.
    virtual void attach(QPrinter& printer, const QString& name) = 0;
    // Before each document on `printer`: readies it for a job on the queue
    // and says whether the queue takes one.
    virtual Readiness openJob(QPrinter& printer, const QString& name) = 0;
    // After the document on `printer` ended: the print service's error for
    // its job; empty when the queue took the job.
    virtual QString jobError(QPrinter& printer, const QString& name) = 0;

    // The system's queues (CUPS).
    static PrintQueues& system();
};

} // namespace platform
