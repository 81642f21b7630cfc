#pragma once

#include "quiz/NoteTable.h"
#include "quiz/NoteTally.h"

#include <array>
#include <vector>

class RandomSource;

// Practice of weak notes: the next note is drawn with a weight per note
// table entry, so that notes missed or answered slowly of late come up more
// often while every note of the pool stays possible.

// How many of the latest answers of an input type count as the recent record.
inline constexpr int RecentAnswersForPractice = 100;
// An answer this slow on average marks a note as weak even when it was right:
// half the countdown.
inline constexpr int SlowAnswerMs = 6000;

using NoteWeights = std::array<int, NoteTableSize>;

// Every entry starts at the same base weight; each recent miss of an entry
// adds to it (up to a cap, so one disastrous note cannot crowd out the
// rest), and a slow average adds a little more. Tallies of entries outside
// the table are ignored.
NoteWeights WeakNoteWeights(const std::vector<NoteTally>& recent);

// One entry drawn in proportion to its weight from the entries 0 ..
// poolSize - 1 that this input type and staff choice admit, never
// lastIndex. One draw from the random source per choice. Every admissible
// pool holds at least two entries, so there is always one to draw.
int ChooseWeightedEntry(RandomSource& random, const NoteWeights& weights, int poolSize, TInputType inputType,
                        TStaffChoice staffChoice, int lastIndex);
