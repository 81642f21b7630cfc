#pragma once

#include <QString>

class QObject;

// Texts that follow a change of language while the window is open. A
// control keeps the English source of its text and of its hint with their
// translation context (and the value that fills a "%1"), and takes both
// again from the translation now installed when RetranslateTexts is called.

// Sets the text of a label, a button, an action or the title of a menu.
void SetTranslatedText(QObject* control, const char* context, const char* source, const QString& arg = QString());
// Sets the hint shown in the status bar (and an action's status tip).
void SetTranslatedHint(QObject* control, const char* context, const char* source, const QString& arg = QString());
// Gives `to` the translated text and hint that `from` has.
void CopyTranslatedTexts(QObject* to, const QObject* from);
// Sets again every text and hint kept by `root` and the objects under it.
void RetranslateTexts(QObject* root);
