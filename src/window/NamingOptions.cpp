// The Options menu's note naming and the names on the instruments.
#include "window/Main.h"

#include "shell/Translations.h"
#include "staff/Artwork.h"
#include "staff/NamePictures.h"
#include "window/HelpTopics.h"
#include "window/LetterPictures.h"
#include "window/ProgressService.h"
#include "window/WindowParts.h"

#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QToolButton>


void TFormQuavelet::SetNoteNaming(NoteNaming naming, bool remember) {
    if (Session.running())
        return;
    Session.setNoteNaming(naming);
    if (m_progress)
        m_progress->setNoteNaming(naming);
    if (remember)
        m_settings.setChosenNaming(naming);
    ApplyLetterPictures(tbNote, Pictures.ilLettersEnabled, Pictures.ilLettersDisabled, naming, Zoom());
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
