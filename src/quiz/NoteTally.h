#pragma once

#include "quiz/NoteTable.h"

// The answers to one note: the note table entry with its Step, and on the
// guitar its string and fret. The record counts them; weak-note practice and
// the progress window read them.
struct NoteTally {
    TInputType inputType = TInputType::itNoteButtons;
    int noteIndex = 0;
    int step = 0;
    int string = 0;
    int fret = -1;
    int asked = 0;
    int right = 0;
    double averageMs = 0; // mean answer time over every answer to the note
};
