/*
 * Records each translatable text or hint against its control and sets it at once, so that
 * retranslate can apply all of them again after a change of language. setText and setHint both go
 * through keep, which replaces an earlier entry for the same control and kind. apply then
 * translates the text, fills its %1 and writes it into whichever property the control's type
 * offers.
 */
#include "window/TranslatedTexts.h"

#include "window/WindowParts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

#include <algorithm>

void TranslatedTexts::setText(QObject* control, const char* context, const char* source, const QString& arg) {
    keep(control, false, context, source, arg);
}

void TranslatedTexts::setHint(QObject* control, const char* context, const char* source, const QString& arg) {
    keep(control, true, context, source, arg);
}

void TranslatedTexts::copy(QObject* to, const QObject* from) {
    // Read by index: keeping a copy may grow the list.
    for (std::size_t n = 0, count = m_entries.size(); n < count; ++n)
        if (m_entries[n].control == from) {
            // Copied by value: the push_back in keep may reallocate m_entries, and a reference
            // into it would then dangle.
            const Entry found = m_entries[n];
            keep(to, found.hint, found.context, found.source, found.arg);
        }
}

void TranslatedTexts::retranslate() const {
    for (const Entry& entry : m_entries)
        if (entry.control)
            apply(entry);
}

void TranslatedTexts::keep(QObject* control, bool hint, const char* context, const char* source, const QString& arg) {
    // A text set again (the level as it changes) takes the place of the one
    // kept before.
    const auto kept = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        // A control's text and its hint are matched separately, so one control can keep one of
        // each.
        return entry.control == control && entry.hint == hint;
    });
    const Entry entry{control, hint, context, source, arg};
    if (kept != m_entries.end())
        *kept = entry;
    else
        m_entries.push_back(entry);
    apply(entry);
}

void TranslatedTexts::apply(const Entry& entry) {
    QString text = QCoreApplication::translate(entry.context, entry.source);
    // With an empty arg the translation's %1 is left unfilled.
    if (!entry.arg.isEmpty())
        text = text.arg(entry.arg);
    QObject* control = entry.control;
    if (entry.hint) {
        SetHint(control, text);
        if (auto* action = qobject_cast<QAction*>(control))
            action->setStatusTip(text);
    } else if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    }
}
