/*
 * Reads a printed PDF through the poppler command-line tools and measures it in pixels of a chosen
 * resolution. `read` runs pdftotext and parses its XML into words with page numbers and boxes, and
 * `words`, `wordsOn`, `find` and `pageCount` work on that list. `page` renders one page with
 * pdftoppm into an 8-bit grey image. The ink-row functions scan that image, one row at a time
 * inside a given area, for pixels darker than a threshold.
 */
#include "InkPages.h"

#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>

namespace InkPages {

Reading read(const QString& pdf, double dotsPerInch)
{
    QProcess poppler;
    poppler.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // A process that does not finish within a minute, or never starts, yields an empty Reading: no
    // words, zero pages and a null paper size.
    if (!poppler.waitForFinished(60000))
        return {};
    const QString xml = QString::fromUtf8(poppler.readAllStandardOutput());
    // One pattern matches both tags in document order, so words are met after the page tag they
    // belong to; on a page match, groups 3 to 7 are empty.
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"|<word xMin=\"(-?[0-9.]+)\" "
                       "yMin=\"(-?[0-9.]+)\" xMax=\"(-?[0-9.]+)\" yMax=\"(-?[0-9.]+)\">([^<]*)</word>"));
    // pdftotext measures in points, 72 to the inch: at 300 dpi one point is about 4.17 pixels, so
    // a 612-point width reads as 2550 pixels.
    const double px = dotsPerInch / 72.0;
    Reading found;
    // The page counter and the word's page are the same value, so each word is numbered with the
    // page most recently opened.
    int& page = found.pages;
    for (auto it = tag.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            // Only the first page sets the paper size; later pages just advance the count.
            if (++page == 1)
                found.paper = QSizeF(m.captured(1).toDouble() * px, m.captured(2).toDouble() * px);
            continue;
        }
        const QPointF from(m.captured(3).toDouble() * px, m.captured(4).toDouble() * px);
        const QPointF to(m.captured(5).toDouble() * px, m.captured(6).toDouble() * px);
        QString text = m.captured(7);
        // Only this one entity is turned back into its character; any other stays as pdftotext
        // wrote it.
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        found.words << Word{page, text, QRectF(from, to)};
    }
    return found;
}

QList<Word> words(const QString& pdf, double dotsPerInch)
{
    return read(pdf, dotsPerInch).words;
}

QList<Word> wordsOn(const QList<Word>& all, int page, const QString& prefix)
{
    QList<Word> on;
    for (const Word& word : all) {
        if (word.page == page && word.text.startsWith(prefix))
            on << word;
    }
    // The sort is stable, so words with equal tops keep their order from the PDF.
    std::stable_sort(on.begin(), on.end(),
                     [](const Word& a, const Word& b) { return a.box.top() < b.box.top(); });
    return on;
}

Word find(const QList<Word>& all, const QString& text)
{
    for (const Word& word : all) {
        if (word.text == text)
            return word;
    }
    // With no match, the result has page 0, empty text and a null box.
    return {};
}

int pageCount(const QList<Word>& all)
{
    // This is the highest page that holds a word, so trailing pages without words are not counted,
    // unlike Reading::pages.
    int pages = 0;
    for (const Word& word : all)
        pages = std::max(pages, word.page);
    return pages;
}

QImage page(const QString& pdf, int page, double dotsPerInch, const QString& stem, bool sharp)
{
    const QString number = QString::number(page);
    QStringList arguments{QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"),
                          number, QStringLiteral("-l"), number, QStringLiteral("-gray"),
                          QStringLiteral("-singlefile")};
    if (sharp)
        arguments << QStringLiteral("-aa") << QStringLiteral("no") << QStringLiteral("-aaVector")
                  << QStringLiteral("no");
    // With -gray and -singlefile, pdftoppm writes exactly stem plus ".pgm"; a non-zero exit gives
    // a null image.
    if (QProcess::execute(QStringLiteral("pdftoppm"), arguments << pdf << stem) != 0)
        return {};
    // A 600 dpi page is larger than the readers' default limit. The page
    // comes as a plain grey map: no compression to write and read back.
    QImageReader::setAllocationLimit(0);
    return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

namespace {

bool rowHasInk(const QImage& image, int y, const QRect& area, int darkerThan = 128)
{
    const uchar* line = image.constScanLine(y);
    // The columns are clamped to the image, so an area lying wholly outside it finds no ink.
    for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x) {
        if (line[x] < darkerThan)
            return true;
    }
    return false;
}

} // namespace

int firstInkRow(const QImage& image, const QRect& area, int darkerThan)
{
    // Converting first makes each scan-line byte one pixel's grey level, which is what rowHasInk
    // compares.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = std::max(0, area.top()); y <= std::min(grey.height() - 1, area.bottom()); ++y) {
        if (rowHasInk(grey, y, area, darkerThan))
            return y;
    }
    return -1;
}

int lastInkRow(const QImage& image, const QRect& area, int darkerThan)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = std::min(grey.height() - 1, area.bottom()); y >= std::max(0, area.top()); --y) {
        if (rowHasInk(grey, y, area, darkerThan))
            return y;
    }
    return -1;
}

QList<QPair<int, int>> inkRuns(const QImage& image, const QRect& area, int darkerThan)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QList<QPair<int, int>> runs;
    int start = -1;
    const int bottom = std::min(grey.height() - 1, area.bottom());
    // The loop runs one row past the bottom so that a run reaching it is closed: with ink on rows
    // 10 to 12 and bottom 12, y = 13 appends {10, 12}.
    for (int y = std::max(0, area.top()); y <= bottom + 1; ++y) {
        const bool ink = y <= bottom && rowHasInk(grey, y, area, darkerThan);
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            runs.append({start, y - 1});
            start = -1;
        }
    }
    return runs;
}

} // namespace InkPages
