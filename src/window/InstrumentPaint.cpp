// The window's instrument operations: each picks the current layout and the
// box's size and hands them to the plain keyboard and fingerboard functions.
#include "window/Main.h"

#include "canvas/Canvas.h"
#include "instruments/GuitarFingerboard.h"
#include "instruments/NameLabels.h"
#include "instruments/PianoKeyboard.h"

#include <algorithm>

namespace {

const TKeyboardLayout& CurrentLayout(std::uint8_t index) { return KeyboardLayouts.at(index); }

} // namespace

void TFormQuavelet::SelectKeyboardLayout() {
    FLayout = static_cast<std::uint8_t>(KeyboardLayoutFor(FFullRange, Session.staffChoice()));
    pbxInstrumentPaint();
}

int TFormQuavelet::KeyLeft(int n) const { return ::KeyLeft(CurrentLayout(FLayout), pbxInstrument->designSize().width(), n); }

void TFormQuavelet::pbxInstrumentPaint() {
    switch (Session.inputType()) {
    case TInputType::itPianoKeys: {
        Canvas canvas = pbxInstrument->canvas();
        DrawPiano(canvas, CurrentLayout(FLayout), FFullRange || FShowNoteNames);
        ShowSelection(true);
        // The keys held on a MIDI keyboard, in the layout just drawn.
        FHeldKeys.clear();
        ShowHeldKeys();
        break;
    }
    case TInputType::itGuitar: {
        Canvas canvas = pbxInstrument->canvas();
        DrawFingerboard(canvas, FSelection, FSelString, FSelFret);
        FHeldKeys.clear();
        break;
    }
    case TInputType::itNoteButtons:
        FHeldKeys.clear();
        break;
    }
}

int TFormQuavelet::PianoHitTest(int x, int y) const {
    return ::PianoHitTest(CurrentLayout(FLayout), pbxInstrument->designSize().width(), x, y);
}

void TFormQuavelet::ShowSelection(bool show) {
    switch (Session.inputType()) {
    case TInputType::itPianoKeys: {
        Canvas canvas = pbxInstrument->canvas();
        ShowPianoSelection(canvas, CurrentLayout(FLayout), FSelection, show);
        // The pointer's marker and a key held on a MIDI keyboard may share a
        // key: erasing the one leaves the other.
        if (!show && std::find(FHeldKeys.begin(), FHeldKeys.end(), FSelection) != FHeldKeys.end())
            ShowPianoSelection(canvas, CurrentLayout(FLayout), FSelection, true);
        break;
    }
    case TInputType::itGuitar:
        if (FSelection >= 0)
            DrawFretColumn(FSelFret, show);
        break;
    case TInputType::itNoteButtons:
        break;
    }
    // A name gives way to its marker and comes back after it: the names are
    // drawn afresh over the whole box, not only where the marker was.
    if (FShowNoteNames)
        pbxInstrument->update();
}

void TFormQuavelet::DrawFretColumn(int column, bool withMarker) {
    Canvas canvas = pbxInstrument->canvas();
    ::DrawFretColumn(canvas, column, withMarker, FSelection, FSelString, FSelFret);
}

void TFormQuavelet::pbxInstrumentOverlay(QPainter& painter, int zoom) {
    if (!FShowNoteNames || Session.inputType() == TInputType::itNoteButtons)
        return;
    const NoteNaming naming = Session.noteNaming();
    const int width = pbxInstrument->designSize().width();
    // The names and their size change only with the instrument, its layout,
    // the naming and the zoom: found again then, not at every paint.
    const NameLabelKey key{Session.inputType(), FLayout, naming, zoom, width};
    if (key != m_nameLabelKey) {
        m_nameLabelKey = key;
        m_nameLabels = FitNameLabels(Session.inputType() == TInputType::itPianoKeys
                                         ? PianoNameLabels(CurrentLayout(FLayout), width, naming)
                                         : GuitarNameLabels(width, naming),
                                     zoom);
    }
    // A marker shows in place of the name it covers: an upright piano name
    // shares its room with its key's marker square, and a guitar name sits
    // where the chosen position's marker goes.
    DrawNameLabels(painter, m_nameLabels, [this](const NameLabel& label) {
        if (label.string > 0)
            return FSelection < 0 || label.string != FSelString || label.fret != FSelFret;
        return !label.upright || (label.step != FSelection &&
                                  std::find(FHeldKeys.begin(), FHeldKeys.end(), label.step) == FHeldKeys.end());
    });
}

GuitarHit TFormQuavelet::GuitarHitTest(int x, int y) const { return ::GuitarHitTest(x, y); }
