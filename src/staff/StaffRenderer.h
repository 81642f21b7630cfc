#pragma once

#include "quiz/NoteTable.h"

#include <QColor>
#include <QImage>

#include <optional>

class Canvas;
class ImageList;

// The staff area's fixed geometry, in the staff box's own pixels.
namespace StaffGeometry {
inline constexpr int LineSpacing = 10;
inline constexpr int StaffWidth = 200;    // the lines cover x = 0 to 199
inline constexpr int RightBarX = 200;
inline constexpr int GuitarBarBottom = 62;
inline constexpr int BothStavesBarBottom = 137;
inline constexpr int ClefLeft = 6;
inline constexpr int UpperClefTop = 8;
inline constexpr int LowerClefTop = 83;
inline constexpr int EraseBandWidth = 24;
inline constexpr int LastNoteLeft = 172;  // the twentieth note's cell
inline constexpr int NoteSpacing = 6;
} // namespace StaffGeometry

// The inks of the staff on a background. On a light one: black lines and
// the pictures as drawn (no tint). On a dark one: light lines, glyphs in play
// tinted as light, and a clef out of play in a dimmer grey that is still
// legible (a contrast of at least 4.5:1).
struct StaffInks {
    QColor lines = Qt::black;
    std::optional<QColor> active;
    std::optional<QColor> inactive;
};
StaffInks StaffInksFor(const QColor& background);

// The x of the note cell while this many notes are still to come.
int NoteLeftFor(int notesLeft);

// Clef pictures by staff choice: 0 bass black, 1 treble black, 2 bass grey,
// 3 treble grey; a staff whose notes are not in play gets a grey clef.
int UpperClefFor(TStaffChoice choice);
int LowerClefFor(TStaffChoice choice);

// Clears the band x = left .. left + width - 1 to the background and draws
// the staff lines across it: the treble staff, and the bass staff unless the
// guitar shows its single staff.
void DrawStaffLinesOn(Canvas& canvas, bool guitar, int left, int width, const QColor& background);
// Clears the area and draws the staff lines across x = 0 .. width - 1 and
// the bars at both ends, the right one at x = width.
void DrawStaffOn(Canvas& canvas, bool guitar, const QColor& background, int width = StaffGeometry::StaffWidth);

// A cell-sized picture of glyph `index` on the background colour, drawn
// through its mask into a temporary bitmap that the caller owns (and so
// releases on every path). The bitmap is reused between glyphs: its whole
// area is cleared first.
void ComposeGlyph(QImage& bitmap, const ImageList& list, int index, const QColor& background);

// Both clefs for a staff choice, copied opaquely at their places.
void DrawClefsOn(Canvas& canvas, const ImageList& clefs, TStaffChoice choice, bool guitar, const QColor& background);
// Recolours a composed glyph: its black pixels take the ink colour and its
// grey edge pixels the colour halfway between the ink and the background,
// so a coloured note keeps the shape of a black one.
void TintGlyph(QImage& bitmap, const QColor& background, const QColor& ink);

// A note glyph with its top left corner at (left, top): only the pixels that
// differ from the background are painted, so the staff shows through. With an
// ink colour the glyph is drawn in that colour instead of black.
void DrawNoteGlyphOn(Canvas& canvas, const ImageList& notes, int glyph, int left, int top, const QColor& background,
                     std::optional<QColor> ink = std::nullopt);
