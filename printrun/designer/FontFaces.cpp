#include "printrun/designer/FontFaces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <utility>

#include "entry/store/TicketFileRecord.h"
#include "platform/fonts/FontSubstitutes.h"
#include "platform/runtime/Values.h"

using namespace platform;

namespace {

// Names that fontconfig (and Qt over it) answer with whatever font the
// system prefers for a kind of letter, not faces of their own: a layout that
// names one prints in a font that differs from machine to machine.
const QSet<QString>& genericNames()
{
    static const QSet<QString> names = {
        QStringLiteral("sans serif"), QStringLiteral("sans-serif"), QStringLiteral("sans"),
        QStringLiteral("serif"),      QStringLiteral("monospace"),  QStringLiteral("mono"),
        QStringLiteral("cursive"),    QStringLiteral("fantasy"),    QStringLiteral("system-ui"),
        QStringLiteral("emoji"),      QStringLiteral("math"),       QStringLiteral("fangsong"),
    };
    return names;
}

// A face made for formulae carries the Mathematical Alphanumeric Symbols
// block of Unicode (U+1D400 to U+1D7FF) nearly whole; a text face has none
// of it or a few of its letters (DejaVu Serif about a tenth).
bool isMathFace(const QString& family)
{
    constexpr char32_t First = 0x1D400;
    constexpr char32_t Last = 0x1D7FF;
    const QRawFont raw = QRawFont::fromFont(QFont(family));
    if (!raw.isValid())
        return false;
    int covered = 0;
    for (char32_t c = First; c <= Last; ++c)
        covered += raw.supportsCharacter(c) ? 1 : 0;
    return covered * 2 > int(Last - First + 1);
}

bool isTextFace(const QString& family)
{
    return !QFontDatabase::isPrivateFamily(family) && !genericNames().contains(family.toLower()) &&
           !isMathFace(family);
}

// The four styles in list order; a style's place is styleIndex of its flags.
struct NamedStyle
{
    const char* name;
    bool bold;
    bool italic;
};
constexpr NamedStyle FourStyles[] = {
    {"Regular", false, false},
    {"Italic", false, true},
    {"Bold", true, false},
    {"Bold Italic", true, true},
};

int styleIndex(bool bold, bool italic)
{
    return (bold ? 2 : 0) + (italic ? 1 : 0);
}

// The font that draws a ticket's Latin letters in `font`: the font itself,
// or the one the font system falls back to for letters a face lacks (a face
// made for another script). Letters only: faces for Arabic or Devanagari
// carry the digits 0 to 9, which would outnumber the letters drawn by the
// fallback. Null when nothing is drawn.
QRawFont latinFont(const QFont& font)
{
    QTextLayout layout(QStringLiteral("AaBbCcXxYyZz"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QRawFont most;
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.glyphIndexes().size() > glyphs) {
            glyphs = run.glyphIndexes().size();
            most = run.rawFont();
        }
    }
    return most;
}

// The family and style that print `font`'s Latin text.
std::pair<QString, QString> latinFace(const QFont& font)
{
    const QFontInfo matched(font);
    const QString family = FontSubstitutes::withoutFoundry(matched.family());
    const QRawFont drawing = latinFont(font);
    if (!drawing.isValid())
        return {family, matched.styleName()};
    const QString drawingFamily = FontSubstitutes::withoutFoundry(drawing.familyName());
    if (drawingFamily.compare(family, Qt::CaseInsensitive) == 0)
        return {family, matched.styleName()};
    return {drawingFamily, drawing.styleName()};
}

// A family and style as one name, without the style's words that the
// family's name already says ("DejaVu Sans Condensed" in its "Condensed"
// style is "DejaVu Sans Condensed").
QString faceName(const QString& family, const QString& style)
{
    const QStringList familyWords = family.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList words{family};
    for (const QString& word : style.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!familyWords.contains(word, Qt::CaseInsensitive))
            words.append(word);
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

QStringList FontFaces::names(const QString& stored)
{
    // The first spelling of a name is kept: the stored one, then the
    // table's, then the installed font's.
    QStringList candidates;
    if (!stored.isEmpty() && listed(stored) == stored)
        candidates.append(stored);
    candidates.append(FontSubstitutes::faces());
    for (const QString& family : QFontDatabase::families()) {
        if (isTextFace(family))
            candidates.append(FontSubstitutes::withoutFoundry(family));
    }
    QStringList names;
    QSet<QString> seen;
    for (const QString& name : candidates) {
        if (!seen.contains(name.toLower())) {
            seen.insert(name.toLower());
            names.append(name);
        }
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QString FontFaces::listed(const QString& stored)
{
    FontSubstitutes::install();
    return FontSubstitutes::uncut(stored);
}

QString FontFaces::storedName(const QString& face)
{
    return Values::trimBlanks(Values::fixedWidth(face, TicketFileRecord::FontNameWidth));
}

QList<FontFaces::Style> FontFaces::styles(const QString& face)
{
    bool has[4] = {};
    const QString family = printingFamily(face);
    // Semi-bold and heavier count as bold: the weight the bold flag asks for
    // is nearer to them than to the regular weight.
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont font = QFontDatabase::font(family, style, 12);
        has[styleIndex(font.weight() >= QFont::DemiBold, font.style() != QFont::StyleNormal)] =
            true;
    }
    const bool any = std::any_of(std::begin(has), std::end(has), [](bool h) { return h; });
    QList<Style> offered;
    for (int i = 0; i < 4; ++i) {
        if (has[i] || !any)
            offered.append({QString::fromLatin1(FourStyles[i].name), FourStyles[i].bold,
                            FourStyles[i].italic});
    }
    return offered;
}

QFont FontFaces::printingFont(const QString& face)
{
    FontSubstitutes::install();
    return QFont(FontSubstitutes::printedFace(storedName(face)));
}

QString FontFaces::printedAs(const QString& face, bool bold, bool italic)
{
    QFont font = printingFont(face);
    font.setBold(bold);
    font.setItalic(italic);
    const auto [family, style] = latinFace(font);
    return faceName(family, style);
}

QString FontFaces::printingFamily(const QString& face)
{
    return latinFace(printingFont(face)).first;
}
