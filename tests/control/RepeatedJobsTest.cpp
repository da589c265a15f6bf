// A job after another job on the same host form: a second print, and a print
// after a preview the user closed, give the pages of a fresh form's print,
// each word on the same page at the same place (read from the PDFs).
#include <functional>

#include "formcheck/FormCheck.h"
#include "support/TempDirTest.h"

using namespace FormCheck;

namespace {

// A frame at `top` holding a label, and later on the form a control of a
// large font that the job measures letters in.
Form frameThenLargeFont(int top, Kind large)
{
    Form form;
    const int frame = form.add(placed(Kind::Frame, 300, top, 4000, 1000, 1));
    form.add(placed(Kind::Label, 120, 300, 3000, 285, 2, frame));
    Control big = placed(large, 300, 2400, 5000, 700, 2);
    big.fontSize = 26;
    form.add(big);
    form.add(placed(Kind::Label, 300, 3300, 3000, 285, 2));
    return form;
}

struct Case
{
    const char* what;
    std::function<Form()> form;
};

const Case Cases[] = {
    {"a frame at the form's top, a check box of 26 points below it",
     [] { return frameThenLargeFont(0, Kind::CheckBox); }},
    {"a frame at the form's top, an option button of 26 points below it",
     [] { return frameThenLargeFont(0, Kind::OptionButton); }},
    {"a frame at the form's top, a frame of 26 points below it",
     [] { return frameThenLargeFont(0, Kind::Frame); }},
};

class RepeatedJobs : public TempDirTest
{
};

std::string report(const Case& c, const Form& form, const QStringList& faults)
{
    return (QString::fromLatin1(c.what) + QLatin1Char('\n') + faults.join(QLatin1Char('\n')) +
            QLatin1Char('\n') + form.dump())
        .toStdString();
}

} // namespace

TEST_F(RepeatedJobs, SecondPrintAndPrintAfterPreviewAreTheFreshPrint)
{
    for (const Job job : {Job{96, 100}, Job{600, 100}, Job{96, 50}}) {
        SCOPED_TRACE(job.name().toStdString());
        for (const Case& c : Cases) {
            const Form form = c.form();
            const Repeated twice = printTwice(form, job);
            ASSERT_FALSE(twice.first.pdf.isEmpty()) << c.what;
            ASSERT_GT(twice.first.words.size(), 0) << c.what;
            const QStringList secondFaults =
                checkSamePrint(twice.first, twice.second, QStringLiteral("the second print"));
            EXPECT_TRUE(secondFaults.isEmpty()) << report(c, form, secondFaults);
            const Repeated previewed = previewThenPrint(form, job);
            EXPECT_FALSE(previewed.previewPages.isEmpty()) << c.what;
            const QStringList afterPreviewFaults = checkSamePrint(
                twice.first, previewed.second, QStringLiteral("the print after a preview"));
            EXPECT_TRUE(afterPreviewFaults.isEmpty()) << report(c, form, afterPreviewFaults);
        }
    }
}

// The comparison itself: a print whose word moved, one with a page less
// and one with a word less are each told apart from the fresh print; the
// fresh print is the same as itself.
TEST_F(RepeatedJobs, ComparisonFindsMovedMissingAndExtraWords)
{
    Printed fresh;
    fresh.job = Job{96, 100};
    fresh.pdf = QStringLiteral("fresh.pdf");
    fresh.pages = 2;
    fresh.words = {{1, QStringLiteral("c00w0"), QRectF(100, 100, 40, 12)},
                   {2, QStringLiteral("c01w0"), QRectF(100, 80, 40, 12)}};
    struct Row
    {
        const char* what;
        std::function<void(Printed&)> change;
        int faults;
    };
    const Row rows[] = {
        {"unchanged", [](Printed&) {}, 0},
        {"a quarter point lower", [](Printed& p) { p.words[1].box.translate(0, 0.25 * 96 / 72); },
         0},
        {"a point lower", [](Printed& p) { p.words[1].box.translate(0, 96 / 72.0); }, 1},
        {"a point to the right", [](Printed& p) { p.words[0].box.translate(96 / 72.0, 0); }, 1},
        {"on another page", [](Printed& p) { p.words[1].page = 1; }, 1},
        {"a page less, a word less",
         [](Printed& p) {
             p.pages = 1;
             p.words.removeLast();
         },
         2},
        {"nothing printed", [](Printed& p) { p.pdf.clear(); }, 1},
    };
    for (const Row& row : rows) {
        Printed again = fresh;
        row.change(again);
        EXPECT_EQ(checkSamePrint(fresh, again, QStringLiteral("again")).size(), row.faults)
            << row.what;
    }
}
