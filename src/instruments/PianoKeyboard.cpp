/*
 * Draws the piano into a Canvas from a TKeyboardLayout and maps points and pitches back to white
 * keys. Every x comes from KeyLeft, so drawing, hit testing and the marker agree on where key n
 * lies. DrawPiano paints the bare keyboard first; ShowPianoSelection then draws or erases the
 * marker over it, reading the key's colour back from the canvas.
 */
#include "instruments/PianoKeyboard.h"

#include "canvas/Canvas.h"
#include "quiz/Pitches.h"

#include <QColor>

namespace {

const QColor GreyKey(224, 224, 224);
const QColor WhiteKey(255, 255, 255);
const QColor MiddleCTint(224, 255, 255);
const QColor KeyStrip(192, 64, 0);
const QColor Backdrop(64, 0, 0);
const QColor MarkerRed(255, 0, 0);
constexpr int KeyStripHeight = 5;

} // namespace

int KeyboardLayoutFor(bool fullRange, TStaffChoice staffChoice) {
    // An unlisted staff choice also falls back to layout 0.
    if (!fullRange)
        return 0;
    switch (staffChoice) {
    case TStaffChoice::scTreble: return 1;
    case TStaffChoice::scBass: return 2;
    case TStaffChoice::scAll: return 3;
    }
    return 0;
}

int KeyLeft(const TKeyboardLayout& layout, int width, int n) {
    // Integer halving puts an odd leftover pixel on the right: layout 0 in a 215-wide box leaves
    // 5, so key 0 starts at x 2 and the right margin is 3.
    return (width - layout.KeyCount * layout.WhiteWidth) / 2 + n * layout.WhiteWidth;
}

int PianoHitTest(const TKeyboardLayout& layout, int width, int x, int y) {
    const int left = KeyLeft(layout, width, 0);
    if (x < left || x >= KeyLeft(layout, width, layout.KeyCount) || y < 0 || y >= layout.WhiteHeight)
        return -1;
    const int k = (x - left) / layout.WhiteWidth;
    const int candidate = layout.FirstStep + k;
    // Below the black keys the whole width of a white key counts.
    if (y >= layout.BlackHeight)
        return candidate;
    const int offset = (x - left) % layout.WhiteWidth;
    const int halfBlack = layout.BlackWidth / 2;
    // Above BlackHeight, a point within half a black key's width of a boundary that has a black
    // key lies on that black key, at either end of the white key.
    if (!layout.NoBlackKey.contains(k) && offset < halfBlack)
        return -1;
    if (!layout.NoBlackKey.contains(k + 1) && offset > layout.WhiteWidth - halfBlack)
        return -1;
    return candidate;
}

void DrawPiano(Canvas& canvas, const TKeyboardLayout& layout, bool markMiddleC) {
    const int width = canvas.width();
    const int height = canvas.height();
    const int activeLeft = KeyLeft(layout, width, (layout.KeyCount - layout.ActiveCount) / 2);
    const int activeRight = activeLeft + layout.ActiveCount * layout.WhiteWidth;

    canvas.setBrushColor(GreyKey);
    // Grey covers the margins and the inactive keys at both ends; the lines and black keys go over
    // all the fills afterwards.
    canvas.fillRect(0, 0, activeLeft, layout.WhiteHeight);
    canvas.fillRect(activeRight, 0, width, layout.WhiteHeight);
    canvas.setBrushColor(WhiteKey);
    canvas.fillRectAt(activeLeft, 0, layout.ActiveCount * layout.WhiteWidth, layout.WhiteHeight);
    if (markMiddleC) {
        canvas.setBrushColor(MiddleCTint);
        canvas.fillRectAt(KeyLeft(layout, width, MiddleCStep - layout.FirstStep), 0, layout.WhiteWidth,
                          layout.WhiteHeight);
    }

    // The outer boundaries take part like the others, so a black key that
    // belongs there lies half over the end key and half over the margin.
    canvas.setPenColor(Qt::black);
    canvas.setBrushColor(Qt::black);
    for (int i = 0; i <= layout.KeyCount; ++i) {
        const int x = KeyLeft(layout, width, i);
        canvas.line(x, 0, x, layout.WhiteHeight);
        if (!layout.NoBlackKey.contains(i))
            canvas.fillRectAt(x - layout.BlackWidth / 2, 0, layout.BlackWidth, layout.BlackHeight);
    }

    canvas.setBrushColor(KeyStrip);
    canvas.fillRectAt(0, layout.WhiteHeight, width, KeyStripHeight);
    canvas.setBrushColor(Backdrop);
    canvas.fillRect(0, layout.WhiteHeight + KeyStripHeight, width, height);
}

namespace {

struct MarkerGeometry {
    int size = 0;  // the outer square's side
    int inner = 0; // the inner square's side, of the same parity
    int left = 0;
    int top = 0;
};

bool MarkerFor(const TKeyboardLayout& layout, int width, int selection, MarkerGeometry& marker) {
    // Any of the KeyCount keys, grey ones included, can hold the marker.
    if (selection < layout.FirstStep || selection >= layout.FirstStep + layout.KeyCount)
        return false;
    // An odd width gets an even side so the square centres on the key's pixels right of its
    // boundary line: WhiteWidth 21 gives size 10 and an offset of (21 - 10 + 1) / 2 = 6, covering
    // pixels 6 to 15 with 5 free on each side within 1 to 20.
    marker.size = layout.WhiteWidth / 2;
    if (layout.WhiteWidth % 2 != 0)
        marker.size &= ~1;
    marker.left = KeyLeft(layout, width, selection - layout.FirstStep) + (layout.WhiteWidth - marker.size + 1) / 2;
    // The square ends 4 pixels above the key's lower edge, well below the
    // black keys.
    marker.top = layout.WhiteHeight - marker.size - 4;
    // inner takes the parity of size so the inset is a whole number: size 10 gives inner 4 and
    // inset 3.
    marker.inner = marker.size / 2;
    if (marker.size % 2 != 0)
        marker.inner |= 1;
    else
        marker.inner &= ~1;
    return true;
}

} // namespace

QRect PianoMarkerRect(const TKeyboardLayout& layout, int width, int selection) {
    MarkerGeometry marker;
    if (!MarkerFor(layout, width, selection, marker))
        return {};
    return {marker.left, marker.top, marker.size, marker.size};
}

void ShowPianoSelection(Canvas& canvas, const TKeyboardLayout& layout, int selection, bool show) {
    MarkerGeometry marker;
    if (!MarkerFor(layout, canvas.width(), selection, marker))
        return;
    if (show) {
        canvas.setBrushColor(MarkerRed);
        canvas.fillRectAt(marker.left, marker.top, marker.size, marker.size);
        // The centre shows the key's own colour, read just above the square.
        canvas.setBrushColor(canvas.pixel(marker.left, marker.top - 1));
        const int inset = (marker.size - marker.inner) / 2;
        canvas.fillRectAt(marker.left + inset, marker.top + inset, marker.inner, marker.inner);
    } else {
        canvas.setBrushColor(canvas.pixel(marker.left, marker.top - 1));
        canvas.fillRectAt(marker.left, marker.top, marker.size, marker.size);
    }
}

int PianoKeyForPitch(const TKeyboardLayout& layout, bool fullRange, int midiNote) {
    const std::optional<int> step = StepOfPitch(midiNote);
    if (!step)
        return -1;
    // A Step with a key in the layout, grey ones included, is its own answer.
    if (*step >= layout.FirstStep && *step < layout.FirstStep + layout.KeyCount)
        return *step;
    if (fullRange)
        return -1;
    // Steps 12 to 18: C4 to B4, one of each letter.
    return MiddleCStep + ((*step - MiddleCStep) % 7 + 7) % 7;
}
