#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "Form.h"
#include "control/InkPages.h" // the tests' own reader of printed pages

// Prints and previews a form with the print/preview control and judges what
// came out by the poppler tools' reading of the PDF and by the ink of the
// pages, never by the control's own numbers. Each check gives a message per
// fault found; no message means the form printed as it should.
namespace FormCheck {

struct Job
{
    double dpi = 96;
    int zoom = 100;
    QString name() const;
    // Page pixels of a form length.
    double px(double twips) const { return twips * dpi / 1440.0 * zoom / 100.0; }
};

// The jobs every form is printed as.
QList<Job> allJobs();

struct Printed
{
    Job job;
    bool reported = false; // what LVPrint returned
    QString pdf;
    QList<InkPages::Word> words; // in pixels of the job's dpi
    int pages = 0;
    double paperWidth = 0, paperHeight = 0; // pixels
};

// Prints `form` on the built-in "PDF" printer as `job`, in the current
// folder.
Printed print(const Form& form, const Job& job);
// The pages of a preview of `form` for the "PDF" printer of the job's
// resolution at the job's Zoom, as the preview window shows them (at
// `PreviewDpi`).
constexpr double PreviewDpi = 96;
QList<QImage> preview(const Form& form, const Job& job);

// The faults of one print.
QStringList checkPrint(const Form& form, const Printed& printed);
// The faults of a print's frames, judged by their children (in checkPrint).
QStringList checkFrames(const Form& form, const Printed& printed);
// The faults of a preview (its pages at `previewDpi`) against the print of
// the same job.
QStringList checkPreview(const Form& form, const Printed& print, const QList<QImage>& pages,
                         double previewDpi = PreviewDpi);

// Two jobs on one host form: the first job's print (or, for a preview, its
// pages) and the print of the job after it. A job must not leave the form
// or the control so that the next one lays out other pages.
struct Repeated
{
    Printed first;
    QList<QImage> previewPages;
    Printed second;
};
// Prints `form` twice on one host form.
Repeated printTwice(const Form& form, const Job& job);
// Previews `form`, closes the preview as the user does, then prints it on
// the same host form.
Repeated previewThenPrint(const Form& form, const Job& job);
// Where `again` differs from `fresh`, the print of the same job on a fresh
// form, page by page: each word on the same page at the same place
// (`what` names the print in the messages).
QStringList checkSamePrint(const Printed& fresh, const Printed& again, const QString& what);

// Every job of `form`, printed and previewed; each message names its job.
QStringList checkAll(const Form& form, const QList<Job>& jobs, bool withPreview = true);

} // namespace FormCheck
