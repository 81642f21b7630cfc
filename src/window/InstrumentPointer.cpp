// Pressing, dragging and releasing the pointer on the instrument: the marker
// follows the answering key or position under the pointer, and the release
// point is the answer.
#include "window/Main.h"

namespace {

// The answer a Step gives: the Step itself in the full range and on the
// guitar, its letter alone in the single octave.
Answer AnswerFor(int step, bool fullRange) {
    return fullRange ? Answer::step(step) : Answer::letter(LetterIndexOf(step));
}

// The position under a point of the instrument shown; the piano reports
// only its Step.
GuitarHit InstrumentHitTest(const TFormQuavelet& window, int x, int y) {
    if (window.Session.inputType() == TInputType::itGuitar)
        return window.GuitarHitTest(x, y);
    return GuitarHit{window.PianoHitTest(x, y), 0, 0};
}

// The position under a point that answers (a white key, a fret cell or an
// open string on a string's band), its fret 0 when open; nothing anywhere
// else. The pointer's move and release both select through it.
std::optional<GuitarHit> AnsweringHitAt(const TFormQuavelet& window, int x, int y) {
    GuitarHit hit = InstrumentHitTest(window, x, y);
    // Black keys, wires, sharps and everything outside answer nothing.
    if (hit.step < 0)
        return std::nullopt;
    hit.fret = hit.fret.value_or(0);
    return hit;
}

bool IsSelected(const TFormQuavelet& window, const GuitarHit& hit) {
    // Two guitar positions with the same Step are different selections.
    return hit.step == window.FSelection && (window.Session.inputType() != TInputType::itGuitar ||
                                             (hit.string == window.FSelString && hit.fret == window.FSelFret));
}

// Makes the position the selection: its Step, and on the guitar its string
// and fret.
void Select(TFormQuavelet& window, const GuitarHit& hit) {
    window.FSelection = hit.step;
    if (window.Session.inputType() == TInputType::itGuitar) {
        window.FSelString = hit.string;
        window.FSelFret = hit.fret.value_or(0);
    }
}

} // namespace

void TFormQuavelet::pbxInstrumentMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    // A press while one is in progress (a second button, or a release that
    // never arrived because a message box opened meanwhile) starts afresh:
    // the marker shown is erased first, before the guitar's search overwrites
    // the position it is erased from, so none is left behind.
    if (FTracking) {
        ShowSelection(false);
        FTracking = false;
        FSelection = -1;
    }
    // On the guitar the selected string and fret take what the search
    // reached, also on a miss (the fret only when a string was found);
    // nothing reads them while no Step is selected.
    const GuitarHit hit = InstrumentHitTest(*this, x, y);
    if (Session.inputType() == TInputType::itGuitar) {
        FSelString = hit.string;
        if (hit.fret)
            FSelFret = *hit.fret;
    }
    if (hit.step < 0)
        return;
    FTracking = true;
    FSelection = hit.step;
    ShowSelection(true);
}

void TFormQuavelet::pbxInstrumentMouseMove(Qt::KeyboardModifiers, int x, int y) {
    if (!FTracking)
        return;
    // A point that answers nothing leaves the marker where it was.
    const std::optional<GuitarHit> hit = AnsweringHitAt(*this, x, y);
    if (!hit || IsSelected(*this, *hit))
        return;
    ShowSelection(false);
    Select(*this, *hit);
    ShowSelection(true);
}

void TFormQuavelet::pbxInstrumentMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (!FTracking)
        return;
    FTracking = false;
    ShowSelection(false);
    const std::optional<GuitarHit> hit = AnsweringHitAt(*this, x, y);
    if (!hit) {
        FSelection = -1;
        return;
    }
    Select(*this, *hit);
    giveAnswer(AnswerFor(FSelection, FFullRange));
    FSelection = -1;
}

void TFormQuavelet::pbxInstrumentPressLost() {
    // Left alone, the marker would stay on the keys and, with FTracking
    // still set, follow the pointer with no button held.
    if (!FTracking)
        return;
    FTracking = false;
    ShowSelection(false);
    FSelection = -1;
}
