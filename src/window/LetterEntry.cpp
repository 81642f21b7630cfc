#include "window/Main.h"

#include "quiz/NoteNaming.h"
#include "window/WindowParts.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

void TFormQuavelet::tbNoteClick(QToolButton* sender) { giveAnswer(Answer::letter(TagOf(sender))); }

void TFormQuavelet::FormKeyPress(QChar& key) {
    const char16_t c = key.unicode();
    if (c == u'+') {
        if (!Session.running())
            SetLevel(Session.state().Level + 1);
    } else if (c == u'-') {
        if (!Session.running())
            SetLevel(Session.state().Level - 1);
    } else if (const std::optional<int> letter = LetterIndexOfKey(c, Session.noteNaming())) {
        // "c" and "C" name the same letter, "h" the B under German names;
        // every other character is consumed without answering.
        giveAnswer(Answer::letter(*letter));
    }
    key = QChar(u'\0');
}

void TFormQuavelet::SetLevel(int value) {
    if (!Session.setLevel(value))
        return;
    // Moving the scroll bar calls SetLevel again with the same value, which
    // completes first and changes nothing further.
    sbLevel->setValue(value);
    m_texts.text(lblLevel, QT_TR_NOOP("Level %1"), QString::number(Session.state().Level));
    FitStatusLabels();
}

void TFormQuavelet::sbLevelChange() { SetLevel(sbLevel->value()); }

QToolButton* TFormQuavelet::FindNoteButton(int n) const {
    return findChild<QToolButton*>(QStringLiteral("tbNote%1").arg(n));
}
