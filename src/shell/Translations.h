#pragma once

class QLocale;
class QString;

// The program's texts and Qt's own (the standard buttons of its boxes and
// dialogs) in the player's language.
namespace Translations {

// Installs the translations for the language of `locale` into the running
// application, for the rest of its run: the program's own, and Qt's with it
// when the program's was found. An English or C locale needs only the
// plural forms of the English texts, a few lines built into the program.
// Returns whether a translation of the program's texts was found (never for
// English).
bool install(const QLocale& locale);

// Installs the translations for `language` ("de", "en") in place of those
// installed before, or for the desktop's language when it is empty. Every
// window is told of the change, and dates and numbers follow the language
// too. Returns whether a translation was found.
bool use(const QString& language);

// The language the program's texts are in: the code of the translation
// installed ("de"), or "en" when none is.
QString language();

} // namespace Translations
