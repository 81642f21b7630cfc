/*
 * Turns recent per-note tallies into draw weights, then picks one note table entry in proportion
 * to them. ChooseWeightedEntry sums the weights of the eligible entries, takes one draw below that
 * sum, and walks the same entries in the same order, subtracting weights until the draw turns
 * negative.
 */
#include "quiz/WeakNotes.h"

#include "quiz/QuizRules.h"
#include "quiz/RandomSource.h"

#include <algorithm>

namespace {
constexpr int BaseWeight = 2;
constexpr int WeightPerMiss = 3;
constexpr int MissesCounted = 4;
constexpr int SlowWeight = 2;
} // namespace

NoteWeights WeakNoteWeights(const std::vector<NoteTally>& recent) {
    NoteWeights weights;
    weights.fill(BaseWeight);
    for (const NoteTally& tally : recent) {
        // Tallies without any answer asked are skipped too.
        if (tally.noteIndex < 0 || tally.noteIndex >= NoteTableSize || tally.asked <= 0)
            continue;
        // Asked 7 and right 1 gives 6 misses, clamped to 4, so the weight is 2 + 12 = 14, plus 2
        // more when slow.
        const int misses = std::clamp(tally.asked - tally.right, 0, MissesCounted);
        int& weight = weights[static_cast<std::size_t>(tally.noteIndex)];
        weight += WeightPerMiss * misses;
        if (tally.averageMs >= SlowAnswerMs)
            weight += SlowWeight;
    }
    return weights;
}

int ChooseWeightedEntry(RandomSource& random, const NoteWeights& weights, int poolSize, TInputType inputType,
                        TStaffChoice staffChoice, int lastIndex) {
    const int pool = std::clamp(poolSize, 0, NoteTableSize);
    auto eligible = [&](int index) {
        return index != lastIndex && AdmissibleEntry(index, inputType, staffChoice) &&
               weights[static_cast<std::size_t>(index)] > 0;
    };
    int total = 0;
    for (int index = 0; index < pool; ++index)
        if (eligible(index))
            total += weights[static_cast<std::size_t>(index)];
    int draw = random.next(total);
    for (int index = 0; index < pool; ++index) {
        if (!eligible(index))
            continue;
        draw -= weights[static_cast<std::size_t>(index)];
        // Weights 2, 5, 3 with draw 6: 6 - 2 = 4, then 4 - 5 = -1, so the second entry is chosen.
        if (draw < 0)
            return index;
    }
    // Only a pool without an eligible entry gets here; the first entry keeps
    // the quiz going rather than reading outside the table.
    return 0;
}
