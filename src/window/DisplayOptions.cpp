// The preferences applied at start, the time per note and the zoom: both
// fixed while a quiz runs. The zoom makes every part of the window (and the
// About dialog and the help text with it) a whole number of times as large:
// places, sizes, fonts and pictures, the pictures pixel by pixel. The staff
// and the instrument keep drawing at zoom 1 and are shown magnified, so their
// pictures and hit tests are those of zoom 1 at every zoom.
#include "window/Main.h"

#include "About.h"
#include "controls/WidgetZoom.h"
#include "help/HelpEngine.h"
#include "shell/Translations.h"
#include "window/LetterPictures.h"
#include "window/ProgressService.h"
#include "window/WindowParts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void TFormQuavelet::ApplyPreferences() {
    SetTimeLimit(m_settings.SecondsPerNote, false);
    // A zoom remembered from a larger screen gives way to the largest that
    // fits this one.
    int zoom = m_settings.Zoom;
    while (zoom > 1 && !ZoomFits(zoom))
        --zoom;
    // Measures the zooms that fit and sets the entries, whether the zoom
    // changed or not.
    SetZoom(zoom, false);
    // The language's naming while the player has chosen none.
    SetNoteNaming(m_settings.ChosenNaming.value_or(NamingOfLanguage(Translations::language())), false);
    SetShowNoteNames(m_settings.ShowNoteNames, false);
}

void TFormQuavelet::SetTimeLimit(int seconds, bool remember) {
    if (Session.running() || !Session.setTimeLimit(seconds))
        return;
    if (remember)
        m_settings.setSecondsPerNote(seconds);
    ApplyCommandStates();
}

bool TFormQuavelet::ZoomFits(int zoom) const { return m_zoom.fits(*this, Zoom(), zoom); }

bool TFormQuavelet::SetZoom(int zoom, bool remember) {
    if (Session.running() || zoom < 1 || zoom > MaxZoom)
        return false;
    const int from = Zoom();
    if (zoom != from) {
        // The menu bar's own height at zoom 1, before its font grows.
        m_zoom.leaving(*this, from);
        const int menuHeight = m_zoom.designMenuHeight(*this, from);
        // The controls and the menus find the zoom through the window.
        setWindowZoom(zoom);
        // The press in progress, if any, ends with the old sizes.
        pbxInstrumentPressLost();
        // The boxes learn their zoom first, so that their pictures keep
        // their design size through the new geometry.
        pbxStaff->setZoom(zoom);
        pbxInstrument->setZoom(zoom);
        setFont(WidgetZoom::scaledFont(font(), from, zoom));
        for (QMenu* menu : {Menu.mnuGame, Menu.mnuOptions, Menu.mnuHelp})
            menu->setFont(WidgetZoom::scaledFont(menu->font(), from, zoom));
        // The bar's text alone would grow it by less than the zoom: it is
        // held at its height times the zoom, as the window is.
        if (zoom == 1) {
            menuBar()->setMinimumHeight(0);
            menuBar()->setMaximumHeight(QWIDGETSIZE_MAX);
        } else {
            menuBar()->setFixedHeight(menuHeight * zoom);
        }
        client->setFixedSize(client->size() / from * zoom);
        WidgetZoom::zoomChildren(client, from, zoom);
        ZoomPictures();
        setFixedSize(sizeHint());
        if (DlgAbout)
            WidgetZoom::zoomWindow(DlgAbout, *DlgAbout, zoom);
        m_help.setZoom(zoom);
        if (m_progress)
            m_progress->setZoom(zoom);
    }
    if (remember)
        m_settings.setZoom(zoom);
    m_zoom.measure(*this, Zoom());
    ApplyCommandStates();
    return true;
}

void TFormQuavelet::ZoomPictures() {
    for (QAction* command : {actNoteButtons, actPianoKeys, actTrebleNotes, actBassNotes, actAllNotes, actSingleOctave,
                             actFullRange, actBeginQuiz, actEndQuiz, actGuitar})
        command->setIcon(Pictures.ilTBEnabled.icon(command->property(ImageIndexProperty).toInt(), &Pictures.ilTBDisabled, Zoom()));
    for (const MainMenu::Link& link : Menu.links)
        link.entry->setIcon(link.command->icon());
    ApplyLetterPictures(tbNote, Pictures.ilLettersEnabled, Pictures.ilLettersDisabled, Session.noteNaming(), Zoom());
}

