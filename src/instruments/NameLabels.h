#pragma once

#include "quiz/NoteNaming.h"

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
struct TKeyboardLayout;

// The notes' names written on the drawn instruments for a player still
// learning where the notes lie: on each answerable white key above its
// marker square, and on each string at each fret that gives a natural.
// Their places are in design pixels; they are drawn over the instrument at
// the screen's resolution, so they stay sharp at every zoom.
struct NameLabel {
    QRect rect;   // the room the name is centred in, in design pixels
    QString text;
    int step = -1;            // the Step the key or position answers
    int string = 0;           // the guitar's string and fret, 0 on the piano
    int fret = -1;
    bool plate = false;       // light letters on a dark plate (the guitar)
    bool upright = false;     // turned to read upward, where a key is too narrow;
                              // it then shares its room with the marker square
};

std::vector<NameLabel> PianoNameLabels(const TKeyboardLayout& layout, int width, NoteNaming naming);
std::vector<NameLabel> GuitarNameLabels(int width, NoteNaming naming);

// An instrument's names ready to draw at a zoom: the one font size that
// lets every one of them fit its room, found once for the set, so that a
// name giving way to a marker changes no other name's size and a paint
// measures nothing.
struct NameLabelSet {
    std::vector<NameLabel> labels;
    int zoom = 0;
    int pixels = 0;
};
NameLabelSet FitNameLabels(std::vector<NameLabel> labels, int zoom);

// Draws the names of the set that `shown` lets through at `zoom` times
// their design places.
void DrawNameLabels(QPainter& painter, const NameLabelSet& set, const std::function<bool(const NameLabel&)>& shown);
