#include "platform/printing/PrintQueues.h"

#include <QPrinter>
#include <cups/cups.h>
#include <memory>

namespace platform {

PrintQueues::~PrintQueues() = default;

namespace {

// The queues of CUPS. Qt's engine submits a document with cupsPrintFile on
// the thread that ends the painter; CUPS keeps the status of the last
// request per thread, so the job's answer is read right after the document
// ends, on the same thread.
class CupsQueues : public PrintQueues
{
    // The queue's own word on its state (the reason given when it was set
    // to refuse jobs). The destination list leaves it out, so the queue is
    // asked for it.
    static QString stateMessage(const cups_dest_t& dest)
    {
        const char* uri =
            cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
        if (!uri)
            return QString();
        ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                     nullptr, "printer-state-message");
        const std::unique_ptr<ipp_t, void (*)(ipp_t*)> response(
            cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"), ippDelete);
        if (!response)
            return QString();
        ipp_attribute_t* message =
            ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_ZERO);
        return message ? QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed()
                       : QString();
    }

public:
    void attach(QPrinter& printer, const QString& name) override
    {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(name);
    }

    Readiness openJob(QPrinter& printer, const QString& name) override
    {
        Readiness readiness;
        // Qt falls back to another printer for a name it does not know; the
        // document must not go to a printer nobody chose.
        if (!printer.isValid() || printer.printerName() != name)
            return readiness;
        // An instance of a queue is named "queue/instance".
        const QByteArray queue = name.section(QLatin1Char('/'), 0, 0).toUtf8();
        const QByteArray instance = name.section(QLatin1Char('/'), 1).toUtf8();
        const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
            cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                             instance.isEmpty() ? nullptr : instance.constData()),
            [](cups_dest_t* d) { cupsFreeDests(1, d); });
        if (!dest)
            return readiness;
        readiness.exists = true;
        const char* accepting =
            cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        // A queue that does not say takes jobs, as CUPS treats it.
        readiness.accepting = !accepting || qstrcmp(accepting, "false") != 0;
        if (!readiness.accepting)
            readiness.reason = stateMessage(*dest);
        return readiness;
    }

    QString jobError(QPrinter&, const QString&) override
    {
        if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
            return QString();
        return QString::fromUtf8(cupsLastErrorString());
    }
};

} // namespace

PrintQueues& PrintQueues::system()
{
    static CupsQueues cups;
    return cups;
}

} // namespace platform
