#pragma once

#include <QByteArray>
#include <QString>

// The fonts the tests see: those of the project's font packages and a few
// faces of the tests' own, whatever else the machine has installed (the
// printing system's URW fonts, Noto, ...), so that lists of faces, the
// fonts that stand in for missing ones and the widths of texts are the same
// on every machine. The tests' own faces are project fonts under other
// names, for names a layout's 20-character field cuts and for a family that
// comes from two foundries.
namespace TestFonts {

// A name of exactly 20 characters (the layout's field): stored whole. Drawn
// by DejaVu Sans Mono's file.
constexpr const char* TwentyLetters = "Label Face Of Twenty";
// 21 characters; no other face begins with its first 20. Drawn by DejaVu
// Serif's file.
constexpr const char* TwentyOneLetters = "Label Face Twenty One";
// Two faces of 26 characters with the same first 20, drawn by Liberation
// Mono's and Liberation Serif Italic's files.
constexpr const char* TwentySixWide = "Label Face Twenty-Six Wide";
constexpr const char* TwentySixTall = "Label Face Twenty-Six Tall";
// One family from two foundries, which the font system lists as
// "Foundry Listed Sans [urw]" and "Foundry Listed Sans [UKWN]"; both drawn
// by Open Sans Regular's file.
constexpr const char* TwoFoundries = "Foundry Listed Sans";

// The data of a font named `family` that has no Latin letter, digit or
// blank, as a face made for another script: DejaVu Sans's glyphs with a
// character map of one Devanagari letter (U+0905). For
// QFontDatabase::addApplicationFontFromData; empty when the project font
// cannot be read.
QByteArray withoutLatin(const QString& family);
// The same with the ten digits 0 to 9 besides, as faces for Arabic or
// Devanagari have.
QByteArray digitsWithoutLatin(const QString& family);

// Points fontconfig at the tests' configuration. Call before the
// application object exists.
void install();

} // namespace TestFonts
