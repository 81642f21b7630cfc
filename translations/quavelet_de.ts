<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnswerCsv</name>
    <message>
        <source>the folder &quot;%1&quot; holds the record of quizzes itself, and nothing is written there. Choose another folder.</source>
        <translation>Der Ordner „%1“ enthält die Aufzeichnung der Quiz selbst, und dort wird nichts geschrieben. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>the disk holding &quot;%1&quot; is full.</source>
        <translation>Der Datenträger mit „%1“ ist voll.</translation>
    </message>
    <message>
        <source>the export was stopped.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The answers could not be written.</source>
        <translation>Die Antworten ließen sich nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>CaptureWorker</name>
    <message>
        <source>Microphone is off: no audio input was found</source>
        <translation>Mikrofon aus: kein Audioeingang gefunden</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input refused the sound format</source>
        <translation>Mikrofon aus: Der Audioeingang lehnt das Tonformat ab</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input could not be opened</source>
        <translation>Mikrofon aus: Der Audioeingang ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input went away</source>
        <translation>Mikrofon aus: Der Audioeingang ist verschwunden</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input &quot;%1&quot; was not found</source>
        <translation>Mikrofon aus: Audioeingang „%1“ nicht gefunden</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>its markup is nested more than %1 levels deep</source>
        <translation>ihre Auszeichnungen sind mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>sie ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>it holds no sections of help</source>
        <translation>sie enthält keine Hilfeabschnitte</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quavelet Help</source>
        <translation>Quavelet-Hilfe</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Hilfe&amp;themen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>&amp;Gesuchtes Wort eingeben:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Thema nicht gefunden</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file.</source>
        <translation>Das Hilfethema %1 steht nicht in der Hilfedatei.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents or the index on the left.</source>
        <translation>Wählen Sie links ein Thema aus dem Inhalt oder dem Index.</translation>
    </message>
    <message>
        <source>The section on using help is not in the help file.</source>
        <translation>Der Abschnitt zur Verwendung der Hilfe fehlt in der Hilfedatei.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Keine Hilfe verfügbar</translation>
    </message>
    <message>
        <source>Help command %1 is not known.</source>
        <translation>Der Hilfebefehl %1 ist unbekannt.</translation>
    </message>
    <message>
        <source>No help file has been named.</source>
        <translation>Es wurde keine Hilfedatei angegeben.</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file is installed with Quavelet. Installing the program again puts it back in place.</source>
        <translation>Die Hilfedatei wird mit Quavelet installiert. Eine erneute Installation des Programms stellt sie wieder her.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read: %2.</source>
        <translation>Die Hilfedatei %1 ließ sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>Page too large</source>
        <translation>Seite zu groß</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; of the help file %2 is too large to show.</source>
        <translation>Die Seite „%1“ der Hilfedatei %2 ist zu groß für die Anzeige.</translation>
    </message>
</context>
<context>
    <name>InputDialogParts</name>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nicht verbunden)</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>MicrophoneDialog</name>
    <message>
        <source>in tune</source>
        <translation>genau getroffen</translation>
    </message>
    <message>
        <source>%1 heard, %2</source>
        <translation>%1 gehört, %2</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Pegel:</translation>
    </message>
    <message>
        <source>&amp;Tuning:</source>
        <translation>&amp;Stimmton:</translation>
    </message>
    <message>
        <source>&amp;Sensitivity:</source>
        <translation>&amp;Empfindlichkeit:</translation>
    </message>
    <message>
        <source>Play a note to try the microphone</source>
        <translation>Spielen Sie eine Note, um das Mikrofon zu prüfen</translation>
    </message>
    <message>
        <source>No audio input is available: the audio module is missing. Install Quavelet again to answer through a microphone.</source>
        <translation>Kein Audioeingang verfügbar: Das Audiomodul fehlt. Installieren Sie Quavelet neu, um über ein Mikrofon zu antworten.</translation>
    </message>
    <message>
        <source>Looking for audio inputs...</source>
        <translation>Audioeingänge werden gesucht...</translation>
    </message>
    <message>
        <source>No audio input is available. Connect a microphone, or turn on the sound system&apos;s input; it appears here while this window is open.</source>
        <translation>Kein Audioeingang verfügbar. Schließen Sie ein Mikrofon an oder schalten Sie den Eingang des Soundsystems ein; er erscheint hier, solange dieses Fenster offen ist.</translation>
    </message>
    <message>
        <source>Audio inputs:</source>
        <translation>Audioeingänge:</translation>
    </message>
    <message numerus="yes">
        <source>%n cents sharp</source>
        <translation>
            <numerusform>%n Cent zu hoch</numerusform>
            <numerusform>%n Cent zu hoch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cents flat</source>
        <translation>
            <numerusform>%n Cent zu tief</numerusform>
            <numerusform>%n Cent zu tief</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MicrophoneService</name>
    <message>
        <source>Microphone is off: audio module missing</source>
        <translation>Mikrofon aus: Audiomodul fehlt</translation>
    </message>
</context>
<context>
    <name>MidiKeyboard</name>
    <message>
        <source>MIDI keyboard %1 cannot be opened: %2</source>
        <translation>Das MIDI-Keyboard %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>MIDI keyboard lost: %1</source>
        <translation>MIDI-Keyboard getrennt: %1</translation>
    </message>
    <message>
        <source>MIDI keyboard connected: %1</source>
        <translation>MIDI-Keyboard verbunden: %1</translation>
    </message>
    <message>
        <source>No MIDI system: see Options, MIDI Keyboard</source>
        <translation>Kein MIDI-System: siehe Optionen, MIDI-Keyboard</translation>
    </message>
    <message>
        <source>MIDI keyboard not found: %1</source>
        <translation>MIDI-Keyboard nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>MidiKeyboardDialog</name>
    <message>
        <source>MIDI Keyboard</source>
        <translation>MIDI-Keyboard</translation>
    </message>
    <message>
        <source>Play a key to try the connection</source>
        <translation>Spielen Sie eine Taste, um die Verbindung zu prüfen</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 empfangen</translation>
    </message>
    <message>
        <source>MIDI inputs of the ALSA sequencer:</source>
        <translation>MIDI-Eingänge des ALSA-Sequencers:</translation>
    </message>
    <message>
        <source>MIDI inputs of the JACK server:</source>
        <translation>MIDI-Eingänge des JACK-Servers:</translation>
    </message>
    <message>
        <source>No MIDI system is available: %1.

To answer on a MIDI keyboard, connect it and load the ALSA sequencer (the snd-seq module), or start a JACK server. Quavelet finds it while this window is open.</source>
        <translation>Kein MIDI-System verfügbar: %1.

Um auf einem MIDI-Keyboard zu antworten, schließen Sie es an und laden Sie den ALSA-Sequencer (das Modul snd-seq), oder starten Sie einen JACK-Server. Quavelet findet es, solange dieses Fenster offen ist.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>the file &quot;%1&quot; is missing</source>
        <translation>Die Datei „%1“ fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no interface version; this program needs %2</source>
        <translation>„%1“ nennt keine Schnittstellenversion; dieses Programm braucht %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is built for %2; this program needs %3</source>
        <translation>„%1“ ist für %2 gebaut; dieses Programm braucht %3</translation>
    </message>
</context>
<context>
    <name>NoteAccuracy</name>
    <message>
        <source>not asked yet</source>
        <translation>noch nicht abgefragt</translation>
    </message>
    <message>
        <source>too few answers yet</source>
        <translation>noch zu wenige Antworten</translation>
    </message>
    <message>
        <source>90% or more right</source>
        <translation>90 % oder mehr richtig</translation>
    </message>
    <message>
        <source>75 to 89%</source>
        <translation>75 bis 89 %</translation>
    </message>
    <message>
        <source>50 to 74%</source>
        <translation>50 bis 74 %</translation>
    </message>
    <message>
        <source>under 50%</source>
        <translation>unter 50 %</translation>
    </message>
</context>
<context>
    <name>NoteNaming</name>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Sol</translation>
    </message>
</context>
<context>
    <name>NotePictures</name>
    <message>
        <source>%1: not asked yet</source>
        <translation>%1: noch nicht abgefragt</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right (%4%), %5 s on average</source>
        <translation>%1: %2 von %3 richtig (%4 %), im Mittel %5 s</translation>
    </message>
    <message>
        <source> (too few answers yet)</source>
        <translation> (noch zu wenige Antworten)</translation>
    </message>
    <message>
        <source>%1 on the treble staff</source>
        <translation>%1 im Violinschlüssel</translation>
    </message>
    <message>
        <source>%1 on the bass staff</source>
        <translation>%1 im Bassschlüssel</translation>
    </message>
    <message>
        <source>%1 on the guitar</source>
        <translation>%1 auf der Gitarre</translation>
    </message>
    <message>
        <source>String %1 open</source>
        <translation>Saite %1 leer</translation>
    </message>
    <message>
        <source>String %1, fret %2</source>
        <translation>Saite %1, Bund %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>few</source>
        <translation>wenige</translation>
    </message>
</context>
<context>
    <name>ProgressService</name>
    <message>
        <source>the window could not be made</source>
        <translation>das Fenster ließ sich nicht erstellen</translation>
    </message>
    <message>
        <source>The progress window cannot be opened: %1</source>
        <translation>Das Fortschrittsfenster lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Antworten exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>wrong octave</source>
        <translation>falsche Oktave</translation>
    </message>
    <message>
        <source>out of time</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>, you answered %1</source>
        <translation>, Ihre Antwort: %1</translation>
    </message>
    <message>
        <source>Quavelet Progress</source>
        <translation>Quavelet-Fortschritt</translation>
    </message>
    <message>
        <source>All inputs</source>
        <translation>Alle Eingaben</translation>
    </message>
    <message>
        <source>All staves</source>
        <translation>Alle Notensysteme</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Alle Stufen</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Ohne Zeitlimit</translation>
    </message>
    <message>
        <source>%1 seconds a note</source>
        <translation>%1 Sekunden je Note</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Zeigen:</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>Note buttons and piano keys</source>
        <translation>Notenknöpfe und Klaviertasten</translation>
    </message>
    <message>
        <source>Guitar frets</source>
        <translation>Gitarrenbünde</translation>
    </message>
    <message>
        <source>Answered right:</source>
        <translation>Richtig beantwortet:</translation>
    </message>
    <message>
        <source>Rest the pointer on a note to see how it went.</source>
        <translation>Zeigen Sie mit der Maus auf eine Note, um zu sehen, wie es lief.</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Noten</translation>
    </message>
    <message>
        <source>Quizzes</source>
        <translation>Quiz-Runden</translation>
    </message>
    <message>
        <source>Notes answered</source>
        <translation>Beantwortete Noten</translation>
    </message>
    <message>
        <source>Answered right</source>
        <translation>Richtig beantwortet</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Mittlere Zeit</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Summen</translation>
    </message>
    <message>
        <source>Last &amp;Quiz</source>
        <translation>Letztes &amp;Quiz</translation>
    </message>
    <message>
        <source>&amp;Practise weak notes</source>
        <translation>Schwache Noten &amp;üben</translation>
    </message>
    <message>
        <source>Ask the notes you missed or answered slowly of late more often</source>
        <translation>Noten, die Sie zuletzt verfehlt oder langsam beantwortet haben, häufiger abfragen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>&amp;Verlauf löschen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>The record of quizzes cannot be read: %1</source>
        <translation>Die Aufzeichnung der Quiz-Runden lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>%1 (%2 ended early)</source>
        <translation>%1 (%2 vorzeitig beendet)</translation>
    </message>
    <message>
        <source>No note of a quiz has been answered yet.</source>
        <translation>Bisher wurde noch keine Note eines Quiz beantwortet.</translation>
    </message>
    <message>
        <source>Last quiz, %1: %2, level %3</source>
        <translation>Letztes Quiz, %1: %2, Stufe %3</translation>
    </message>
    <message>
        <source>, no time limit</source>
        <translation>, ohne Zeitlimit</translation>
    </message>
    <message>
        <source>, %1 seconds a note</source>
        <translation>, %1 Sekunden je Note</translation>
    </message>
    <message>
        <source>Exporting the answers...</source>
        <translation>Die Antworten werden exportiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Antworten exportieren</translation>
    </message>
    <message>
        <source>Export cancelled: nothing was written</source>
        <translation>Export abgebrochen: Es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>The answers could not be exported: %1</source>
        <translation>Die Antworten ließen sich nicht exportieren: %1</translation>
    </message>
    <message>
        <source>Every answer was exported to %1</source>
        <translation>Alle Antworten wurden nach %1 exportiert</translation>
    </message>
    <message>
        <source>Clear the whole history of quizzes and answers? This cannot be undone.</source>
        <translation>Den gesamten Verlauf der Quiz-Runden und Antworten löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>Der Verlauf ließ sich nicht löschen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 right: %3</source>
        <translation>%1 von %2 richtig: %3</translation>
    </message>
    <message>
        <source>Ended early after %1 of %2 notes: %3 right, %4</source>
        <translation>Vorzeitig beendet nach %1 von %2 Noten: %3 richtig, %4</translation>
    </message>
</context>
<context>
    <name>QuizKinds</name>
    <message>
        <source>Note buttons</source>
        <translation>Notenknöpfe</translation>
    </message>
    <message>
        <source>Piano keys</source>
        <translation>Klaviertasten</translation>
    </message>
    <message>
        <source>Guitar frets</source>
        <translation>Gitarrenbünde</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>Both staves</source>
        <translation>Beide Notensysteme</translation>
    </message>
    <message>
        <source>Piano keys, full range</source>
        <translation>Klaviertasten, ganze Klaviatur</translation>
    </message>
    <message>
        <source>Piano keys, one octave</source>
        <translation>Klaviertasten, eine Oktave</translation>
    </message>
    <message>
        <source>treble</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>both staves</source>
        <translation>beide Notensysteme</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>QuizRecorder</name>
    <message>
        <source>Progress not saved: %1</source>
        <translation>Fortschritt nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>database module missing</source>
        <translation>Datenbankmodul fehlt</translation>
    </message>
    <message>
        <source>Record damaged: kept aside, new one begun</source>
        <translation>Aufzeichnung beschädigt: beiseitegelegt, neue begonnen</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Weak notes: %1</source>
        <translation>Schwache Noten: %1</translation>
    </message>
    <message>
        <source>Weak notes: %1. Game &gt; Progress</source>
        <translation>Schwache Noten: %1. Spiel &gt; Fortschritt</translation>
    </message>
    <message>
        <source>%1, best %2. Game &gt; Progress</source>
        <translation>%1, Bestwert %2. Spiel &gt; Fortschritt</translation>
    </message>
    <message>
        <source>wrong database module</source>
        <translation>falsches Datenbankmodul</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRules</name>
    <message>
        <source>You picked %1, but the note was really %2</source>
        <translation>Sie haben %1 gewählt, die Note war aber %2</translation>
    </message>
    <message>
        <source>You picked the right note but in the wrong octave</source>
        <translation>Die Note stimmt, aber die Oktave nicht</translation>
    </message>
    <message>
        <source>Sorry, out of time. The note was %1</source>
        <translation>Leider ist die Zeit um. Die Note war %1</translation>
    </message>
    <message>
        <source>Quiz in progress. Really quit?</source>
        <translation>Ein Quiz läuft noch. Wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>Quizzes, oldest first</source>
        <translation>Quiz-Runden, älteste zuerst</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>%1 (means of %2 quizzes)</source>
        <translation>%1 (Mittel aus je %2 Runden)</translation>
    </message>
    <message>
        <source>%1, ended early</source>
        <translation>%1, vorzeitig beendet</translation>
    </message>
    <message>
        <source>Ended early (hollow)</source>
        <translation>Vorzeitig beendet (hohl)</translation>
    </message>
    <message>
        <source>Best of each level</source>
        <translation>Bestwert jeder Stufe</translation>
    </message>
    <message>
        <source>No quizzes match these choices</source>
        <translation>Keine Quiz-Runden passen zu dieser Auswahl</translation>
    </message>
    <message>
        <source> (%1 ended early)</source>
        <translation> (%1 vorzeitig beendet)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Quiz %1, %2: %3, level %4: </source>
        <translation>Quiz %1, %2: %3, Stufe %4: </translation>
    </message>
    <message>
        <source>%1 of %2 right, %3</source>
        <translation>%1 von %2 richtig, %3</translation>
    </message>
    <message>
        <source>ended early after %1 of %2 notes, %3 right, %4</source>
        <translation>vorzeitig beendet nach %1 von %2 Noten, %3 richtig, %4</translation>
    </message>
    <message>
        <source>Best of its level and kind. %1</source>
        <translation>Bestwert seiner Stufe und Art. %1</translation>
    </message>
    <message>
        <source>Quizzes %1 to %2 of %3: %4 points on average</source>
        <translation>Quiz-Runden %1 bis %2 (%3): im Mittel %4 Punkte</translation>
    </message>
    <message numerus="yes">
        <source>%n quizzes</source>
        <translation>
            <numerusform>%n Quiz-Runde</numerusform>
            <numerusform>%n Quiz-Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundService</name>
    <message>
        <source>Sound is off: sound module missing</source>
        <translation>Ton aus: Tonmodul fehlt</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file &quot;%1&quot; could not be read, so the installation folder of Quavelet is not known. It was left as it was. Correct or remove it, then start Quavelet again.</source>
        <translation>Die Einstellungsdatei „%1“ ließ sich nicht lesen, daher ist der Installationsordner von Quavelet unbekannt. Die Datei blieb unverändert. Korrigieren oder entfernen Sie sie und starten Sie Quavelet dann erneut.</translation>
    </message>
    <message>
        <source>Unable to locate name of installation folder under registry entry &quot;%1&quot;. Please re-install and try again.</source>
        <translation>Unter dem Eintrag „%1“ der Einstellungen ist kein Installationsordner verzeichnet. Bitte installieren Sie Quavelet neu und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Unable to locate installation folder &quot;%1&quot;. Please re-install and try again.</source>
        <translation>Der Installationsordner „%1“ wurde nicht gefunden. Bitte installieren Sie Quavelet neu und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Quavelet cannot start: the folder &quot;%1&quot;, which keeps it to one copy at a time, must belong to you and be open to you alone, and it is not. It was left as it was. Remove it, or make it yours with access for you only (mode 700), then start Quavelet again.</source>
        <translation>Quavelet kann nicht starten: Der Ordner „%1“, der dafür sorgt, dass nur eine Kopie zugleich läuft, muss Ihnen gehören und nur Ihnen zugänglich sein – das ist er nicht. Er blieb unverändert. Entfernen Sie ihn oder übernehmen Sie ihn mit Zugriff nur für Sie (Modus 700) und starten Sie Quavelet dann erneut.</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>Chordwise: the flash-card quiz for spelling chords.</source>
        <translation>Chordwise: das Lernkarten-Quiz für Akkorde.</translation>
    </message>
    <message>
        <source>Tempo Tutor: keep a steady beat at any pace</source>
        <translation>Tempo Tutor: im Takt bleiben, in jedem Tempo</translation>
    </message>
    <message>
        <source>Try Scalewright to learn all scales in all keys</source>
        <translation>Scalewright: alle Tonleitern in allen Tonarten</translation>
    </message>
    <message>
        <source>Intervalia: hear and name the spaces between notes</source>
        <translation>Intervalia: Intervalle hören und benennen</translation>
    </message>
    <message>
        <source>Copyright © Oblimo Software. Free to use and to share.</source>
        <translation>Copyright © Oblimo Software. Frei nutzbar und weitergebbar.</translation>
    </message>
    <message>
        <source>Written by the Quavelet team</source>
        <translation>Geschrieben vom Quavelet-Team</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Viel zu entdecken!</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Schauen Sie vorbei!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1. Please visit that address with your browser.</source>
        <translation>Es ließ sich kein Webbrowser starten, um %1 zu zeigen. Bitte öffnen Sie diese Adresse selbst in Ihrem Browser.</translation>
    </message>
</context>
<context>
    <name>TFormQuavelet</name>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <translation>%1 ist beim Start auf ein Problem gestoßen: %2</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Zoom &amp;%1x</translation>
    </message>
    <message>
        <source>Show the window at its normal size</source>
        <translation>Das Fenster in normaler Größe zeigen</translation>
    </message>
    <message>
        <source>Show the window %1 times as large</source>
        <translation>Das Fenster %1-mal so groß zeigen</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Use &amp;Note Buttons</source>
        <translation>&amp;Notenknöpfe verwenden</translation>
    </message>
    <message>
        <source>Use the Note Button control</source>
        <translation>Mit den Notenknöpfen antworten</translation>
    </message>
    <message>
        <source>Use &amp;Piano Keys</source>
        <translation>&amp;Klaviertasten verwenden</translation>
    </message>
    <message>
        <source>Use the Piano control</source>
        <translation>Auf der Klaviatur antworten</translation>
    </message>
    <message>
        <source>&amp;Treble Notes</source>
        <translation>Noten im &amp;Violinschlüssel</translation>
    </message>
    <message>
        <source>Use notes in the treble staff only.</source>
        <translation>Nur Noten im Violinschlüssel abfragen.</translation>
    </message>
    <message>
        <source>&amp;Bass Notes</source>
        <translation>Noten im &amp;Bassschlüssel</translation>
    </message>
    <message>
        <source>Use notes in the bass staff only.</source>
        <translation>Nur Noten im Bassschlüssel abfragen.</translation>
    </message>
    <message>
        <source>&amp;All Notes</source>
        <translation>&amp;Alle Noten</translation>
    </message>
    <message>
        <source>Use notes from both staves.</source>
        <translation>Noten aus beiden Notensystemen abfragen.</translation>
    </message>
    <message>
        <source>&amp;Single Octave Only</source>
        <translation>Nur &amp;eine Oktave</translation>
    </message>
    <message>
        <source>(Piano) Show one octave only</source>
        <translation>(Klavier) Nur eine Oktave zeigen</translation>
    </message>
    <message>
        <source>&amp;Full Keyboard Range</source>
        <translation>&amp;Ganze Klaviatur</translation>
    </message>
    <message>
        <source>(Piano) Show the full range of notes</source>
        <translation>(Klavier) Den ganzen Tonumfang zeigen</translation>
    </message>
    <message>
        <source>&amp;Begin Quiz</source>
        <translation>Quiz &amp;beginnen</translation>
    </message>
    <message>
        <source>Begin a quiz</source>
        <translation>Ein Quiz beginnen</translation>
    </message>
    <message>
        <source>&amp;End Quiz</source>
        <translation>Quiz b&amp;eenden</translation>
    </message>
    <message>
        <source>End the current quiz now</source>
        <translation>Das laufende Quiz jetzt beenden</translation>
    </message>
    <message>
        <source>Use Guitar Frets</source>
        <translation>Gitarrenbünde verwenden</translation>
    </message>
    <message>
        <source>Use the Guitar control</source>
        <translation>Auf dem Griffbrett der Gitarre antworten</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Fortschritt...</translation>
    </message>
    <message>
        <source>See your scores over time and the notes you miss</source>
        <translation>Ihre Ergebnisse und Ihre schwachen Noten</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Play each note after you answer it</source>
        <translation>Jede Note nach Ihrer Antwort vorspielen</translation>
    </message>
    <message>
        <source>The notes in the quiz are displayed in this area</source>
        <translation>Hier erscheinen die Noten des Quiz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit Quavelet</source>
        <translation>Quavelet beenden</translation>
    </message>
    <message>
        <source>Use these buttons or the keyboard to select notes</source>
        <translation>Note per Knopf oder Tastatur wählen</translation>
    </message>
    <message>
        <source>Seconds remaining to identify the current note</source>
        <translation>Verbleibende Sekunden für die aktuelle Note</translation>
    </message>
    <message>
        <source>Use these controls or the keyboard to select notes</source>
        <translation>Note hier oder per Tastatur wählen</translation>
    </message>
    <message>
        <source>Use notes in the treble staff only</source>
        <translation>Nur Noten im Violinschlüssel abfragen</translation>
    </message>
    <message>
        <source>Use notes in the bass staff only</source>
        <translation>Nur Noten im Bassschlüssel abfragen</translation>
    </message>
    <message>
        <source>Use notes from both staves</source>
        <translation>Noten aus beiden Notensystemen abfragen</translation>
    </message>
    <message>
        <source>Choose a level, then start the quiz</source>
        <translation>Stufe wählen, dann das Quiz beginnen</translation>
    </message>
    <message>
        <source>Your score is shown here during and after a quiz</source>
        <translation>Ihre Punkte während und nach dem Quiz</translation>
    </message>
    <message>
        <source>out of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Describes the control under the mouse pointer</source>
        <translation>Beschreibt das Element unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;MIDI Keyboard...</source>
        <translation>&amp;MIDI-Keyboard...</translation>
    </message>
    <message>
        <source>Answer on the keys of a MIDI keyboard</source>
        <translation>Auf einem MIDI-Keyboard antworten</translation>
    </message>
    <message>
        <source>Mi&amp;crophone...</source>
        <translation>Mik&amp;rofon...</translation>
    </message>
    <message>
        <source>Play or sing the answer into a microphone</source>
        <translation>Die Antwort ins Mikrofon spielen oder singen</translation>
    </message>
    <message>
        <source>Practise &amp;Weak Notes</source>
        <translation>Schwache Noten &amp;üben</translation>
    </message>
    <message>
        <source>Ask the notes you miss more often</source>
        <translation>Oft verfehlte Noten häufiger abfragen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastatur</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quavelet</translation>
    </message>
    <message>
        <source>12 Seconds a Note</source>
        <translation>12 Sekunden je Note</translation>
    </message>
    <message>
        <source>Give each note 12 seconds</source>
        <translation>Für jede Note 12 Sekunden geben</translation>
    </message>
    <message>
        <source>20 Seconds</source>
        <translation>20 Sekunden</translation>
    </message>
    <message>
        <source>Give each note 20 seconds</source>
        <translation>Für jede Note 20 Sekunden geben</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30 Sekunden</translation>
    </message>
    <message>
        <source>Give each note 30 seconds</source>
        <translation>Für jede Note 30 Sekunden geben</translation>
    </message>
    <message>
        <source>No Time Limit</source>
        <translation>Ohne Zeitlimit</translation>
    </message>
    <message>
        <source>Give each note as long as you need</source>
        <translation>Jeder Note so viel Zeit geben wie nötig</translation>
    </message>
    <message>
        <source>&amp;English (C D E F G A B)</source>
        <translation>&amp;Englisch (C D E F G A B)</translation>
    </message>
    <message>
        <source>Name the notes with the letters C to B</source>
        <translation>Die Noten mit den Buchstaben C bis B benennen</translation>
    </message>
    <message>
        <source>&amp;German (C D E F G A H)</source>
        <translation>&amp;Deutsch (C D E F G A H)</translation>
    </message>
    <message>
        <source>Name the notes as in German, where B is H</source>
        <translation>Die Noten deutsch benennen, mit H statt B</translation>
    </message>
    <message>
        <source>&amp;Fixed Do (Do Re Mi Fa Sol La Si)</source>
        <translation>&amp;Feste Solmisation (Do Re Mi Fa Sol La Si)</translation>
    </message>
    <message>
        <source>Name the notes Do to Si, Do always being C</source>
        <translation>Die Noten Do bis Si benennen, Do ist immer C</translation>
    </message>
    <message>
        <source>Choose how the notes are named</source>
        <translation>Wählen, wie die Noten heißen</translation>
    </message>
    <message>
        <source>Write the notes&apos; names on the keys and frets</source>
        <translation>Die Notennamen auf Tasten und Bünde schreiben</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Desktop Language</source>
        <translation>&amp;Desktop-Sprache</translation>
    </message>
    <message>
        <source>Choose the language of Quavelet</source>
        <translation>Die Sprache von Quavelet wählen</translation>
    </message>
    <message>
        <source>Show Quavelet in this language</source>
        <translation>Quavelet in dieser Sprache zeigen</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s language</source>
        <translation>Die Sprache des Desktops verwenden</translation>
    </message>
    <message>
        <source>Note Nam&amp;ing</source>
        <translation>N&amp;otenbenennung</translation>
    </message>
    <message>
        <source>S&amp;how Note Names</source>
        <translation>Notennamen an&amp;zeigen</translation>
    </message>
</context>
<context>
    <name>ToneWorker</name>
    <message>
        <source>Sound is off: no sound device was found</source>
        <translation>Ton aus: kein Audiogerät gefunden</translation>
    </message>
    <message>
        <source>Sound is off: the sound device refused the sound format</source>
        <translation>Ton aus: Das Audiogerät lehnt das Tonformat ab</translation>
    </message>
    <message>
        <source>Sound is off: the sound device could not be opened</source>
        <translation>Ton aus: Das Audiogerät ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>Sound is off: the sound device went away</source>
        <translation>Ton aus: Das Audiogerät ist verschwunden</translation>
    </message>
</context>
</TS>
