// The frames of one print judged by their children: on the frame's page
// every child's words lie inside the box its grey border draws, no border
// runs through a word, and no two children stand on one spot.
#include "FormCheck.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace FormCheck {

namespace {

using InkPages::Word;

// The frame's border is grey (128), fills lighter; a grid's lines drawn
// over the border are darker.
bool borderGrey(uchar value)
{
    return value <= 176;
}

QString nameOf(const Form& form, int index)
{
    return QStringLiteral("c%1 %2")
        .arg(index, 2, 10, QLatin1Char('0'))
        .arg(kindName(form.controls[index].kind));
}

// Where a frame's border lies on its first page, in pixels of the job.
struct Border
{
    int page = 0;
    double top = 0, bottom = 0, left = 0, right = 0;
};

class FrameCheck
{
public:
    FrameCheck(const Form& form, const Printed& printed)
        : m_form(form), m_printed(printed), m_toImage(ImageDpi / printed.job.dpi),
          m_of(form.controls.size())
    {
        for (const Word& word : printed.words) {
            const int owner = Form::owner(word.text);
            if (owner >= 0 && owner < form.controls.size())
                m_of[owner] << word;
        }
        // A pixel of each drawn place's rounding, one of pdftotext's, and a
        // border's own width.
        m_slack = 2.0 + 2.0 / m_toImage;
    }

    QStringList run()
    {
        for (int f = 0; f < m_form.controls.size(); ++f) {
            if (m_form.controls[f].kind != Kind::Frame || m_of[f].isEmpty())
                continue;
            Border border;
            if (!findBorder(f, border)) {
                fault(QStringLiteral("%1: no border found beside its caption on page %2")
                          .arg(nameOf(m_form, f))
                          .arg(caption(f).page));
                continue;
            }
            childrenInside(f, border);
            belowFollows(f, border);
            noBorderThroughWords(f, border);
            childrenApart(f);
        }
        return m_faults;
    }

private:
    static constexpr double ImageDpi = 96;

    void fault(const QString& message) { m_faults << message; }

    bool holds(int frame, int index) const
    {
        for (int p = m_form.controls[index].parent; p >= 0; p = m_form.controls[p].parent) {
            if (p == frame)
                return true;
        }
        return false;
    }

    // The child's box lies inside the frame's on the form.
    bool insideOnTheForm(int frame, int index) const
    {
        const Form::Box f = m_form.formBox(frame), c = m_form.formBox(index);
        return c.top >= f.top && c.bottom <= f.bottom && c.left >= f.left && c.right <= f.right;
    }

    // The caption's first word: the top left one.
    Word caption(int frame) const
    {
        Word first = m_of[frame].first();
        for (const Word& w : m_of[frame]) {
            if (std::pair(w.page, w.box.left()) < std::pair(first.page, first.box.left()))
                first = w;
        }
        return first;
    }

    const QImage& image(int page)
    {
        if (!m_images.contains(page))
            m_images.insert(page, InkPages::page(m_printed.pdf, page, ImageDpi,
                                                 m_printed.pdf + QStringLiteral(".frames"), true));
        return m_images[page];
    }

    // The grey rows below `y` in column `x`, counted down from `y`.
    static int greyRun(const QImage& image, int x, int y)
    {
        int run = 0;
        while (y + run < image.height() && borderGrey(image.constScanLine(y + run)[x]))
            ++run;
        return run;
    }

    // The column of the longest grey run down from `y` in [from, to], and
    // that run's length.
    static std::pair<int, int> longestRun(const QImage& page, int from, int to, int y)
    {
        int bestX = -1, bestRun = 0;
        for (int x = std::max(0, from); x <= std::min(page.width() - 1, to); ++x) {
            const int run = y >= 0 && y < page.height() ? greyRun(page, x, y) : 0;
            if (run > bestRun) {
                bestRun = run;
                bestX = x;
            }
        }
        return {bestX, bestRun};
    }

    // A side of the border is the column of the longest grey run down from
    // the caption's middle, near the side the caption starts from (the
    // left, or the right of a right-to-left frame), or else where the
    // frame's width puts the other side (another control may cover one);
    // the run's end is the border's bottom.
    bool findBorder(int frame, Border& border)
    {
        const Control& c = m_form.controls[frame];
        const Word first = caption(frame);
        const QImage& page = image(first.page);
        if (page.isNull())
            return false;
        const Word last = *std::max_element(
            m_of[frame].begin(), m_of[frame].end(),
            [](const Word& a, const Word& b) { return a.box.right() < b.box.right(); });
        const double width = m_printed.job.px(c.width) * m_toImage;
        const double reach = m_printed.job.px(c.rightToLeft ? 160 : 80) * m_toImage + 6;
        // Where the caption puts the side it starts from.
        const double near = c.rightToLeft ? last.box.right() * m_toImage
                                          : first.box.left() * m_toImage - reach;
        const double far = c.rightToLeft ? near - width : near + width;
        const int y = int(first.box.center().y() * m_toImage) + 2;
        auto [x, run] = longestRun(page, int(near), int(near + reach), y);
        bool nearSide = true;
        if (run < 3) {
            std::tie(x, run) = longestRun(page, int(far - 2), int(far + reach + 2), y);
            nearSide = false;
        }
        if (run < 3)
            return false;
        const bool leftSide = nearSide != c.rightToLeft;
        border.page = first.page;
        border.top = first.box.center().y();
        border.bottom = (y + run - 1) / m_toImage;
        border.left = (leftSide ? x : x - width) / m_toImage;
        border.right = border.left + width / m_toImage;
        return true;
    }

    // Every word of a child on the frame's page lies above its bottom
    // border.
    void childrenInside(int frame, const Border& border)
    {
        for (int i = 0; i < m_form.controls.size(); ++i) {
            if (!holds(frame, i) || !insideOnTheForm(frame, i))
                continue;
            for (const Word& w : m_of[i]) {
                if (w.page != border.page || w.box.bottom() <= border.bottom + m_slack)
                    continue;
                // Words that start on a later part of the page than the
                // frame's box reaches (the foot) go on with the next page.
                fault(QStringLiteral("%1: %2 on page %3 prints %4 px below the bottom of %5")
                          .arg(nameOf(m_form, i), w.text)
                          .arg(w.page)
                          .arg(w.box.bottom() - border.bottom, 0, 'f', 1)
                          .arg(nameOf(m_form, frame)));
                break;
            }
        }
    }

    // What stands below the frame in its columns, outside it, prints below
    // its bottom border on the frame's page.
    void belowFollows(int frame, const Border& border)
    {
        const Form::Box f = m_form.formBox(frame);
        for (int i = 0; i < m_form.controls.size(); ++i) {
            const Form::Box c = m_form.formBox(i);
            if (i == frame || holds(frame, i) || holds(i, frame) || c.top < f.bottom ||
                c.right <= f.left || f.right <= c.left || m_form.scrollAreaOf(i) >= 0)
                continue;
            for (const Word& w : m_of[i]) {
                if (w.page != border.page || w.box.top() >= border.bottom - m_slack)
                    continue;
                fault(QStringLiteral("%1 stands below %2 but %3 prints above its bottom border "
                                     "on page %4")
                          .arg(nameOf(m_form, i), nameOf(m_form, frame), w.text)
                          .arg(w.page));
                break;
            }
        }
    }

    // The bottom border crosses no word of any control.
    void noBorderThroughWords(int frame, const Border& border)
    {
        for (int i = 0; i < m_form.controls.size(); ++i) {
            if (i == frame)
                continue;
            for (const Word& w : m_of[i]) {
                const bool across =
                    std::min(w.box.right(), border.right) - std::max(w.box.left(), border.left) >
                    m_slack;
                if (w.page != border.page || !across || border.bottom <= w.box.top() + m_slack ||
                    border.bottom >= w.box.bottom() - m_slack)
                    continue;
                fault(QStringLiteral("the bottom border of %1 runs through %2 of %3 on page %4")
                          .arg(nameOf(m_form, frame), w.text, nameOf(m_form, i))
                          .arg(w.page));
                break;
            }
        }
    }

    // Two children, one below the other on the form, never start their
    // words at one spot.
    void childrenApart(int frame)
    {
        for (int a = 0; a < m_form.controls.size(); ++a) {
            for (int b = 0; b < m_form.controls.size(); ++b) {
                if (a == b || m_of[a].isEmpty() || m_of[b].isEmpty() ||
                    m_form.controls[a].parent != frame || m_form.controls[b].parent != frame)
                    continue;
                const Form::Box x = m_form.formBox(a), y = m_form.formBox(b);
                const bool below = y.top >= x.bottom && x.left < y.right && y.left < x.right;
                const Word& p = m_of[a].first();
                const Word& q = m_of[b].first();
                if (below && p.page == q.page && std::abs(p.box.top() - q.box.top()) < m_slack &&
                    std::abs(p.box.left() - q.box.left()) < m_slack)
                    fault(QStringLiteral("%1 and %2 of %3 stand %4 twips apart but print on one "
                                         "spot on page %5")
                              .arg(nameOf(m_form, a), nameOf(m_form, b), nameOf(m_form, frame))
                              .arg(y.top - x.top)
                              .arg(p.page));
            }
        }
    }

    const Form& m_form;
    const Printed& m_printed;
    const double m_toImage;
    QList<QList<Word>> m_of;
    QHash<int, QImage> m_images;
    double m_slack = 2;
    QStringList m_faults;
};

} // namespace

QStringList checkFrames(const Form& form, const Printed& printed)
{
    if (printed.pdf.isEmpty())
        return {};
    return FrameCheck(form, printed).run();
}

} // namespace FormCheck
