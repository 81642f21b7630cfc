/*
 * Paints a guitar fingerboard on a Canvas and maps points on it back to strings and frets.
 * DrawFingerboard paints the bands, the black area and the nut, then every column through
 * DrawFretColumn, which also repaints a single column over the area FretColumnRect gives. Column 0
 * is the open-string zone right of the last wire; each other column is the cell left of its wire.
 * GuitarHitTest turns a point into a string, a fret and a step from FretSteps, and
 * GuitarPositionOf turns a note index into a string and fret.
 */
#include "instruments/GuitarFingerboard.h"

#include "canvas/Canvas.h"

#include <QColor>

namespace {

const QColor Band(32, 80, 32);
const QColor NutLight(192, 160, 160);
const QColor WireShadow(128, 128, 128);
const QColor WireLight(192, 192, 192);
const QColor OpenZone(144, 64, 64);
const QColor FretCell(96, 32, 32);
const QColor DotOutline(96, 96, 96);
const QColor DotFill(160, 192, 224);
const QColor MarkerYellow(255, 255, 0);
const QColor MarkerRed(255, 0, 0);
const QColor StringColour(224, 224, 224);
constexpr int MarkerSize = 7;
constexpr int MarkerCentre = 3;

// FretColumnRect gives its rectangles an inclusive bottom one row above this.
int BoardBottom() { return GuitarTop + GuitarHeight; }

void DrawDot(Canvas& canvas, int column, int top) {
    // The dot is centred between the column's two wires, then moved one pixel right.
    const int left = (FretX(column - 1) + FretX(column)) / 2 - DotSize / 2 + 1;
    canvas.ellipse(left, top, left + DotSize, top + DotSize);
}

} // namespace

// Column 0 is filled from just right of the last wire to the canvas edge; the others are filled
// between their wires, and each wire is drawn as a light line with a shadow one pixel right.
void DrawFretColumn(Canvas& canvas, int column, bool withMarker, int selection, int selString, int selFret) {
    const int width = canvas.width();
    if (column == 0) {
        canvas.setBrushColor(OpenZone);
        canvas.fillRect(FretX(FretCount) + 2, GuitarTop, width, BoardBottom());
    } else {
        canvas.setBrushColor(FretCell);
        canvas.fillRect(FretX(column - 1) + 2, GuitarTop, FretX(column), BoardBottom());

        const int wire = FretX(column);
        canvas.setPenColor(WireLight);
        canvas.line(wire, GuitarTop, wire, BoardBottom());
        canvas.setPenColor(WireShadow);
        canvas.line(wire + 1, GuitarTop, wire + 1, BoardBottom());

        canvas.setPenColor(DotOutline);
        canvas.setBrushColor(DotFill);
        if (column == 3 || column == 7)
            DrawDot(canvas, column, GuitarHeight / 2 + GuitarTop - DotSize / 2);
        if (column == 5) {
            DrawDot(canvas, column, GuitarHeight / 4 + GuitarTop - DotSize / 2);
            DrawDot(canvas, column, (3 * GuitarHeight) / 4 + GuitarTop - DotSize / 2);
        }
    }

    // The marker is drawn only when asked for, when a selection exists (selection >= 0) and on the
    // selected fret's column. It sits 10 pixels left of a fretted column's wire, or 10 pixels
    // right of the last wire for an open string.
    if (withMarker && selection >= 0 && column == selFret) {
        const int mx = column > 0 ? FretX(column) - 10 : FretX(FretCount) + 10;
        // The 7-pixel marker spans my to my + 6, which puts the string at row my + 3; the 3-pixel
        // red centre at offset 2 spans my + 2 to my + 4.
        const int my = StringY(selString) - MarkerCentre;
        canvas.setBrushColor(MarkerYellow);
        canvas.fillRectAt(mx, my, MarkerSize, MarkerSize);
        canvas.setBrushColor(MarkerRed);
        canvas.fillRectAt(mx + 2, my + 2, 3, 3);
    }

    // The strings come last, across the marker's middle row, and run across
    // the column's whole span, over both bounding wires (column 1's also over
    // the nut and the black area left of it), so a column redrawn alone joins
    // its neighbours seamlessly.
    const QRect span = FretColumnRect(column, width);
    canvas.setPenColor(StringColour);
    for (int s = 1; s <= StringCount; ++s)
        canvas.line(span.left(), StringY(s), span.right() + 1, StringY(s));
}

void DrawFingerboard(Canvas& canvas, int selection, int selString, int selFret) {
    const int width = canvas.width();
    canvas.setBrushColor(Band);
    canvas.fillRect(0, 0, width, GuitarTop);
    canvas.fillRect(0, BoardBottom(), width, canvas.height());
    canvas.setBrushColor(Qt::black);
    canvas.fillRect(0, GuitarTop, NutX, BoardBottom());

    canvas.setPenColor(NutLight);
    canvas.line(NutX, GuitarTop, NutX, BoardBottom());
    canvas.setPenColor(WireShadow);
    canvas.line(NutX + 1, GuitarTop, NutX + 1, BoardBottom());

    // The columns draw the marker themselves.
    for (int column = 0; column <= FretCount; ++column)
        DrawFretColumn(canvas, column, true, selection, selString, selFret);
}

QRect PositionMarkRect(int string, int fret, int width) {
    // A fretted mark is centred one pixel right of the midpoint between its wires; an open-string
    // mark is centred in the zone from the last wire + 2 to the canvas width.
    const int centreX = fret > 0 ? (FretX(fret - 1) + FretX(fret)) / 2 + 1 : (FretX(FretCount) + 2 + width) / 2;
    const int half = PositionMarkSize / 2;
    return {centreX - half, StringY(string) - half, PositionMarkSize, PositionMarkSize};
}

void DrawPositionMark(Canvas& canvas, int string, int fret, const QColor& colour) {
    const QRect mark = PositionMarkRect(string, fret, canvas.width());
    canvas.setPenColor(Qt::black);
    canvas.setBrushColor(colour);
    canvas.ellipse(mark.left(), mark.top(), mark.right() + 1, mark.bottom() + 1);
}

QRect FretColumnRect(int column, int width) {
    const int left = column == 0 ? FretX(FretCount) : column == 1 ? 0 : FretX(column - 1);
    // Other columns reach FretX(column) + 1, so they include their wire's shadow.
    const int right = column == 0 ? width - 1 : FretX(column) + 1;
    return {QPoint(left, GuitarTop), QPoint(right, BoardBottom() - 1)};
}

GuitarHit GuitarHitTest(int x, int y) {
    GuitarHit hit;
    const int half = StringSpacing() / 2;
    // String s owns the rows StringY(s) - half to StringY(s) + half - 1.
    int string = StringCount;
    bool stringFound = false;
    // The scan starts at string StringCount. A y at or past the bottom of the band being tested
    // misses and gives 0, a y inside the band finds that string, and a y above it tries the string
    // before; running out of strings also leaves 0.
    while (string > 0 && !stringFound) {
        if (StringY(string) + half <= y)
            string = 0;
        else if (StringY(string) - half <= y)
            stringFound = true;
        else
            --string;
    }
    hit.string = string;
    if (string == 0)
        return hit;
    // Each wire's dead zone is FretX(n) - 1 to FretX(n) + 2.
    bool cellFound = false;
    int fret = FretCount;
    // The scan runs leftward from the last wire. An x right of a wire's dead zone lies in that
    // wire's cell, an x inside the zone gives -1, and running past wire 0 also leaves -1.
    while (fret > -1 && !cellFound) {
        if (FretX(fret) + 2 < x)
            cellFound = true;
        else if (FretX(fret) - 2 < x)
            fret = -1;
        else
            --fret;
    }
    // Right of wire f lies fret cell f + 1; right of the last wire the open
    // string.
    if (fret >= 0)
        fret = fret == FretCount ? 0 : fret + 1;
    hit.fret = fret;
    if (fret >= 0)
        hit.step = FretSteps[static_cast<std::size_t>(string - 1)][static_cast<std::size_t>(fret)];
    return hit;
}

void GuitarPositionOf(int noteIndex, int& string, int& fret) {
    // Strings cycle fastest: noteIndex = k * StringCount + (s - 1) gives string s and the k-th
    // fret of that string whose step is not negative.
    string = noteIndex % StringCount + 1;
    fret = -1;
    int naturals = noteIndex / StringCount;
    const auto& steps = FretSteps[static_cast<std::size_t>(string - 1)];
    for (int f = 0; f < static_cast<int>(steps.size()); ++f) {
        // Frets with a negative step are skipped. When the string has fewer than k + 1 such frets,
        // fret stays -1.
        if (steps[static_cast<std::size_t>(f)] < 0)
            continue;
        if (naturals-- == 0) {
            fret = f;
            return;
        }
    }
}
