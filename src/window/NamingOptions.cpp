// The Options menu's note naming and the names on the instruments.
#include "Main.h"

#include "shell/Translations.h"
#include "staff/Artwork.h"
#include "staff/NamePictures.h"
#include "window/HelpTopics.h"
#include "window/ProgressService.h"
#include "window/WindowParts.h"

#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QToolButton>

namespace {


// The letter buttons' pictures under German names: the letters, with the
// H in the B's place.
constexpr int GermanHPicture = 7;
constexpr int IndexOfB = 1;

} // namespace

void TFormQuavelet::SetNoteNaming(NoteNaming naming, bool remember) {
    if (Session.running())
        return;
    Session.setNoteNaming(naming);
    if (m_progress)
        m_progress->setNoteNaming(naming);
    if (remember)
        m_settings.setChosenNaming(naming);
    ApplyNoteButtonPictures();
    pbxInstrument->update();
    ApplyCommandStates();
}

void TFormQuavelet::SetShowNoteNames(bool on, bool remember) {
    if (remember)
        m_settings.setShowNoteNames(on);
    const bool changed = on != FShowNoteNames;
    FShowNoteNames = on;
    ApplyCommandStates();
    if (!changed)
        return;
    // Middle C's tint is part of the drawing; the names lie over it.
    pbxInstrument->repaintNow();
    pbxInstrument->update();
}

void TFormQuavelet::ApplyNoteButtonPictures() {
    const NoteNaming naming = Session.noteNaming();
    if (naming != NoteNaming::FixedDo) {
        for (int n = 0; n < 7; ++n) {
            const int picture = naming == NoteNaming::German && n == IndexOfB ? GermanHPicture : n;
            tbNote[n]->setIconSize(ToolCellSize * Zoom());
            tbNote[n]->setIcon(ilLettersEnabled.icon(picture, &ilLettersDisabled, Zoom()));
        }
        return;
    }
    QStringList names;
    for (int n = 0; n < 7; ++n)
        names << LetterName(n, naming);
    const std::vector<QImage> enabled = DrawNamePictures(names, true, Zoom());
    const std::vector<QImage> disabled = DrawNamePictures(names, false, Zoom());
    for (int n = 0; n < 7; ++n) {
        QIcon icon;
        for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            icon.addPixmap(QPixmap::fromImage(enabled[static_cast<std::size_t>(n)]), QIcon::Normal, state);
            icon.addPixmap(QPixmap::fromImage(disabled[static_cast<std::size_t>(n)]), QIcon::Disabled, state);
        }
        tbNote[n]->setIconSize(NamePictureSize * Zoom());
        tbNote[n]->setIcon(icon);
    }
}
