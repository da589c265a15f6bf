// Printing and previewing a form with the print/preview control, each job on
// a fresh host form with fresh printers.
#include <QApplication>

#include "FormCheck.h"
#include "control/core/Interin.h"
#include "control/core/JobWindows.h"
#include "control/core/Prview.h"
#include "control/core/SharedState.h"
#include "control/core/Zentrel.h"
#include "platform/printing/PdfPrinter.h"
#include "platform/printing/Printers.h"

namespace FormCheck {

QString Job::name() const
{
    return QStringLiteral("%1 dpi, Zoom %2").arg(dpi).arg(zoom);
}

QList<Job> allJobs()
{
    return {{96, 100}, {96, 50}, {300, 100}, {300, 50}, {600, 100}, {600, 50}};
}

namespace {

// The host form of one job, with the control on it, and the "PDF" printer.
class Host
{
public:
    // Clears the shared state before anything else so that a job on an earlier host leaves nothing
    // behind; the one-printer list has "PDF" as its default, and its factory makes a PdfPrinter at
    // the job's dpi for any name asked.
    Host(const Form& form, double dpi)
    {
        SharedState::get().reset();
        m_printers = std::make_unique<platform::Printers>(
            QStringList{QStringLiteral("PDF")}, QStringLiteral("PDF"),
            [dpi](const QString&) -> std::unique_ptr<platform::Printer> {
                return std::make_unique<platform::PdfPrinter>(dpi);
            });
        platform::Printers::install(m_printers.get());
        m_form = std::make_unique<QWidget>();
        m_form->setWindowTitle(QStringLiteral("Checked form"));
        build(form, m_form.get(), m_keep);
        // The form's height comes from the lowest control bottom in twips, divided by 15 (1440
        // twips per inch at 96 pixels per inch) plus a 40 pixel margin; a lowest bottom of 6000
        // twips gives a form 440 pixels high.
        int bottom = 0;
        for (int i = 0; i < form.controls.size(); ++i)
            bottom = std::max(bottom, form.formBox(i).bottom);
        m_form->resize(780, bottom / 15 + 40);
        control = new Zentrel(m_form.get());
        control->InitProperties();
        control->Move(11100, 0, 600, 375);
        control->setTopTitle(QStringLiteral("Heading"));
        m_form->show();
        // Lets the shown form and the control handle their pending events before a job starts.
        QApplication::processEvents();
    }
    ~Host()
    {
        // Teardown closes the job windows and resets the preview and interim state while the form
        // still exists, then drops the form before the objects build kept for it, and uninstalls
        // the printers before m_printers itself is destroyed.
        JobWindows::Finir();
        Prview::get().reset();
        Interin::get().reset();
        m_form.reset();
        m_keep.clear();
        platform::Printers::install(nullptr);
        SharedState::get().reset();
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    QString lastPdf() const
    {
        // The cast holds because the factory installed in the constructor makes only PdfPrinter
        // objects.
        return static_cast<platform::PdfPrinter*>(m_printers->printer(QStringLiteral("PDF")))
            ->lastFile();
    }

    Zentrel* control = nullptr;

private:
    std::unique_ptr<platform::Printers> m_printers;
    std::unique_ptr<QWidget> m_form;
    // Objects that build creates for the form, kept alive for the host's lifetime.
    std::vector<std::unique_ptr<QObject>> m_keep;
};

} // namespace

namespace {

// Prints on the host as `job`, and reads the print.
Printed printOn(Host& host, const Job& job)
{
    Printed printed;
    printed.job = job;
    // A print counts only if it leaves a new file name: if lastFile is empty or unchanged, pdf is
    // cleared and words, pages and paper stay empty, while reported still keeps what LVPrint
    // returned.
    const QString before = host.lastPdf();
    printed.reported = host.control->LVPrint();
    printed.pdf = host.lastPdf();
    if (printed.pdf.isEmpty() || printed.pdf == before) {
        printed.pdf.clear();
        return printed;
    }
    // Reading at the job's dpi puts the words and paper size in the job's pixels.
    InkPages::Reading reading = InkPages::read(printed.pdf, job.dpi);
    printed.words = reading.words;
    printed.pages = reading.pages;
    printed.paperWidth = reading.paper.width();
    printed.paperHeight = reading.paper.height();
    return printed;
}

// Previews on the host: the pages, as the preview window shows
// them; the preview stays open.
QList<QImage> previewOn(Host& host)
{
    QList<QImage> pages;
    // A failed Preview gives no pages.
    if (!host.control->Preview())
        return pages;
    for (int i = 0; i < int(SharedState::get().PreviewPages.size()); ++i)
        pages << Prview::pageImage(i).convertToFormat(QImage::Format_RGB32);
    return pages;
}

} // namespace

Printed print(const Form& form, const Job& job)
{
    Host host(form, job.dpi);
    host.control->setZoom(qint16(job.zoom));
    return printOn(host, job);
}

QList<QImage> preview(const Form& form, const Job& job)
{
    Host host(form, job.dpi);
    host.control->setZoom(qint16(job.zoom));
    return previewOn(host);
}

Repeated printTwice(const Form& form, const Job& job)
{
    Host host(form, job.dpi);
    host.control->setZoom(qint16(job.zoom));
    Repeated jobs;
    jobs.first = printOn(host, job);
    // Runs the events the first print left pending before the second print starts.
    QApplication::processEvents();
    jobs.second = printOn(host, job);
    return jobs;
}

Repeated previewThenPrint(const Form& form, const Job& job)
{
    Host host(form, job.dpi);
    host.control->setZoom(qint16(job.zoom));
    Repeated jobs;
    jobs.previewPages = previewOn(host);
    // The user closes the preview, then prints.
    Prview::get().Close();
    QApplication::processEvents();
    jobs.second = printOn(host, job);
    return jobs;
}

QStringList checkAll(const Form& form, const QList<Job>& jobs, bool withPreview)
{
    QStringList faults;
    for (const Job& job : jobs) {
        // A fresh form's print, and a second print on the same form.
        const Repeated twice = printTwice(form, job);
        const Printed& printed = twice.first;
        for (const QString& fault : checkPrint(form, printed))
            faults << job.name() + QStringLiteral(": ") + fault;
        // Without a PDF from the fresh print nothing else can be compared, so the job's remaining
        // checks are skipped.
        if (printed.pdf.isEmpty())
            continue;
        for (const QString& fault :
             checkSamePrint(printed, twice.second, QStringLiteral("the second print")))
            faults << job.name() + QStringLiteral(": ") + fault;
        if (!withPreview)
            continue;
        // A fresh form's preview, and a print after it on the same form.
        const Repeated previewed = previewThenPrint(form, job);
        // The preview and the print after it are judged against the fresh first print from
        // printTwice, not against anything from their own host.
        for (const QString& fault : checkPreview(form, printed, previewed.previewPages))
            faults << job.name() + QStringLiteral(", preview: ") + fault;
        for (const QString& fault :
             checkSamePrint(printed, previewed.second, QStringLiteral("the print after a preview")))
            faults << job.name() + QStringLiteral(": ") + fault;
    }
    return faults;
}

} // namespace FormCheck
