// A print made after another job on the same host form against the print
// of a fresh form: the same pages, each word on the same page at the same
// place.
#include "FormCheck.h"

namespace FormCheck {

namespace {

// How far a word may stand from its fresh place, in points: the PDF's
// rounding, well below the smallest shift a reader sees.
constexpr double SamePlacePoints = 0.3;

QString describe(const InkPages::Word& w, double px)
{
    return QStringLiteral("%1 (page %2 at %3,%4 pt)")
        .arg(w.text)
        .arg(w.page)
        .arg(w.box.x() / px, 0, 'f', 1)
        .arg(w.box.y() / px, 0, 'f', 1);
}

} // namespace

QStringList checkSamePrint(const Printed& fresh, const Printed& again, const QString& what)
{
    QStringList faults;
    if (again.pdf.isEmpty()) {
        faults << QStringLiteral("%1 printed nothing").arg(what);
        return faults;
    }
    if (again.pages != fresh.pages)
        faults << QStringLiteral("%1 has %2 pages, a fresh print %3")
                      .arg(what)
                      .arg(again.pages)
                      .arg(fresh.pages);
    // Pixels of the job per point.
    const double px = fresh.job.dpi / 72.0;
    const double tolerance = SamePlacePoints * px;
    QStringList moved;
    const qsizetype count = std::min(fresh.words.size(), again.words.size());
    for (qsizetype i = 0; i < count; ++i) {
        const InkPages::Word& a = fresh.words[i];
        const InkPages::Word& b = again.words[i];
        const bool same = a.text == b.text && a.page == b.page &&
                          std::abs(a.box.x() - b.box.x()) <= tolerance &&
                          std::abs(a.box.y() - b.box.y()) <= tolerance;
        if (!same)
            moved << QStringLiteral("%1, fresh %2").arg(describe(b, px), describe(a, px));
    }
    if (fresh.words.size() != again.words.size())
        faults << QStringLiteral("%1 has %2 words, a fresh print %3")
                      .arg(what)
                      .arg(again.words.size())
                      .arg(fresh.words.size());
    if (!moved.isEmpty()) {
        // The first few tell where the pages part; the count tells how far.
        const QStringList shown = moved.mid(0, 4);
        faults << QStringLiteral("%1 differs from a fresh print in %2 words: %3")
                      .arg(what)
                      .arg(moved.size())
                      .arg(shown.join(QStringLiteral("; ")));
    }
    return faults;
}

} // namespace FormCheck
