// Pressing, dragging and releasing the pointer on the instrument: the marker
// follows the answering key or position under the pointer, and the release
// point is the answer.
#include "Main.h"

namespace {

// The answer a Step gives: the Step itself in the full range and on the
// guitar, its letter alone in the single octave.
Answer AnswerFor(int step, bool fullRange) {
    return fullRange ? Answer::step(step) : Answer::letter(LetterIndexOf(step));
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

std::optional<GuitarHit> TFormQuavelet::AnsweringHitAt(int x, int y) const {
    GuitarHit hit = InstrumentHitTest(x, y);
    // Black keys, wires, sharps and everything outside answer nothing.
    if (hit.step < 0)
        return std::nullopt;
    hit.fret = hit.fret.value_or(0);
    return hit;
}

bool TFormQuavelet::IsSelected(const GuitarHit& hit) const {
    // Two guitar positions with the same Step are different selections.
    return hit.step == FSelection && (Session.inputType() != TInputType::itGuitar ||
                                      (hit.string == FSelString && hit.fret == FSelFret));
}

void TFormQuavelet::Select(const GuitarHit& hit) {
    FSelection = hit.step;
    if (Session.inputType() == TInputType::itGuitar) {
        FSelString = hit.string;
        FSelFret = hit.fret.value_or(0);
    }
}

void TFormQuavelet::pbxInstrumentMouseMove(Qt::KeyboardModifiers, int x, int y) {
    if (!FTracking)
        return;
    // A point that answers nothing leaves the marker where it was.
    const std::optional<GuitarHit> hit = AnsweringHitAt(x, y);
    if (!hit || IsSelected(*hit))
        return;
    ShowSelection(false);
    Select(*hit);
    ShowSelection(true);
}

void TFormQuavelet::pbxInstrumentMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (!FTracking)
        return;
    FTracking = false;
    ShowSelection(false);
    const std::optional<GuitarHit> hit = AnsweringHitAt(x, y);
    if (!hit) {
        FSelection = -1;
        return;
    }
    Select(*hit);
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
