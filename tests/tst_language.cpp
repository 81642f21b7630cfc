#include "window/Main.h"
#include "TestSupport.h"
#include "settings/SettingsStore.h"
#include "shell/Translations.h"
#include "window/HintBar.h"
#include "window/WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QMenu>
#include <QMultiMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

// The window in the player's language: the desktop's locale picks the
// translation, and an English one leaves every text as written.
class TestLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void untranslatedLocalesLoadEnglishPlurals_data();
    void untranslatedLocalesLoadEnglishPlurals();
    void germanLocalesLoadGerman_data();
    void germanLocalesLoadGerman();
    void translatedWindow_data();
    void translatedWindow();
    void translatedTextsFit_data();
    void translatedTextsFit();
    void languageMenuAppliesAtOnce();
    void newOptionsHaveAccessKeysOfTheirOwn_data();
    void newOptionsHaveAccessKeysOfTheirOwn();
    void chosenLanguageIsUsedAtStart();

private:
    static QList<QTranslator*> installedTranslators() { return qApp->findChildren<QTranslator*>(); }
};

// A translator removes itself from the application when it goes.
void TestLanguage::cleanup() { qDeleteAll(installedTranslators()); }

void TestLanguage::untranslatedLocalesLoadEnglishPlurals_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    // No translation of the program: Qt's own is left out too, so that a
    // box's buttons speak the language of its question.
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
}

// Only the English texts' plural forms are loaded, a few lines built into the
// program: the texts stay their English sources, counts read "1 quiz" and
// "2 quizzes", and nothing of Qt's own is looked up.
void TestLanguage::untranslatedLocalesLoadEnglishPlurals() {
    QFETCH(QLocale, locale);
    QVERIFY(!Translations::install(locale));
    QCOMPARE(installedTranslators().size(), 1);
    QCOMPARE(installedTranslators().front()->language(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("TFormQuavelet", "&Game"), QStringLiteral("&Game"));
    QCOMPARE(QCoreApplication::translate("ScoreChart", "%n quizzes", nullptr, 1), QStringLiteral("1 quiz"));
    QCOMPARE(QCoreApplication::translate("ScoreChart", "%n quizzes", nullptr, 2), QStringLiteral("2 quizzes"));
    QCOMPARE(Translations::language(), QStringLiteral("en"));
}

void TestLanguage::germanLocalesLoadGerman_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria);
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland);
}

void TestLanguage::germanLocalesLoadGerman() {
    QFETCH(QLocale, locale);
    QVERIFY(Translations::install(locale));
    QCOMPARE(QCoreApplication::translate("TFormQuavelet", "&Game"), QStringLiteral("&Spiel"));
    // Qt's own texts, the standard buttons of the boxes, come along.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
}

void TestLanguage::translatedWindow_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("gameMenu");
    QTest::addColumn<QString>("beginQuiz");
    QTest::addColumn<QString>("staffHint");
    QTest::addColumn<QString>("level");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("verdict");
    // Each language's own note names and keys: H typed as h in German, Re
    // as r under fixed do.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("&Spiel")
                            << QStringLiteral("Quiz &beginnen") << QStringLiteral("Hier erscheinen die Noten des Quiz")
                            << QStringLiteral("Stufe 1") << 'h'
                            << QStringLiteral("Sie haben H gew\u00E4hlt, die Note war aber C");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << QStringLiteral("&Jeu")
                            << QStringLiteral("&Commencer le quiz")
                            << QStringLiteral("Les notes du quiz s\u2019affichent ici") << QStringLiteral("Niv. 1") << 'r'
                            << QStringLiteral("Vous avez choisi R\u00E9, mais la note \u00E9tait Do");
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << QStringLiteral("&Juego")
                             << QStringLiteral("&Empezar el quiz")
                             << QStringLiteral("Aqu\u00ED aparecen las notas del quiz") << QStringLiteral("Nivel 1") << 'r'
                             << QStringLiteral("Ha elegido Re, pero la nota era Do");
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << QStringLiteral("&Gioco")
                             << QStringLiteral("&Inizia il quiz") << QStringLiteral("Qui compaiono le note del quiz")
                             << QStringLiteral("Liv. 1") << 'r' << QStringLiteral("Hai scelto Re, ma la nota era Do");
}

// A menu entry, a hint and a verdict of the window made under a translated
// locale.
void TestLanguage::translatedWindow() {
    QFETCH(QLocale, locale);
    QFETCH(QString, gameMenu);
    QFETCH(QString, beginQuiz);
    QFETCH(QString, staffHint);
    QFETCH(QString, level);
    QFETCH(char, key);
    QFETCH(QString, verdict);
    QVERIFY(Translations::install(locale));
    WindowFixture fixture;
    TFormQuavelet* form = fixture.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    QCOMPARE(form->Menu.mnuGame->title(), gameMenu);
    QCOMPARE(form->Menu.miBeginQuiz->text(), beginQuiz);
    // Object names stay the English ones whatever the language.
    QVERIFY(form->findChild<QAction*>(QStringLiteral("Begin Quiz")));

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(form->pbxStaff, &enter);
    QCOMPARE(form->sbHints->currentMessage(), staffHint);
    QCOMPARE(form->lblLevel->text(), level);

    form->actBeginClick();
    form->Session.state().NoteIndex = 0; // middle C
    QTest::keyClick(form->cmdClose, key);
    QCOMPARE(fixture.boxes.informations, QStringList{verdict});
}

void TestLanguage::translatedTextsFit_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain);
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy);
}

// The window keeps its size in every language: each hint shows whole in the
// hint bar, and the fixed labels and the Close button hold their texts.
void TestLanguage::translatedTextsFit() {
    QFETCH(QLocale, locale);
    QVERIFY(Translations::install(locale));
    WindowFixture fixture;
    TFormQuavelet* form = fixture.form.get();
    form->SetLevel(12);

    auto* bar = qobject_cast<HintBar*>(form->sbHints);
    QVERIFY(bar);
    const QFontMetrics barMetrics(bar->font());
    const QSet<QString> hints = EveryHint(form);
    for (const QString& hint : std::as_const(hints)) {
        const int width = std::max(barMetrics.horizontalAdvance(hint), barMetrics.boundingRect(hint).width());
        QVERIFY2(width <= bar->textArea().width(), qPrintable(QStringLiteral("\"%1\" needs %2 of %3 pixels")
                                                                  .arg(hint)
                                                                  .arg(width)
                                                                  .arg(bar->textArea().width())));
    }
    for (QLabel* label : {form->lblLevel, form->Label1}) {
        const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
        QVERIFY2(width <= label->width(), qPrintable(QStringLiteral("\"%1\" needs %2 of %3 pixels")
                                                          .arg(label->text())
                                                          .arg(width)
                                                          .arg(label->width())));
    }
    // The button's text within its frame, where its style draws it.
    QPushButton* button = form->cmdClose;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const QString close = button->text().remove(u'&');
    const int closeWidth = QFontMetrics(button->font()).horizontalAdvance(close);
    QVERIFY2(closeWidth <= room,
             qPrintable(QStringLiteral("\"%1\" needs %2 of %3 pixels").arg(close).arg(closeWidth).arg(room)));
}

namespace {
QString Stored(const WindowFixture& fixture, const QString& name) {
    return fixture.settings.Registry->openProgramKey()->readString(name).value_or(QStringLiteral("(none)"));
}

QString StaffHint(TFormQuavelet* form) { return HintOf(form->pbxStaff); }
} // namespace

// Choosing a language from the menu turns the open window's texts, its
// note naming while none was chosen, and its help file to it at once, and
// is remembered; the desktop's language comes back the same way. A quiz
// keeps its language.
void TestLanguage::languageMenuAppliesAtOnce() {
    QTemporaryDir folder;
    StoredWindowFixture window(folder.path());
    TFormQuavelet* form = window.form.get();
    window.startup.InstallDir = QStringLiteral(QUAVELET_SOURCE_ASSETS "/");
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QAction* german = form->findChild<QAction*>(QStringLiteral("miLanguage_de"));
    QAction* desktop = form->findChild<QAction*>(QStringLiteral("miDesktopLanguage"));
    QVERIFY(german && desktop);
    QVERIFY(desktop->isChecked());
    QCOMPARE(german->text(), QStringLiteral("Deutsch"));

    german->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(form->Menu.mnuGame->title(), QStringLiteral("&Spiel"));
    QCOMPARE(form->Menu.miBeginQuiz->text(), QStringLiteral("Quiz &beginnen"));
    QCOMPARE(form->actBeginQuiz->text(), QStringLiteral("Quiz &beginnen"));
    QCOMPARE(form->lblLevel->text(), QStringLiteral("Stufe 1"));
    QCOMPARE(StaffHint(form), QStringLiteral("Hier erscheinen die Noten des Quiz"));
    QCOMPARE(form->Menu.mnuLanguage->title(), QStringLiteral("&Sprache"));
    QCOMPARE(form->cmdClose->text(), QCoreApplication::translate("TFormQuavelet", "Close"));
    QVERIFY(form->cmdClose->text() != QStringLiteral("Close"));
    QCOMPARE(form->Session.noteNaming(), NoteNaming::German);
    QCOMPARE(window.help.helpFile(), QStringLiteral(QUAVELET_SOURCE_ASSETS "/quavelet_de.html"));
    QCOMPARE(Stored(window, SettingsValue::Language), QStringLiteral("de"));
    QVERIFY(german->isChecked());
    // Later levels are named in the new language too.
    form->SetLevel(3);
    QCOMPARE(form->lblLevel->text(), QStringLiteral("Stufe 3"));

    // A naming the player chose stays through a change of language.
    form->SetNoteNaming(NoteNaming::FixedDo);
    desktop->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(form->Menu.mnuGame->title(), QStringLiteral("&Game"));
    QCOMPARE(form->lblLevel->text(), QStringLiteral("Level 3"));
    QCOMPARE(StaffHint(form), QStringLiteral("The notes in the quiz are displayed in this area"));
    QCOMPARE(form->Session.noteNaming(), NoteNaming::FixedDo);
    QCOMPARE(window.help.helpFile(), QStringLiteral(QUAVELET_SOURCE_ASSETS "/quavelet.html"));
    QCOMPARE(Stored(window, SettingsValue::Language), QString());
    QVERIFY(desktop->isChecked());

    form->actBeginClick();
    QVERIFY(!german->isEnabled());
    form->SetLanguage(QStringLiteral("de"));
    QCoreApplication::processEvents();
    QCOMPARE(form->Menu.mnuGame->title(), QStringLiteral("&Game"));
    form->actEndClick();
    QVERIFY(german->isEnabled());
}

void TestLanguage::newOptionsHaveAccessKeysOfTheirOwn_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain);
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy);
}

// Alt+O and one letter reach the language, the note naming and the names
// on the instruments, and still reach every entry they reached before.
void TestLanguage::newOptionsHaveAccessKeysOfTheirOwn() {
    QFETCH(QLocale, locale);
    Translations::install(locale);
    WindowFixture fixture;
    TFormQuavelet* form = fixture.form.get();
    const auto keyOf = [](const QString& text) {
        const qsizetype at = text.indexOf(u'&');
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    QMultiMap<QChar, QString> keys;
    for (QAction* entry : form->Menu.mnuOptions->actions())
        if (!entry->isSeparator())
            keys.insert(keyOf(entry->text()), entry->text());
    for (QAction* entry : {form->Menu.mnuLanguage->menuAction(), form->Menu.mnuNoteNaming->menuAction(), form->Menu.miShowNoteNames}) {
        const QChar key = keyOf(entry->text());
        QVERIFY2(!key.isNull(), qPrintable(entry->text()));
        QVERIFY2(keys.count(key) == 1, qPrintable(QStringList(keys.values(key)).join(QStringLiteral(", "))));
    }
}

// A language chosen before is installed at the next start, before the
// window is made.
void TestLanguage::chosenLanguageIsUsedAtStart() {
    QTemporaryDir folder;
    {
        StoredWindowFixture window(folder.path());
        window.form->SetLanguage(QStringLiteral("fr"));
    }
    QVERIFY(Translations::use(QString()) == false);
    StoredWindowFixture window(folder.path());
    window.form.reset();
    MainModuleStart(window.services());
    window.form = std::make_unique<TFormQuavelet>(window.services());
    QCOMPARE(window.form->Menu.mnuGame->title(), QStringLiteral("&Jeu"));
    QCOMPARE(Translations::language(), QStringLiteral("fr"));
    QCOMPARE(window.form->Session.noteNaming(), NoteNaming::FixedDo);
    QVERIFY(window.form->findChild<QAction*>(QStringLiteral("miLanguage_fr"))->isChecked());
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
