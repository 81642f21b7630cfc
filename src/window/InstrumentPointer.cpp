// Pressing, dragging and releasing the pointer on the instrument: the marker
// follows the answering key or position under the pointer, and the release
// point is the answer.
#include "Main.h"

namespace {

// The answer code of a Step: the Step itself in the full range and on the
// guitar, its letter alone in the single octave.
int AnswerCodeFor(int step, bool fullRange) {
    return fullRange ? step : AnswerCode::ForLetter(LetterIndexOf(step));
}

} // namespace

GuitarHit TFormQuavelet::InstrumentHitTest(int x, int y) const {
    if (Session.inputType() == TInputType::itGuitar)
        return GuitarHitTest(x, y);
    return GuitarHit{PianoHitTest(x, y), 0, 0};
}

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
    const GuitarHit hit = InstrumentHitTest(x, y);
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
    const bool guitar = Session.inputType() == TInputType::itGuitar;
    const GuitarHit hit = InstrumentHitTest(x, y);
    const int step = hit.step;
    const int string = hit.string;
    const int fret = hit.fret.value_or(0);
    // Black keys, wires, sharps and everything outside leave the marker where
    // it was.
    if (step < 0)
        return;
    // Two guitar positions with the same Step are different selections.
    if (step == FSelection && (!guitar || (string == FSelString && fret == FSelFret)))
        return;
    ShowSelection(false);
    FSelection = step;
    if (guitar) {
        FSelString = string;
        FSelFret = fret;
    }
    ShowSelection(true);
}

void TFormQuavelet::pbxInstrumentMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (!FTracking)
        return;
    FTracking = false;
    ShowSelection(false);
    const bool guitar = Session.inputType() == TInputType::itGuitar;
    const GuitarHit hit = InstrumentHitTest(x, y);
    const int step = hit.step;
    const int string = hit.string;
    const int fret = hit.fret.value_or(0);
    if (step < 0) {
        FSelection = -1;
        return;
    }
    FSelection = step;
    if (guitar) {
        FSelString = string;
        FSelFret = fret;
    }
    if (Session.running())
        CheckAnswer(AnswerCodeFor(FSelection, FFullRange));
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
