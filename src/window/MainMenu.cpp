/*
 * Builds the main window's menu bar, with its Game, Options and Help menus, and wires every entry
 * to the window, the window's commands or the program settings. Entries that mirror a window
 * command are separate checkable actions, recorded in links; at the end of build each pair is
 * connected so the command drives the entry's mark and enabled state, and a click on the entry
 * triggers the command. Time, zoom, language and naming entries store their value in a tag or in
 * data, and their handlers read it back when clicked. Every caption and hint is registered with
 * TranslatedTexts under the window's context, except the language names.
 */
#include "window/MainMenu.h"

#include "window/Main.h"
#include "window/HelpTopics.h"
#include "window/MenuStyle.h"
#include "window/TranslatedTexts.h"
#include "window/WindowParts.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// The window's texts are translated in its own context, wherever they are set.
constexpr char Context[] = "TFormQuavelet";

// One row of the Time per note choices: the entry's object name, its caption and hint as
// translation sources, and the seconds stored as the entry's tag, which is NoTimeLimit for the
// last row.
struct TimeEntry {
    const char* name;
    const char* caption;
    int seconds;
    const char* hint;
};
constexpr TimeEntry TimeEntries[] = {
    {"miSeconds12", QT_TRANSLATE_NOOP("TFormQuavelet", "12 Seconds a Note"), SecondsPerNote,
     QT_TRANSLATE_NOOP("TFormQuavelet", "Give each note 12 seconds")},
    {"miSeconds20", QT_TRANSLATE_NOOP("TFormQuavelet", "20 Seconds"), 20,
     QT_TRANSLATE_NOOP("TFormQuavelet", "Give each note 20 seconds")},
    {"miSeconds30", QT_TRANSLATE_NOOP("TFormQuavelet", "30 Seconds"), 30,
     QT_TRANSLATE_NOOP("TFormQuavelet", "Give each note 30 seconds")},
    {"miNoTimeLimit", QT_TRANSLATE_NOOP("TFormQuavelet", "No Time Limit"), NoTimeLimit,
     QT_TRANSLATE_NOOP("TFormQuavelet", "Give each note as long as you need")},
};
// Keeps the table and TimeLimitChoices the same length, so the index i used for miTimeLimit in
// build stays inside that array.
static_assert(std::size(TimeEntries) == std::size(TimeLimitChoices));

// A row with a null name is the desktop-language entry, which takes a translated caption and is
// followed by a separator.
struct LanguageEntry {
    const char* code; // empty: the desktop's language
    const char* name; // in its own language, never translated
};

// Every language the program speaks, each named as its speakers name it.
constexpr LanguageEntry LanguageEntries[] = {
    {"", nullptr},       {"en", "English"},  {"de", "Deutsch"},
    {"es", "Espa\u00F1ol"}, {"fr", "Fran\u00E7ais"}, {"it", "Italiano"},
};

// The row index doubles as the NoteNaming value: build stores it as the entry's tag and casts it
// back when the entry is clicked.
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

// Radio entries whose marks the program sets: optional exclusivity draws
// them as radio items and lets the program clear every mark of a group.
QActionGroup* RadioGroup(QObject* owner) {
    // Parented to the owner, so the group lives as long as the window.
    auto* group = new QActionGroup(owner);
    // Unlike the default Exclusive policy, ExclusiveOptional lets a group have no checked entry at
    // all, so the program can clear every mark.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    return group;
}

} // namespace

// Reads back the code that build stores in the entry's data; the desktop entry holds an empty
// code.
QString MainMenu::languageOf(const QAction* entry) { return entry->data().toString(); }

// Compares the choice with each code in LanguageEntries, for example "de" is returned as given;
// anything not listed gives an empty QString, the desktop entry's code.
QString MainMenu::knownLanguage(const QString& chosen) {
    for (const LanguageEntry& design : LanguageEntries)
        if (chosen == QLatin1String(design.code))
            return chosen;
    return QString();
}

void MainMenu::build(TFormQuavelet& window, TranslatedTexts& texts, ProgramSettings& settings) {
    // text and hint hand each string to TranslatedTexts with the window's context, so later
    // translation can find it; arg fills a %1 in the source.
    auto text = [&texts](QObject* control, const char* source, const QString& arg = QString()) {
        texts.setText(control, Context, source, arg);
    };
    auto hint = [&texts](QObject* control, const char* source, const QString& arg = QString()) {
        texts.setHint(control, Context, source, arg);
    };
    // Makes an unbound entry whose caption comes from the translation store; a null hintText
    // leaves the entry without a hint, as with the Help entries.
    auto plain = [&](QMenu* menu, const char* name, const char* caption, const char* hintText, HelpTopic topic) {
        QAction* entry = menu->addAction(QString());
        text(entry, caption);
        entry->setObjectName(QString::fromLatin1(name));
        if (hintText)
            hint(entry, hintText);
        SetHelpTopic(entry, topic);
        return entry;
    };
    // Submenus always go under Options and share the LanguageAndNames help topic; the hint belongs
    // to the submenu's own action in the parent menu.
    auto submenu = [&](const char* name, const char* caption, const char* hintText) {
        QMenu* menu = mnuOptions->addMenu(QString());
        menu->setObjectName(QString::fromLatin1(name));
        text(menu, caption);
        hint(menu->menuAction(), hintText);
        SetHelpTopic(menu->menuAction(), HelpTopic::LanguageAndNames);
        return menu;
    };

    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    // The menus are added in bar order: Game, Options, Help.
    mnuGame = bar->addMenu(QString());
    text(mnuGame, QT_TRANSLATE_NOOP("TFormQuavelet", "&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    mnuOptions = bar->addMenu(QString());
    text(mnuOptions, QT_TRANSLATE_NOOP("TFormQuavelet", "&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuHelp = bar->addMenu(QString());
    text(mnuHelp, QT_TRANSLATE_NOOP("TFormQuavelet", "&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));

    // Each entry bound to a command mirrors the command's caption, image,
    // enabled and checked state one way and keeps a mark of its own.
    auto bound = [&](QMenu* menu, const char* name, QAction* command, QActionGroup* radioGroup) {
        // Takes the command's icon, while texts.copy gives it the command's caption and hint; the
        // entry is checkable even when the command is not.
        auto* entry = menu->addAction(command->icon(), QString());
        entry->setObjectName(QString::fromLatin1(name));
        entry->setCheckable(true);
        texts.copy(entry, command);
        SetTag(entry, TagOf(command));
        SetHelpTopic(entry, HelpTopic(HelpTopicOf(command)));
        if (radioGroup)
            radioGroup->addAction(entry);
        // Each pair is wired only after every entry exists, in the loop over links at the end of
        // build.
        links.push_back({entry, command});
        return entry;
    };

    miBeginQuiz = bound(mnuGame, "miBeginQuiz", window.actBeginQuiz, nullptr);
    miEndQuiz = bound(mnuGame, "miEndQuiz", window.actEndQuiz, nullptr);
    mnuGame->addSeparator()->setObjectName(QStringLiteral("N4"));
    // Not bound: actProgress is not checkable, so this entry only copies its texts and forwards
    // clicks (see the connection at the end of build).
    miProgress = mnuGame->addAction(QString());
    miProgress->setObjectName(QStringLiteral("miProgress"));
    texts.copy(miProgress, window.actProgress);
    SetHelpTopic(miProgress, HelpTopic::Progress);

    // Three radio groups for input type, staff and range; the guitar entry stays outside the input
    // group.
    QActionGroup* inputGroup = RadioGroup(&window);
    QActionGroup* staffGroup = RadioGroup(&window);
    QActionGroup* rangeGroup = RadioGroup(&window);
    miNoteButtons = bound(mnuOptions, "miNoteButtons", window.actNoteButtons, inputGroup);
    miPianoKeys = bound(mnuOptions, "miPianoKeys", window.actPianoKeys, inputGroup);
    miGuitar = bound(mnuOptions, "miGuitar", window.actGuitar, nullptr);
    mnuOptions->addSeparator()->setObjectName(QStringLiteral("N1"));
    miTrebleNotes = bound(mnuOptions, "miTrebleNotes", window.actTrebleNotes, staffGroup);
    miBassNotes = bound(mnuOptions, "miBassNotes", window.actBassNotes, staffGroup);
    miAllNotes = bound(mnuOptions, "miAllNotes", window.actAllNotes, staffGroup);
    mnuOptions->addSeparator()->setObjectName(QStringLiteral("N3"));
    miSingleOctave = bound(mnuOptions, "miSingleOctave", window.actSingleOctave, rangeGroup);
    miFullRange = bound(mnuOptions, "miFullRange", window.actFullRange, rangeGroup);

    // Time per note and zoom; the marks are the program's to set, as with
    // every option.
    mnuOptions->addSeparator()->setObjectName(QStringLiteral("N7"));
    QActionGroup* timeGroup = RadioGroup(&window);
    // Fills miTimeLimit in table order, so miTimeLimit[0] is the 12-second entry and the last slot
    // is the no-limit entry.
    for (std::size_t i = 0; i < std::size(TimeEntries); ++i) {
        const TimeEntry& design = TimeEntries[i];
        QAction* entry = plain(mnuOptions, design.name, design.caption, design.hint, HelpTopic::TimePerNote);
        entry->setCheckable(true);
        SetTag(entry, design.seconds);
        timeGroup->addAction(entry);
        // The lambda keeps the entry pointer and reads its tag at click time, then lets the window
        // refresh every command's state.
        QObject::connect(entry, &QAction::triggered, &window, [&window, entry] {
            window.SetTimeLimit(TagOf(entry));
            window.ApplyCommandStates();
        });
        miTimeLimit[i] = entry;
    }
    mnuOptions->addSeparator()->setObjectName(QStringLiteral("N8"));
    QActionGroup* zoomGroup = RadioGroup(&window);
    // Zoom factors run from 1 to MaxZoom; for zoom 3 the caption source "Zoom &%1x" becomes "Zoom
    // &3x", the tag is 3 and the slot is miZoom[2].
    for (int zoom = 1; zoom <= ProgramSettings::MaxZoom; ++zoom) {
        QAction* entry = mnuOptions->addAction(QString());
        text(entry, QT_TRANSLATE_NOOP("TFormQuavelet", "Zoom &%1x"), QString::number(zoom));
        entry->setObjectName(QStringLiteral("miZoom%1").arg(zoom));
        entry->setCheckable(true);
        if (zoom == 1)
            hint(entry, QT_TRANSLATE_NOOP("TFormQuavelet", "Show the window at its normal size"));
        else
            hint(entry, QT_TRANSLATE_NOOP("TFormQuavelet", "Show the window %1 times as large"),
                 QString::number(zoom));
        SetTag(entry, zoom);
        SetHelpTopic(entry, HelpTopic::Zoom);
        zoomGroup->addAction(entry);
        QObject::connect(entry, &QAction::triggered, &window, [&window, entry] {
            window.SetZoom(TagOf(entry));
            window.ApplyCommandStates();
        });
        miZoom[static_cast<std::size_t>(zoom - 1)] = entry;
    }
    // Ctrl+0 returns to normal size through the 1x entry.
    miZoom[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // One step larger or smaller, as far as the screen and the choices go.
    // Held by the window, so the keys work whenever it is active; Ctrl with a
    // key never reaches the letter entry.
    window.actZoomIn = new QAction(&window);
    window.actZoomIn->setObjectName(QStringLiteral("actZoomIn"));
    // Ctrl+= is also accepted, so the key works without Shift on keyboards where + and = share a
    // key.
    window.actZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QObject::connect(window.actZoomIn, &QAction::triggered, &window, [&window] {
        // Grows by one step only while below MaxZoom and while ZoomFits reports that the next size
        // fits.
        if (window.Zoom() < ProgramSettings::MaxZoom && window.ZoomFits(window.Zoom() + 1))
            window.SetZoom(window.Zoom() + 1);
    });
    window.actZoomOut = new QAction(&window);
    window.actZoomOut->setObjectName(QStringLiteral("actZoomOut"));
    window.actZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QObject::connect(window.actZoomOut, &QAction::triggered, &window, [&window] {
        // Shrinking stops at 1x.
        if (window.Zoom() > 1)
            window.SetZoom(window.Zoom() - 1);
    });
    // Actions belonging to no visible menu fire their shortcuts only when added to a widget, here
    // the window.
    window.addAction(window.actZoomIn);
    window.addAction(window.actZoomOut);

    // The language: the desktop's, or one the player chooses.
    mnuOptions->addSeparator()->setObjectName(QStringLiteral("N10"));
    mnuLanguage = submenu("mnuLanguage", QT_TRANSLATE_NOOP("TFormQuavelet", "&Language"),
                          QT_TRANSLATE_NOOP("TFormQuavelet", "Choose the language of Quavelet"));
    // A plain group is Exclusive by default, so once a language is marked, clicking can never
    // leave the list without a mark.
    auto* languageGroup = new QActionGroup(&window);
    for (const LanguageEntry& design : LanguageEntries) {
        const QString code = QString::fromLatin1(design.code);
        QAction* entry = mnuLanguage->addAction(QString());
        // For example, code "fr" gives the object name "miLanguage_fr"; the empty code names the
        // desktop entry.
        entry->setObjectName(code.isEmpty() ? QStringLiteral("miDesktopLanguage") : QStringLiteral("miLanguage_") + code);
        entry->setCheckable(true);
        entry->setData(code);
        // Native names are set with setText, bypassing TranslatedTexts, so they stay as written
        // whatever the interface language.
        if (design.name) {
            entry->setText(QString::fromUtf8(design.name));
            hint(entry, QT_TRANSLATE_NOOP("TFormQuavelet", "Show Quavelet in this language"));
        } else {
            text(entry, QT_TRANSLATE_NOOP("TFormQuavelet", "&Desktop Language"));
            hint(entry, QT_TRANSLATE_NOOP("TFormQuavelet", "Use the desktop's language"));
        }
        SetHelpTopic(entry, HelpTopic::LanguageAndNames);
        languageGroup->addAction(entry);
        // SetLanguage gets the code stored in the entry's data, an empty one for the desktop's
        // language.
        QObject::connect(entry, &QAction::triggered, &window, [&window, entry] { window.SetLanguage(languageOf(entry)); });
        miLanguage.push_back(entry);
        // The separator follows only the desktop entry, dividing it from the named languages.
        if (design.name == nullptr)
            mnuLanguage->addSeparator()->setObjectName(QStringLiteral("N11"));
    }

    // The note naming and the names on the instruments.
    mnuNoteNaming = submenu("mnuNoteNaming", QT_TRANSLATE_NOOP("TFormQuavelet", "Note Nam&ing"),
                            QT_TRANSLATE_NOOP("TFormQuavelet", "Choose how the notes are named"));
    // Exclusive, like the language group: one naming is always marked once one has been chosen.
    auto* namingGroup = new QActionGroup(&window);
    for (int naming = 0; naming < NoteNamingCount; ++naming) {
        const NamingEntry& design = NamingEntries[naming];
        QAction* entry = plain(mnuNoteNaming, design.name, design.caption, design.hint, HelpTopic::LanguageAndNames);
        entry->setCheckable(true);
        SetTag(entry, naming);
        namingGroup->addAction(entry);
        QObject::connect(entry, &QAction::triggered, &window,
                         [&window, entry] { window.SetNoteNaming(static_cast<NoteNaming>(TagOf(entry))); });
        // The index order matches NamingEntries, so miNoteNaming[n] is the entry for NoteNaming
        // value n.
        miNoteNaming[static_cast<std::size_t>(naming)] = entry;
    }
    miShowNoteNames = plain(mnuOptions, "miShowNoteNames", QT_TRANSLATE_NOOP("TFormQuavelet", "S&how Note Names"),
                            QT_TRANSLATE_NOOP("TFormQuavelet", "Write the notes' names on the keys and frets"),
                            HelpTopic::LanguageAndNames);
    miShowNoteNames->setCheckable(true);
    // The new checked state arrives as the triggered signal's argument.
    QObject::connect(miShowNoteNames, &QAction::triggered, &window, [&window](bool on) { window.SetShowNoteNames(on); });

    mnuOptions->addSeparator()->setObjectName(QStringLiteral("N5"));
    // Neither device entry is checkable; each opens a window handler connected at the end of
    // build.
    miMidiKeyboard = plain(mnuOptions, "miMidiKeyboard", QT_TRANSLATE_NOOP("TFormQuavelet", "&MIDI Keyboard..."),
                           QT_TRANSLATE_NOOP("TFormQuavelet", "Answer on the keys of a MIDI keyboard"),
                           HelpTopic::MidiKeyboard);
    miMicrophone = plain(mnuOptions, "miMicrophone", QT_TRANSLATE_NOOP("TFormQuavelet", "Mi&crophone..."),
                         QT_TRANSLATE_NOOP("TFormQuavelet", "Play or sing the answer into a microphone"),
                         HelpTopic::Microphone);
    mnuOptions->addSeparator()->setObjectName(QStringLiteral("N6"));
    // The same remembered setting as the progress window's tick box, where
    // the player choosing options for the next quiz looks for it.
    miPractiseWeakNotes = plain(mnuOptions, "miPractiseWeakNotes", QT_TRANSLATE_NOOP("TFormQuavelet", "Practise &Weak Notes"),
                                QT_TRANSLATE_NOOP("TFormQuavelet", "Ask the notes you miss more often"),
                                HelpTopic::WeakNotes);
    miPractiseWeakNotes->setCheckable(true);
    // Writes the setting directly, bypassing the window.
    QObject::connect(miPractiseWeakNotes, &QAction::triggered, &window,
                     [&settings](bool on) { settings.setPracticeWeakNotes(on); });
    mnuOptions->addSeparator()->setObjectName(QStringLiteral("N9"));
    // Sound is the last bound entry, so links is complete before the wiring loop below.
    miSound = bound(mnuOptions, "miSound", window.actSound, nullptr);

    // A null hint: plain leaves these entries without a hint.
    miHelpContents = plain(mnuHelp, "miHelpContents", QT_TRANSLATE_NOOP("TFormQuavelet", "&Contents"), nullptr,
                           HelpTopic::HelpMenu);
    miHelpKeyboard = plain(mnuHelp, "miHelpKeyboard", QT_TRANSLATE_NOOP("TFormQuavelet", "&Keyboard"), nullptr,
                           HelpTopic::HelpMenu);
    miUsingHelp = plain(mnuHelp, "miUsingHelp", QT_TRANSLATE_NOOP("TFormQuavelet", "&Using Help"), nullptr,
                        HelpTopic::HelpMenu);
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("N2"));
    miAbout = plain(mnuHelp, "miAbout", QT_TRANSLATE_NOOP("TFormQuavelet", "&About"), nullptr, HelpTopic::HelpMenu);
    // The help engine's commands by their tags: contents, keyboard, using
    // help; the About box last.
    int helpTag = 0;
    // Tags follow menu order: contents 0, keyboard 1, using help 2, About 3.
    for (QAction* entry : {miHelpContents, miHelpKeyboard, miUsingHelp, miAbout})
        SetTag(entry, helpTag++);

    // Only the three top menus get the style; the Language and Note Naming submenus are not in
    // this list.
    for (QMenu* menu : {mnuGame, mnuOptions, mnuHelp}) {
        menu->setToolTipsVisible(false);
        // Disabled entries (the range commands with letter buttons) still
        // show their hints when highlighted.
        auto* style = new MenuStyle;
        // setStyle takes no ownership, so parenting the style to the menu makes it be deleted with
        // the menu.
        style->setParent(menu);
        menu->setStyle(style);
        // A closed menu leaves the hint of its last highlighted entry; once
        // it is gone the bar shows the hint of the control under the pointer.
        QObject::connect(menu, &QMenu::aboutToHide, &window, [&window] {
            // Queued, so the hint is looked up once the menu has finished hiding, not while it is
            // still on screen.
            QMetaObject::invokeMethod(&window, &TFormQuavelet::ShowHintAtPointer, Qt::QueuedConnection);
        });
    }

    // Runs the window's handler each time Options is about to open, before its entries are shown.
    QObject::connect(mnuOptions, &QMenu::aboutToShow, &window, [&window] { window.mnuOptionsClick(); });
    for (const Link& link : links) {
        QAction* entry = link.entry;
        QAction* command = link.command;
        // The mirror is one way: the command's toggled and enabledChanged signals set the entry,
        // never the reverse.
        QObject::connect(command, &QAction::toggled, entry, &QAction::setChecked);
        QObject::connect(command, &QAction::enabledChanged, entry, &QAction::setEnabled);
        QObject::connect(entry, &QAction::triggered, &window, [entry, command](bool checked) {
            // A click has already flipped the entry's own mark, so this undoes the flip; the mark
            // then changes only if the command toggles, through the connection above. A disabled
            // command is left alone, and the entry keeps its old mark.
            entry->setChecked(!checked);
            if (command->isEnabled())
                command->trigger();
        });
    }
    // These three share one handler, which tells them apart by the entry passed in, while About
    // has its own.
    for (QAction* entry : {miHelpContents, miHelpKeyboard, miUsingHelp})
        QObject::connect(entry, &QAction::triggered, &window, [&window, entry] { window.miHelpClick(entry); });
    QObject::connect(miAbout, &QAction::triggered, &window, [&window] { window.miAboutClick(); });
    // Forwards the click to the window's Progress command, so both run the same code.
    QObject::connect(miProgress, &QAction::triggered, window.actProgress, &QAction::trigger);
    QObject::connect(miMidiKeyboard, &QAction::triggered, &window, [&window] { window.miMidiKeyboardClick(); });
    QObject::connect(miMicrophone, &QAction::triggered, &window, [&window] { window.miMicrophoneClick(); });
}
