#include "progress/NotePictures.h"

#include "canvas/Canvas.h"
#include "instruments/GuitarFingerboard.h"
#include "progress/NoteAccuracy.h"
#include "progress/NoteNames.h"
#include "staff/StaffRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Staff entries alternate treble (even) and bass (odd), two per column.
constexpr int StaffEntries = 2 * StavesLayout::Columns;
constexpr int GuitarEntries = 30;

const TNoteTable& TableFor(TInputType type) {
    static const TNoteTable staff = [] {
        TNoteTable table{};
        BuildNoteTable(table, TInputType::itNoteButtons);
        return table;
    }();
    static const TNoteTable guitar = [] {
        TNoteTable table{};
        BuildNoteTable(table, TInputType::itGuitar);
        return table;
    }();
    return type == TInputType::itGuitar ? guitar : staff;
}

// The first guitar entry that asks this Step: its glyph and top stand for
// every entry of the Step on the staff.
const TNoteEntry* GuitarEntryOfStep(int step) {
    for (const TNoteEntry& entry : TableFor(TInputType::itGuitar))
        if (entry.Step == step)
            return &entry;
    return nullptr;
}

// The staff of a picture with its black clefs, the lines across all but the
// last column, where the right bar stands.
QImage BlankStaff(QSize size, bool guitar, const ImageList& clefs, const QColor& background) {
    QImage image(size, QImage::Format_RGB32);
    Canvas canvas(image);
    DrawStaffOn(canvas, guitar, background, size.width() - 1);
    DrawClefsOn(canvas, clefs, guitar ? TStaffChoice::scTreble : TStaffChoice::scAll, guitar, background);
    return image;
}

QString Summary(const QString& note, const NoteStats& stats) {
    if (stats.asked == 0)
        return note + QStringLiteral(": not asked yet");
    const int percent = WholePercent(stats.right, stats.asked);
    return note + QStringLiteral(": %1 of %2 right (%3%), %4 s on average")
                      .arg(stats.right)
                      .arg(stats.asked)
                      .arg(percent)
                      .arg(stats.averageMs() / 1000.0, 0, 'f', 1);
}

} // namespace

void NoteStats::add(const NoteTally& tally) {
    if (tally.asked <= 0)
        return;
    // Sums of counts read from a file stop at the largest int.
    const auto add = [](int sum, int more) { return static_cast<int>(std::min<qint64>(qint64(sum) + more, INT_MAX)); };
    asked = add(asked, tally.asked);
    right = std::min(add(right, std::clamp(tally.right, 0, tally.asked)), asked);
    totalMs += tally.averageMs * tally.asked;
}

QColor NoteStats::colour() const { return AccuracyColour(asked, right); }

NoteAccuracyMap::NoteAccuracyMap(const std::vector<NoteTally>& tallies) {
    for (const NoteTally& tally : tallies) {
        if (tally.noteIndex < 0 || tally.noteIndex >= NoteTableSize)
            continue;
        const auto index = static_cast<std::size_t>(tally.noteIndex);
        if (tally.inputType == TInputType::itGuitar) {
            m_guitar[index].add(tally);
            const int step = TableFor(TInputType::itGuitar)[index].Step;
            m_guitarSteps[static_cast<std::size_t>(step)].add(tally);
        } else {
            m_staff[index].add(tally);
        }
    }
}

const NoteStats& NoteAccuracyMap::staffEntry(int entry) const {
    return entry >= 0 && entry < NoteTableSize ? m_staff[static_cast<std::size_t>(entry)] : m_none;
}

const NoteStats& NoteAccuracyMap::guitarEntry(int entry) const {
    return entry >= 0 && entry < NoteTableSize ? m_guitar[static_cast<std::size_t>(entry)] : m_none;
}

const NoteStats& NoteAccuracyMap::guitarStep(int step) const {
    return step >= 0 && step < NoteTableSize ? m_guitarSteps[static_cast<std::size_t>(step)] : m_none;
}

QImage DrawAccuracyStaves(const NoteAccuracyMap& map, const ImageList& clefs, const ImageList& notes,
                          const QColor& background) {
    QImage image = BlankStaff(QSize(StavesLayout::Width, StavesLayout::Height), false, clefs, background);
    Canvas canvas(image);
    const TNoteTable& table = TableFor(TInputType::itNoteButtons);
    for (int entry = 0; entry < StaffEntries; ++entry) {
        const TNoteEntry& note = table[static_cast<std::size_t>(entry)];
        DrawNoteGlyphOn(canvas, notes, note.Glyph, StavesNoteLeft(entry / 2), note.Top, background,
                        map.staffEntry(entry).colour());
    }
    return image;
}

QImage DrawAccuracyGuitarStaff(const NoteAccuracyMap& map, const ImageList& clefs, const ImageList& notes,
                               const QColor& background) {
    QImage image = BlankStaff(QSize(GuitarStaffLayout::Width, GuitarStaffLayout::Height), true, clefs, background);
    Canvas canvas(image);
    for (int step = GuitarStaffLayout::LowestStep; step <= GuitarStaffLayout::HighestStep; ++step) {
        if (const TNoteEntry* note = GuitarEntryOfStep(step))
            DrawNoteGlyphOn(canvas, notes, note->Glyph, GuitarStaffNoteLeft(step), note->Top, background,
                            map.guitarStep(step).colour());
    }
    return image;
}

QImage DrawAccuracyFingerboard(const NoteAccuracyMap& map) {
    QImage image(FingerboardLayout::Width, FingerboardLayout::Height, QImage::Format_RGB32);
    Canvas canvas(image);
    DrawFingerboard(canvas, -1, 0, 0);
    for (int entry = 0; entry < GuitarEntries; ++entry) {
        int string = 0;
        int fret = 0;
        GuitarPositionOf(entry, string, fret);
        DrawPositionMark(canvas, string, fret, map.guitarEntry(entry).colour());
    }
    return image;
}

std::optional<int> StavesEntryAt(QPoint at) {
    if (at.x() < StavesLayout::FirstNoteLeft || at.y() < 0 || at.y() >= StavesLayout::Height)
        return std::nullopt;
    const int column = (at.x() - StavesLayout::FirstNoteLeft) / StavesLayout::ColumnWidth;
    if (column >= StavesLayout::Columns)
        return std::nullopt;
    return 2 * column + (at.y() < StavesLayout::SplitY ? 0 : 1);
}

std::optional<int> GuitarStaffStepAt(QPoint at) {
    if (at.x() < GuitarStaffLayout::FirstNoteLeft || at.y() < 0 || at.y() >= GuitarStaffLayout::Height)
        return std::nullopt;
    const int step = GuitarStaffLayout::LowestStep + (at.x() - GuitarStaffLayout::FirstNoteLeft) /
                                                         GuitarStaffLayout::ColumnWidth;
    if (step > GuitarStaffLayout::HighestStep)
        return std::nullopt;
    return step;
}

std::optional<int> FingerboardEntryAt(QPoint at) {
    const GuitarHit hit = GuitarHitTest(at.x(), at.y());
    if (hit.step < 0 || !hit.fret)
        return std::nullopt;
    for (int entry = 0; entry < GuitarEntries; ++entry) {
        int entryString = 0;
        int entryFret = 0;
        GuitarPositionOf(entry, entryString, entryFret);
        if (entryString == hit.string && entryFret == *hit.fret)
            return entry;
    }
    // A natural note above the frets the levels use.
    return std::nullopt;
}

QString DescribeNoteAt(const NoteAccuracyMap& map, NotePicture picture, QPoint at) {
    switch (picture) {
    case NotePicture::Staves:
        if (const auto entry = StavesEntryAt(at)) {
            const int step = TableFor(TInputType::itNoteButtons)[static_cast<std::size_t>(*entry)].Step;
            const QString staff = *entry % 2 == 0 ? QStringLiteral("treble") : QStringLiteral("bass");
            return Summary(NoteName(step) + QStringLiteral(" on the ") + staff + QStringLiteral(" staff"),
                           map.staffEntry(*entry));
        }
        break;
    case NotePicture::GuitarStaff:
        if (const auto step = GuitarStaffStepAt(at))
            return Summary(NoteName(*step) + QStringLiteral(" on the guitar"), map.guitarStep(*step));
        break;
    case NotePicture::Fingerboard:
        if (const auto entry = FingerboardEntryAt(at)) {
            int string = 0;
            int fret = 0;
            GuitarPositionOf(*entry, string, fret);
            const int step = TableFor(TInputType::itGuitar)[static_cast<std::size_t>(*entry)].Step;
            const QString place = fret == 0 ? QStringLiteral("String %1 open").arg(string)
                                            : QStringLiteral("String %1, fret %2").arg(string).arg(fret);
            return Summary(place + QStringLiteral(" (") + NoteName(step) + u')', map.guitarEntry(*entry));
        }
        break;
    }
    return QString();
}
