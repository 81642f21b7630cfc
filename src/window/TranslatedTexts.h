#pragma once

#include <QPointer>
#include <QString>

#include <vector>

class QObject;

// The texts of a window that follow a change of language while it is open.
// Each text and hint is kept with its English source, its translation
// context (both string literals, which live as long as the program) and the
// value that fills its "%1", and is taken again from the translation
// installed when retranslate() is called. Kept in a list of the window's,
// so making the window costs no look-ups by name.
class TranslatedTexts {
public:
    // The texts are translated in context: the class name of the window
    // they belong to.
    explicit TranslatedTexts(const char* context) : m_context(context) {}

    // Sets a text or a hint in the window's own context.
    void text(QObject* control, const char* source, const QString& arg = QString()) {
        setText(control, m_context, source, arg);
    }
    void hint(QObject* control, const char* source, const QString& arg = QString()) {
        setHint(control, m_context, source, arg);
    }
    // Sets the text of a label, a button, an action or the title of a menu.
    void setText(QObject* control, const char* context, const char* source, const QString& arg = QString());
    // Sets the hint shown in the status bar (and an action's status tip).
    void setHint(QObject* control, const char* context, const char* source, const QString& arg = QString());
    // Gives `to` the text and hint that `from` has.
    void copy(QObject* to, const QObject* from);
    // Sets every text and hint again, in the language now installed.
    void retranslate() const;

private:
    struct Entry {
        QPointer<QObject> control;
        bool hint;
        const char* context;
        const char* source;
        QString arg;
    };
    void keep(QObject* control, bool hint, const char* context, const char* source, const QString& arg);
    static void apply(const Entry& entry);

    const char* m_context;
    std::vector<Entry> m_entries;
};
