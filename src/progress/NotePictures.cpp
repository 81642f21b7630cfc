/*
 * Draws the progress window's note pictures and maps points on them back to notes. There are four
 * pictures: two staves of the note-button entries, a guitar staff by Step, a fingerboard of guitar
 * positions, and the last quiz's answers coloured by verdict. NoteAccuracyMap sums the record's
 * tallies per table entry, and guitar tallies also per Step. Each accuracy drawing colours its
 * glyphs or marks from those sums and returns a LabelledPicture, whose texts come as a list of
 * boxes beside the image rather than painted into it. The hit tests reuse the drawings' layout
 * constants, so a point resolves to the note drawn under it.
 */
#include "progress/NotePictures.h"

#include "canvas/Canvas.h"
#include "canvas/Contrast.h"
#include "instruments/GuitarFingerboard.h"
#include "progress/NoteAccuracy.h"
#include "progress/NoteNames.h"
#include "staff/Artwork.h"
#include "staff/StaffRenderer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <cmath>

static_assert(NoteCellWidth == NoteCellSize.width(), "a note glyph's cell is centred in its column");

namespace {

// The box of a name beside a fingerboard mark, in the enlarged board's
// pixels.
constexpr int FingerboardLabelWidth = 22;
// In enlarged pixels because the labels are placed after the board is scaled up by
// FingerboardLayout::Scale.
constexpr int FingerboardLabelHeight = 12;
// Darker than the wood and the strings, so the white names read across a string.
constexpr QRgb FingerboardLabelPlate = qRgb(48, 20, 16);

// Staff entries alternate treble (even) and bass (odd), two per column.
constexpr int StaffEntries = 2 * StavesLayout::Columns;
// The fingerboard and its hit test both walk only the first this many guitar entries.
constexpr int GuitarEntries = 30;

// Each table is built once, on the first call. Every input type other than guitar, piano keys
// included, uses the note-button table.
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
    // Linear search that takes the first match; nullptr when no guitar entry asks the Step, and
    // the guitar staff then leaves that column empty.
    for (const TNoteEntry& entry : TableFor(TInputType::itGuitar))
        if (entry.Step == step)
            return &entry;
    return nullptr;
}

// The staff of a picture with its black clefs, the lines across all but the
// last column, where the right bar stands.
QImage BlankStaff(QSize size, bool guitar, const ImageList& clefs, const QColor& background,
                  TStaffChoice inPlay = TStaffChoice::scAll) {
    // The staff width passed is one less than the image, so the lines stop before the last column
    // where the right bar stands.
    QImage image(size, QImage::Format_RGB32);
    Canvas canvas(image);
    DrawStaffOn(canvas, guitar, background, size.width() - 1);
    // A guitar picture always gets the treble clef. The default scAll draws both clefs in black.
    DrawClefsOn(canvas, clefs, guitar ? TStaffChoice::scTreble : inPlay, guitar, background);
    return image;
}

QString Summary(const QString& note, const NoteStats& stats) {
    if (stats.asked == 0)
        return QCoreApplication::translate("NotePictures", "%1: not asked yet").arg(note);
    // Worked example: 5 of 6 right, averaging 1240 ms, reads "C4: 5 of 6 right (83%), 1.2 s on
    // average".
    const int percent = WholePercent(stats.right, stats.asked);
    QString line = QCoreApplication::translate("NotePictures", "%1: %2 of %3 right (%4%), %5 s on average")
                       .arg(note)
                       .arg(stats.right)
                       .arg(stats.asked)
                       .arg(percent)
                       .arg(stats.averageMs() / 1000.0, 0, 'f', 1);
    // Below FewestAnswersToJudge, that is one or two answers, the figures are still shown but
    // flagged as too few.
    if (stats.asked < FewestAnswersToJudge)
        line += QCoreApplication::translate("NotePictures", " (too few answers yet)");
    return line;
}

// The picture of a staff moved down into a taller one of the background
// colour, leaving bands for labels above and below.
QImage InBands(const QImage& staff, int top, int height, const QColor& background) {
    // The staff is painted at the given top, so the rows above and below it stay background colour
    // for the labels.
    QImage image(staff.width(), height, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.drawImage(0, top, staff);
    return image;
}

// The inks of the texts written on a picture's background: a name and, a
// step weaker, the figure under it. Black and a dark grey on a light window;
// on a dark one, greys light enough to read (the figure no weaker than a
// text may be).
struct LabelInks {
    QRgb name;
    QRgb detail;
};

LabelInks InksOn(const QColor& background) {
    // On a dark background both inks are greys picked by contrast ratio against it: 10 for the
    // name, Contrast::Legible for the figure.
    if (!Contrast::isDark(background))
        return {qRgb(0, 0, 0), qRgb(60, 60, 60)};
    return {Contrast::greyWithRatio(background, 10.0).rgb(),
            Contrast::greyWithRatio(background, Contrast::Legible).rgb()};
}

// A note's name and percentage in two rows of a band, over its column.
void AddNoteLabels(std::vector<PictureLabel>& labels, int left, int width, int top, int step,
                   const NoteStats& stats, const LabelInks& inks, NoteNaming naming) {
    // The name row sits at top and the percentage row directly under it, each
    // StavesLayout::LabelRow high and as wide as the column.
    labels.push_back({QRect(left, top, width, StavesLayout::LabelRow), NoteName(step, naming), inks.name});
    labels.push_back({QRect(left, top + StavesLayout::LabelRow, width, StavesLayout::LabelRow), PercentLabel(stats),
                      inks.detail});
}

// A verdict's mark centred in a square: a tick, a cross or a clock face.
void DrawVerdictMark(QPainter& painter, const QRect& square, AnswerVerdict verdict) {
    // The 1.5-pixel inset keeps a 2.2-pixel pen, 1.1 pixels either side of its line, inside the
    // square.
    const QRectF box = QRectF(square).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (verdict) {
    case AnswerVerdict::Right: {
        painter.setPen(QPen(QColor(RightColour), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        // The tick runs from the middle of the left edge down to 40% across the bottom, then up to
        // the top right corner.
        tick.moveTo(box.left(), box.center().y());
        tick.lineTo(box.left() + box.width() * 0.4, box.bottom());
        tick.lineTo(box.right(), box.top());
        painter.drawPath(tick);
        break;
    }
    case AnswerVerdict::WrongLetter:
    case AnswerVerdict::WrongOctave:
        painter.setPen(QPen(QColor(WrongColour), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
        break;
    // A clock face with hands pointing at twelve and three, each stopping 2.5 pixels short of the
    // rim.
    case AnswerVerdict::OutOfTime:
        painter.setPen(QPen(QColor(OutOfTimeColour), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawEllipse(box);
        painter.drawLine(box.center(), QPointF(box.center().x(), box.top() + 2.5));
        painter.drawLine(box.center(), QPointF(box.right() - 2.5, box.center().y()));
        break;
    }
    painter.restore();
}

QRgb VerdictColour(AnswerVerdict verdict) {
    switch (verdict) {
    case AnswerVerdict::Right: return RightColour;
    case AnswerVerdict::WrongLetter:
    case AnswerVerdict::WrongOctave: return WrongColour;
    case AnswerVerdict::OutOfTime: return OutOfTimeColour;
    }
    // Reached only for a verdict value outside the enum, such as one read from a file.
    return OutOfTimeColour;
}

} // namespace

void NoteStats::add(const NoteTally& tally) {
    // Tallies with no asks are ignored, so they add neither counts nor time.
    if (tally.asked <= 0)
        return;
    // Sums of counts read from a file stop at the largest int.
    const auto add = [](int sum, int more) { return static_cast<int>(std::min<qint64>(qint64(sum) + more, INT_MAX)); };
    asked = add(asked, tally.asked);
    // right is clamped to the tally's own asks and then to the summed asks, so right never exceeds
    // asked even after asked saturates.
    right = std::min(add(right, std::clamp(tally.right, 0, tally.asked)), asked);
    // Each average is weighted by its asks, so tallies of different sizes combine into one overall
    // average.
    totalMs += tally.averageMs * tally.asked;
}

QColor NoteStats::colour() const { return AccuracyColour(asked, right); }

NoteAccuracyMap::NoteAccuracyMap(const std::vector<NoteTally>& tallies) {
    for (const NoteTally& tally : tallies) {
        // A tally whose note index lies outside the table is dropped rather than indexing past the
        // arrays.
        if (tally.noteIndex < 0 || tally.noteIndex >= NoteTableSize)
            continue;
        const auto index = static_cast<std::size_t>(tally.noteIndex);
        if (tally.inputType == TInputType::itGuitar) {
            m_guitar[index].add(tally);
            // The guitar tally is also added under its Step, so the same note played at different
            // string and fret positions merges on the guitar staff.
            const int step = TableFor(TInputType::itGuitar)[index].Step;
            m_guitarSteps[static_cast<std::size_t>(step)].add(tally);
        } else {
            // Note-button and piano-key tallies share the staff sums, since both use the
            // note-button table's entries.
            m_staff[index].add(tally);
        }
    }
}

const NoteStats& NoteAccuracyMap::staffEntry(int entry) const {
    // An out-of-range index returns the shared m_none entry, so callers always get a reference,
    // and nothing is ever added to it.
    return entry >= 0 && entry < NoteTableSize ? m_staff[static_cast<std::size_t>(entry)] : m_none;
}

const NoteStats& NoteAccuracyMap::guitarEntry(int entry) const {
    return entry >= 0 && entry < NoteTableSize ? m_guitar[static_cast<std::size_t>(entry)] : m_none;
}

const NoteStats& NoteAccuracyMap::guitarStep(int step) const {
    return step >= 0 && step < NoteTableSize ? m_guitarSteps[static_cast<std::size_t>(step)] : m_none;
}

QString PercentLabel(const NoteStats& stats) {
    // A never-asked note shows "-", one or two answers show "few", and otherwise the percent is
    // rounded down, so 89.9% shows as 89%.
    if (stats.asked <= 0)
        return QStringLiteral("-");
    if (stats.asked < FewestAnswersToJudge)
        return QCoreApplication::translate("NotePictures", "few");
    return QStringLiteral("%1%").arg(WholePercent(stats.right, stats.asked));
}

LabelledPicture DrawAccuracyStaves(const NoteAccuracyMap& map, const ImageList& clefs, const ImageList& notes,
                                   const QColor& background, NoteNaming naming) {
    QImage staff = BlankStaff(QSize(StavesLayout::Width, StavesLayout::StaffHeight), false, clefs, background);
    Canvas canvas(staff);
    const TNoteTable& table = TableFor(TInputType::itNoteButtons);
    LabelledPicture picture;
    // Entries alternate treble and bass within each column: entry 5 is the bass note of column 2.
    for (int entry = 0; entry < StaffEntries; ++entry) {
        const TNoteEntry& note = table[static_cast<std::size_t>(entry)];
        const NoteStats& stats = map.staffEntry(entry);
        const int column = entry / 2;
        DrawNoteGlyphOn(canvas, notes, note.Glyph, StavesNoteLeft(column), note.Top, background, stats.colour());
        const bool treble = entry % 2 == 0;
        // Treble labels go in the band above the staff at top 0; bass labels go in the band below
        // the staff.
        AddNoteLabels(picture.labels, StavesLayout::FirstNoteLeft + column * StavesLayout::ColumnWidth,
                      StavesLayout::ColumnWidth, treble ? 0 : StavesLayout::StaffTop + StavesLayout::StaffHeight,
                      note.Step, stats, InksOn(background), naming);
    }
    // The staff is offset by StaffTop to leave the treble label band above it.
    picture.image = InBands(staff, StavesLayout::StaffTop, StavesLayout::Height, background);
    return picture;
}

LabelledPicture DrawAccuracyGuitarStaff(const NoteAccuracyMap& map, const ImageList& clefs, const ImageList& notes,
                                        const QColor& background, NoteNaming naming) {
    QImage staff = BlankStaff(QSize(GuitarStaffLayout::Width, GuitarStaffLayout::StaffHeight), true, clefs, background);
    Canvas canvas(staff);
    LabelledPicture picture;
    // One column per Step from LowestStep up. A Step no guitar entry asks keeps its column, left
    // blank.
    for (int step = GuitarStaffLayout::LowestStep; step <= GuitarStaffLayout::HighestStep; ++step) {
        const TNoteEntry* note = GuitarEntryOfStep(step);
        if (!note)
            continue;
        const NoteStats& stats = map.guitarStep(step);
        DrawNoteGlyphOn(canvas, notes, note->Glyph, GuitarStaffNoteLeft(step), note->Top, background, stats.colour());
        // The labels start at StaffHeight, and InBands below uses top 0, so this picture has a
        // label band only under the staff.
        AddNoteLabels(picture.labels,
                      GuitarStaffLayout::FirstNoteLeft +
                          (step - GuitarStaffLayout::LowestStep) * GuitarStaffLayout::ColumnWidth,
                      GuitarStaffLayout::ColumnWidth, GuitarStaffLayout::StaffHeight, step, stats,
                      InksOn(background), naming);
    }
    picture.image = InBands(staff, 0, GuitarStaffLayout::Height, background);
    return picture;
}

LabelledPicture DrawAccuracyFingerboard(const NoteAccuracyMap& map, NoteNaming naming) {
    using namespace FingerboardLayout;
    QImage board(BoardWidth, BoardHeight, QImage::Format_RGB32);
    Canvas canvas(board);
    DrawFingerboard(canvas, -1, 0, 0);
    const TNoteTable& table = TableFor(TInputType::itGuitar);
    LabelledPicture picture;
    for (int entry = 0; entry < GuitarEntries; ++entry) {
        int string = 0;
        int fret = 0;
        GuitarPositionOf(entry, string, fret);
        // A white ring round the black rim: a dark mark still stands out on
        // the dark wood.
        const QRect mark = PositionMarkRect(string, fret, BoardWidth);
        canvas.setPenColor(Qt::white);
        canvas.setBrushColor(Qt::white);
        // The white disc is a pixel larger than the mark on every side, and DrawPositionMark then
        // paints the mark over it.
        canvas.ellipse(mark.left() - 1, mark.top() - 1, mark.right() + 2, mark.bottom() + 2);
        DrawPositionMark(canvas, string, fret, map.guitarEntry(entry).colour());
        // The name right of the ring, on its string, the same size for every
        // mark: it may reach over the next fret wire, where the next mark
        // still leaves room.
        const int left = (mark.right() + 2) * Scale + 1;
        const int middle = (mark.top() + mark.bottom() + 1) * Scale / 2;
        picture.labels.push_back({QRect(left, middle - FingerboardLabelHeight / 2,
                                        std::min(FingerboardLabelWidth, Width - left), FingerboardLabelHeight),
                                  NoteName(table[static_cast<std::size_t>(entry)].Step, naming), qRgb(255, 255, 255),
                                  FingerboardLabelPlate});
    }
    // Enlarged with nearest-neighbour scaling, so the board's pixel art stays sharp at Scale times
    // its size.
    picture.image = board.scaled(board.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return picture;
}

LabelledPicture DrawLastQuiz(const QuizRow& quiz, const std::vector<AnswerRow>& answers, const ImageList& clefs,
                             const ImageList& notes, const QColor& background) {
    const bool oneStaff = LastQuizLayout::OneStaff(quiz.setup);
    const int staffHeight = LastQuizLayout::StaffHeight(oneStaff);
    // The clef of a staff whose notes were not asked is grey, as in the
    // main window.
    QImage staff =
        BlankStaff(QSize(LastQuizLayout::Width, staffHeight), oneStaff, clefs, background, quiz.setup.staffChoice);
    Canvas canvas(staff);
    const TNoteTable& table = TableFor(quiz.setup.inputType);
    LabelledPicture picture;
    // At most NotesPerQuiz columns are drawn; any further answers are ignored.
    const int count = std::min<int>(static_cast<int>(answers.size()), NotesPerQuiz);
    for (int column = 0; column < count; ++column) {
        const AnswerRow& answer = answers[static_cast<std::size_t>(column)];
        // A note index the table does not hold is left out of the staff.
        if (answer.noteIndex < 0 || answer.noteIndex >= NoteTableSize)
            continue;
        const TNoteEntry& note = table[static_cast<std::size_t>(answer.noteIndex)];
        DrawNoteGlyphOn(canvas, notes, note.Glyph, LastQuizNoteLeft(column), note.Top, background,
                        QColor(VerdictColour(answer.verdict)));
    }
    picture.image = InBands(staff, LastQuizLayout::StaffTop, LastQuizLayout::Height(oneStaff), background);
    QPainter painter(&picture.image);
    // Verdict marks sit one pixel under the staff. The column numbers fill the number band at the
    // top, inset a pixel above and below.
    const int markTop = LastQuizLayout::StaffTop + staffHeight + 1;
    const QRgb numberInk = InksOn(background).name;
    for (int column = 0; column < count; ++column) {
        const int left = LastQuizLayout::FirstNoteLeft + column * LastQuizLayout::ColumnWidth;
        picture.labels.push_back(
            {QRect(left, 1, LastQuizLayout::ColumnWidth, LastQuizLayout::NumberBand - 2), QString::number(column + 1),
             numberInk});
        // The mark square is 4 pixels smaller than its band and centred in the column.
        const int side = LastQuizLayout::MarkBand - 4;
        DrawVerdictMark(painter, QRect(left + (LastQuizLayout::ColumnWidth - side) / 2, markTop, side, side),
                        answers[static_cast<std::size_t>(column)].verdict);
    }
    return picture;
}

std::optional<int> StavesEntryAt(QPoint at) {
    // Points left of the first column, or above or below the picture, hit nothing.
    if (at.x() < StavesLayout::FirstNoteLeft || at.y() < 0 || at.y() >= StavesLayout::Height)
        return std::nullopt;
    const int column = (at.x() - StavesLayout::FirstNoteLeft) / StavesLayout::ColumnWidth;
    if (column >= StavesLayout::Columns)
        return std::nullopt;
    // A point above SplitY is the column's treble entry 2 * column; a point at or below it is the
    // bass entry 2 * column + 1.
    return 2 * column + (at.y() < StavesLayout::SplitY ? 0 : 1);
}

std::optional<int> GuitarStaffStepAt(QPoint at) {
    if (at.x() < GuitarStaffLayout::FirstNoteLeft || at.y() < 0 || at.y() >= GuitarStaffLayout::Height)
        return std::nullopt;
    // Each column past FirstNoteLeft is one Step above LowestStep.
    const int step = GuitarStaffLayout::LowestStep + (at.x() - GuitarStaffLayout::FirstNoteLeft) /
                                                         GuitarStaffLayout::ColumnWidth;
    if (step > GuitarStaffLayout::HighestStep)
        return std::nullopt;
    return step;
}

std::optional<int> FingerboardEntryAt(QPoint at) {
    // The point is divided by Scale to get back to unscaled board pixels before hit-testing. A
    // miss or a hit off any fret gives nothing.
    const GuitarHit hit = GuitarHitTest(at.x() / FingerboardLayout::Scale, at.y() / FingerboardLayout::Scale);
    if (hit.step < 0 || !hit.fret)
        return std::nullopt;
    // Linear search for the entry drawn at that string and fret, the same positions
    // DrawAccuracyFingerboard used.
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

QString DescribeNoteAt(const NoteAccuracyMap& map, NotePicture picture, QPoint at, NoteNaming naming) {
    // The last quiz has no per-note description. Each picture returns an empty text when the point
    // lies on no note.
    switch (picture) {
    case NotePicture::Staves:
        if (const auto entry = StavesEntryAt(at)) {
            const int step = TableFor(TInputType::itNoteButtons)[static_cast<std::size_t>(*entry)].Step;
            const QString place = *entry % 2 == 0 ? QCoreApplication::translate("NotePictures", "%1 on the treble staff")
                                                  : QCoreApplication::translate("NotePictures", "%1 on the bass staff");
            // The treble or bass wording follows the same even/odd rule that StavesEntryAt used to
            // pick the entry.
            return Summary(place.arg(NoteName(step, naming)), map.staffEntry(*entry));
        }
        break;
    case NotePicture::GuitarStaff:
        if (const auto step = GuitarStaffStepAt(at))
            return Summary(QCoreApplication::translate("NotePictures", "%1 on the guitar").arg(NoteName(*step, naming)),
                           map.guitarStep(*step));
        break;
    case NotePicture::Fingerboard:
        if (const auto entry = FingerboardEntryAt(at)) {
            int string = 0;
            int fret = 0;
            GuitarPositionOf(*entry, string, fret);
            const int step = TableFor(TInputType::itGuitar)[static_cast<std::size_t>(*entry)].Step;
            // Fret 0 is described as the open string.
            const QString place = fret == 0 ? QCoreApplication::translate("NotePictures", "String %1 open").arg(string)
                                            : QCoreApplication::translate("NotePictures", "String %1, fret %2").arg(string).arg(fret);
            return Summary(QCoreApplication::translate("NotePictures", "%1 (%2)").arg(place, NoteName(step, naming)), map.guitarEntry(*entry));
        }
        break;
    case NotePicture::LastQuiz:
        break;
    }
    return QString();
}
