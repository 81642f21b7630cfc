/*
 * Paints the staff picture box onto its canvas with the button-face colour as background. A full
 * repaint draws the staff, then the clefs, then the current note, so the note lands on top.
 * EraseNote removes the note by redrawing only a band of staff lines at the note's left edge.
 */
#include "window/Main.h"

#include "canvas/SystemColors.h"
#include "staff/StaffRenderer.h"

namespace {
// Passed as a flag to every staff and clef drawing call.
bool ShowsGuitar(TInputType type) { return type == TInputType::itGuitar; }
} // namespace

void TFormQuavelet::pbxStaffPaint() {
    Canvas canvas = pbxStaff->canvas();
    const QColor background = ButtonFace();
    DrawStaffOn(canvas, ShowsGuitar(Session.inputType()), background);
    DrawClefsOn(canvas, Pictures.ilClefs, Session.staffChoice(), ShowsGuitar(Session.inputType()), background);
    DrawNote();
}

void TFormQuavelet::DrawStaff() {
    Canvas canvas = pbxStaff->canvas();
    DrawStaffOn(canvas, ShowsGuitar(Session.inputType()), ButtonFace());
}

void TFormQuavelet::DrawStaffLines(int left, int width) {
    Canvas canvas = pbxStaff->canvas();
    DrawStaffLinesOn(canvas, ShowsGuitar(Session.inputType()), left, width, ButtonFace());
}

void TFormQuavelet::DrawNote() {
    // An index outside the table draws nothing.
    const QuizState& quiz = Session.state();
    // Nothing is drawn while no quiz is running, even with a valid index.
    if (!quiz.QuizRunning || quiz.NoteIndex < 0 || quiz.NoteIndex >= NoteTableSize)
        return;
    const TNoteEntry& entry = Session.currentNote();
    Canvas canvas = pbxStaff->canvas();
    const QColor background = ButtonFace();
    // The glyph uses the active ink of the staff inks chosen for the same background it is drawn
    // over.
    DrawNoteGlyphOn(canvas, Pictures.ilNotes, entry.Glyph, NoteLeft(), entry.Top, background, StaffInksFor(background).active);
}

void TFormQuavelet::EraseNote() {
    if (Session.state().NoteIndex >= 0)
        DrawStaffLines(NoteLeft(), StaffGeometry::EraseBandWidth);
}

int TFormQuavelet::NoteLeft() const { return NoteLeftFor(Session.state().NotesLeft); }
