#include "staff/StaffRenderer.h"

#include "canvas/Canvas.h"
#include "canvas/Contrast.h"
#include "canvas/ImageList.h"
#include "canvas/PixelRows.h"

using namespace StaffGeometry;

int NoteLeftFor(int notesLeft) { return LastNoteLeft - NoteSpacing * notesLeft; }

int UpperClefFor(TStaffChoice choice) { return choice == TStaffChoice::scBass ? 3 : 1; }

int LowerClefFor(TStaffChoice choice) { return choice == TStaffChoice::scTreble ? 2 : 0; }

StaffInks StaffInksFor(const QColor& background) {
    if (!Contrast::isDark(background))
        return {};
    // Lines and glyphs in play in white; a clef out of play in the dimmest
    // grey that is still plainly legible, so it reads as the weaker one.
    return {Qt::white, QColor(Qt::white), Contrast::greyWithRatio(background, Contrast::Legible + 0.3)};
}

void DrawStaffLinesOn(Canvas& canvas, bool guitar, int left, int width, const QColor& background) {
    canvas.setBrushColor(background);
    canvas.fillRect(left, 0, left + width, canvas.height());
    canvas.setPenColor(StaffInksFor(background).lines);
    for (int i = 0; i < 5; ++i) {
        const int treble = TrebleTopLineY + LineSpacing * i;
        canvas.line(left, treble, left + width, treble);
        if (!guitar) {
            const int bass = BassTopLineY + LineSpacing * i;
            canvas.line(left, bass, left + width, bass);
        }
    }
}

void DrawStaffOn(Canvas& canvas, bool guitar, const QColor& background, int width) {
    DrawStaffLinesOn(canvas, guitar, 0, width, background);
    const int bottom = guitar ? GuitarBarBottom : BothStavesBarBottom;
    canvas.setPenColor(StaffInksFor(background).lines);
    canvas.line(0, TrebleTopLineY, 0, bottom + 1);
    canvas.line(width, TrebleTopLineY, width, bottom + 1);
}

void ComposeGlyph(QImage& bitmap, const ImageList& list, int index, const QColor& background) {
    if (bitmap.size() != list.cellSize())
        bitmap = QImage(list.cellSize(), QImage::Format_RGB32);
    bitmap.fill(background);
    list.draw(bitmap, 0, 0, index);
}

namespace {
// The row of a clef cell that carries the top staff line's segment.
constexpr int ClefLineRow = TrebleTopLineY - UpperClefTop;

// On a dark background the black clef is drawn in the ink of its state: the
// grey pictures are made for a light background only.
void ComposeClef(QImage& bitmap, const ImageList& clefs, int index, const QColor& background) {
    const StaffInks inks = StaffInksFor(background);
    if (!inks.active) {
        ComposeGlyph(bitmap, clefs, index, background);
        return;
    }
    const bool inPlay = index < 2;
    ComposeGlyph(bitmap, clefs, inPlay ? index : index - 2, background);
    if (inPlay) {
        TintGlyph(bitmap, background, *inks.active);
        return;
    }
    // The cell's own staff-line segments continue the staff's lines: they
    // keep the lines' ink, and only the clef itself is dimmed.
    const QImage black = bitmap.copy();
    TintGlyph(bitmap, background, *inks.inactive);
    for (int row = ClefLineRow; row < bitmap.height(); row += LineSpacing)
        for (int x = 0; x < bitmap.width(); ++x)
            if ((black.pixel(x, row) | 0xff000000u) == qRgb(0, 0, 0))
                bitmap.setPixel(x, row, inks.lines.rgb());
}
} // namespace

void DrawClefsOn(Canvas& canvas, const ImageList& clefs, TStaffChoice choice, bool guitar, const QColor& background) {
    QImage bitmap; // released when this returns, also on an exception
    ComposeClef(bitmap, clefs, UpperClefFor(choice), background);
    canvas.drawOpaque(ClefLeft, UpperClefTop, bitmap);
    if (!guitar) {
        ComposeClef(bitmap, clefs, LowerClefFor(choice), background);
        canvas.drawOpaque(ClefLeft, LowerClefTop, bitmap);
    }
}

void TintGlyph(QImage& bitmap, const QColor& background, const QColor& ink) {
    const QRgb back = background.rgb();
    const QRgb black = qRgb(0, 0, 0);
    const QRgb edge = qRgb((qRed(back) + ink.red()) / 2, (qGreen(back) + ink.green()) / 2,
                           (qBlue(back) + ink.blue()) / 2);
    for (int y = 0; y < bitmap.height(); ++y) {
        QRgb* row = PixelRow(bitmap, y);
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb pixel = row[x] | 0xff000000u;
            if (pixel != back)
                row[x] = pixel == black ? ink.rgb() : edge;
        }
    }
}

void DrawNoteGlyphOn(Canvas& canvas, const ImageList& notes, int glyph, int left, int top, const QColor& background,
                     std::optional<QColor> ink) {
    QImage bitmap;
    ComposeGlyph(bitmap, notes, glyph, background);
    if (ink)
        TintGlyph(bitmap, background, *ink);
    canvas.drawTransparent(left, top, bitmap, background);
}
