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

struct NamingEntry {
    const char* name;
    const char* caption;
    const char* hint;
};

// In the order of NoteNaming's values.
constexpr NamingEntry NamingEntries[NoteNamingCount] = {
    {"miNamingEnglish", QT_TRANSLATE_NOOP("TFormQuavelet", "&English (C D E F G A B)"),
     QT_TRANSLATE_NOOP("TFormQuavelet", "Name the notes with the letters C to B")},
    {"miNamingGerman", QT_TRANSLATE_NOOP("TFormQuavelet", "&German (C D E F G A H)"),
     QT_TRANSLATE_NOOP("TFormQuavelet", "Name the notes as in German, where B is H")},
    {"miNamingFixedDo", QT_TRANSLATE_NOOP("TFormQuavelet", "&Fixed Do (Do Re Mi Fa Sol La Si)"),
     QT_TRANSLATE_NOOP("TFormQuavelet", "Name the notes Do to Si, Do always being C")},
};

// The letter buttons' pictures under German names: the letters, with the
// H in the B's place.
constexpr int GermanHPicture = 7;
constexpr int IndexOfB = 1;

} // namespace

void TFormQuavelet::CreateNamingOptions() {
    mnuNoteNaming = mnuOptions->addMenu(QString());
    WindowText(mnuNoteNaming, QT_TR_NOOP("Note Nam&ing"));
    mnuNoteNaming->setObjectName(QStringLiteral("mnuNoteNaming"));
    WindowHint(mnuNoteNaming->menuAction(), QT_TR_NOOP("Choose how the notes are named"));
    SetHelpTopic(mnuNoteNaming->menuAction(), HelpTopic::LanguageAndNames);
    auto* group = new QActionGroup(this);
    for (int naming = 0; naming < NoteNamingCount; ++naming) {
        const NamingEntry& design = NamingEntries[naming];
        QAction* entry = mnuNoteNaming->addAction(QString());
        WindowText(entry, design.caption);
        entry->setObjectName(QString::fromLatin1(design.name));
        entry->setCheckable(true);
        WindowHint(entry, design.hint);
        SetTag(entry, naming);
        SetHelpTopic(entry, HelpTopic::LanguageAndNames);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this,
                [this, entry] { SetNoteNaming(static_cast<NoteNaming>(TagOf(entry))); });
        miNoteNaming[naming] = entry;
    }
    miShowNoteNames = mnuOptions->addAction(QString());
    WindowText(miShowNoteNames, QT_TR_NOOP("S&how Note Names"));
    miShowNoteNames->setObjectName(QStringLiteral("miShowNoteNames"));
    miShowNoteNames->setCheckable(true);
    WindowHint(miShowNoteNames, QT_TR_NOOP("Write the notes' names on the keys and frets"));
    SetHelpTopic(miShowNoteNames, HelpTopic::LanguageAndNames);
    connect(miShowNoteNames, &QAction::triggered, this, [this](bool on) { SetShowNoteNames(on); });
    pbxInstrument->setOverlayHandler([this](QPainter& painter, int zoom) { pbxInstrumentOverlay(painter, zoom); });
}

std::optional<NoteNaming> TFormQuavelet::ChosenNoteNaming() const { return m_settings.ChosenNaming; }

void TFormQuavelet::ApplyStoredNamingOptions() {
    SetNoteNaming(ChosenNoteNaming().value_or(NamingOfLanguage(Translations::language())), false);
    SetShowNoteNames(m_settings.ShowNoteNames, false);
}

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
            tbNote[n]->setIconSize(ToolCellSize * FZoom);
            tbNote[n]->setIcon(ilLettersEnabled.icon(picture, &ilLettersDisabled, FZoom));
        }
        return;
    }
    QStringList names;
    for (int n = 0; n < 7; ++n)
        names << LetterName(n, naming);
    const std::vector<QImage> enabled = DrawNamePictures(names, true, FZoom);
    const std::vector<QImage> disabled = DrawNamePictures(names, false, FZoom);
    for (int n = 0; n < 7; ++n) {
        QIcon icon;
        for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            icon.addPixmap(QPixmap::fromImage(enabled[static_cast<std::size_t>(n)]), QIcon::Normal, state);
            icon.addPixmap(QPixmap::fromImage(disabled[static_cast<std::size_t>(n)]), QIcon::Disabled, state);
        }
        tbNote[n]->setIconSize(NamePictureSize * FZoom);
        tbNote[n]->setIcon(icon);
    }
}
