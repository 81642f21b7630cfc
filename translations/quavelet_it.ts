<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AnswerCsv</name>
    <message>
        <source>the folder &quot;%1&quot; holds the record of quizzes itself, and nothing is written there. Choose another folder.</source>
        <translation>la cartella «%1» contiene l’archivio stesso dei quiz, e lì non viene scritto nulla. Scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>the disk holding &quot;%1&quot; is full.</source>
        <translation>il disco che contiene «%1» è pieno.</translation>
    </message>
    <message>
        <source>the export was stopped.</source>
        <translation>l’esportazione è stata interrotta.</translation>
    </message>
    <message>
        <source>The answers could not be written.</source>
        <translation>Non è stato possibile scrivere le risposte.</translation>
    </message>
</context>
<context>
    <name>CaptureWorker</name>
    <message>
        <source>Microphone is off: no audio input was found</source>
        <translation>Microfono spento: nessun ingresso audio trovato</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input refused the sound format</source>
        <translation>Microfono spento: l’ingresso audio ha rifiutato il formato del suono</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input could not be opened</source>
        <translation>Microfono spento: non è stato possibile aprire l’ingresso audio</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input went away</source>
        <translation>Microfono spento: l’ingresso audio è scomparso</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input &quot;%1&quot; was not found</source>
        <translation>Microfono spento: ingresso audio «%1» non trovato</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>its markup is nested more than %1 levels deep</source>
        <translation>il suo markup è annidato per più di %1 livelli</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>è più grande di %1 MB</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>non è stato possibile aprirlo</translation>
    </message>
    <message>
        <source>it holds no sections of help</source>
        <translation>non contiene sezioni di aiuto</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quavelet Help</source>
        <translation>Guida di Quavelet</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;vanti</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>Scrivi una &amp;parola da cercare:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dice</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Argomento non trovato</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file.</source>
        <translation>L’argomento %1 non è nel file della guida.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents or the index on the left.</source>
        <translation>Scegli un argomento dal sommario o dall’indice a sinistra.</translation>
    </message>
    <message>
        <source>The section on using help is not in the help file.</source>
        <translation>La sezione sull’uso della guida non è nel file della guida.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La guida non è disponibile</translation>
    </message>
    <message>
        <source>Help command %1 is not known.</source>
        <translation>Il comando della guida %1 è sconosciuto.</translation>
    </message>
    <message>
        <source>No help file has been named.</source>
        <translation>Non è stato indicato alcun file della guida.</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Impossibile trovare il file della guida %1.</translation>
    </message>
    <message>
        <source>The help file is installed with Quavelet. Installing the program again puts it back in place.</source>
        <translation>Il file della guida viene installato con Quavelet. Reinstallando il programma torna al suo posto.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read: %2.</source>
        <translation>Impossibile leggere il file della guida %1: %2.</translation>
    </message>
    <message>
        <source>Page too large</source>
        <translation>Pagina troppo grande</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; of the help file %2 is too large to show.</source>
        <translation>La pagina «%1» del file della guida %2 è troppo grande per essere mostrata.</translation>
    </message>
</context>
<context>
    <name>InputDialogParts</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non collegato)</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>MicrophoneDialog</name>
    <message>
        <source>in tune</source>
        <translation>intonato</translation>
    </message>
    <message>
        <source>%1 heard, %2</source>
        <translation>%1 sentito, %2</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>&amp;Tuning:</source>
        <translation>&amp;Accordatura:</translation>
    </message>
    <message>
        <source>&amp;Sensitivity:</source>
        <translation>&amp;Sensibilità:</translation>
    </message>
    <message>
        <source>Play a note to try the microphone</source>
        <translation>Suona una nota per provare il microfono</translation>
    </message>
    <message>
        <source>No audio input is available: the audio module is missing. Install Quavelet again to answer through a microphone.</source>
        <translation>Nessun ingresso audio disponibile: manca il modulo audio. Reinstalla Quavelet per rispondere con un microfono.</translation>
    </message>
    <message>
        <source>Looking for audio inputs...</source>
        <translation>Ricerca degli ingressi audio...</translation>
    </message>
    <message>
        <source>No audio input is available. Connect a microphone, or turn on the sound system&apos;s input; it appears here while this window is open.</source>
        <translation>Nessun ingresso audio disponibile. Collega un microfono o attiva l’ingresso del sistema audio; comparirà qui finché questa finestra è aperta.</translation>
    </message>
    <message>
        <source>Audio inputs:</source>
        <translation>Ingressi audio:</translation>
    </message>
    <message numerus="yes">
        <source>%n cents sharp</source>
        <translation>
            <numerusform>%n cent crescente</numerusform>
            <numerusform>%n cent crescente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cents flat</source>
        <translation>
            <numerusform>%n cent calante</numerusform>
            <numerusform>%n cent calante</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MicrophoneService</name>
    <message>
        <source>Microphone is off: audio module missing</source>
        <translation>Microfono spento: manca il modulo audio</translation>
    </message>
</context>
<context>
    <name>MidiKeyboard</name>
    <message>
        <source>MIDI keyboard %1 cannot be opened: %2</source>
        <translation>Impossibile aprire la tastiera MIDI %1: %2</translation>
    </message>
    <message>
        <source>MIDI keyboard lost: %1</source>
        <translation>Tastiera MIDI scollegata: %1</translation>
    </message>
    <message>
        <source>MIDI keyboard connected: %1</source>
        <translation>Tastiera MIDI collegata: %1</translation>
    </message>
    <message>
        <source>No MIDI system: see Options, MIDI Keyboard</source>
        <translation>Nessun sistema MIDI: vedi Opzioni, Tastiera MIDI</translation>
    </message>
    <message>
        <source>MIDI keyboard not found: %1</source>
        <translation>Tastiera MIDI non trovata: %1</translation>
    </message>
</context>
<context>
    <name>MidiKeyboardDialog</name>
    <message>
        <source>MIDI Keyboard</source>
        <translation>Tastiera MIDI</translation>
    </message>
    <message>
        <source>Play a key to try the connection</source>
        <translation>Premi un tasto per provare il collegamento</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 ricevuto</translation>
    </message>
    <message>
        <source>MIDI inputs of the ALSA sequencer:</source>
        <translation>Ingressi MIDI del sequencer ALSA:</translation>
    </message>
    <message>
        <source>MIDI inputs of the JACK server:</source>
        <translation>Ingressi MIDI del server JACK:</translation>
    </message>
    <message>
        <source>No MIDI system is available: %1.

To answer on a MIDI keyboard, connect it and load the ALSA sequencer (the snd-seq module), or start a JACK server. Quavelet finds it while this window is open.</source>
        <translation>Nessun sistema MIDI disponibile: %1.

Per rispondere con una tastiera MIDI, collegala e carica il sequencer ALSA (il modulo snd-seq), oppure avvia un server JACK. Quavelet la troverà finché questa finestra è aperta.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>the file &quot;%1&quot; is missing</source>
        <translation>manca il file «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no interface version; this program needs %2</source>
        <translation>«%1» non indica alcuna versione d’interfaccia; questo programma richiede %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is built for %2; this program needs %3</source>
        <translation>«%1» è compilato per %2; questo programma richiede %3</translation>
    </message>
</context>
<context>
    <name>NoteAccuracy</name>
    <message>
        <source>not asked yet</source>
        <translation>non ancora chiesta</translation>
    </message>
    <message>
        <source>too few answers yet</source>
        <translation>ancora troppo poche risposte</translation>
    </message>
    <message>
        <source>90% or more right</source>
        <translation>90% o più giuste</translation>
    </message>
    <message>
        <source>75 to 89%</source>
        <translation>da 75 a 89%</translation>
    </message>
    <message>
        <source>50 to 74%</source>
        <translation>da 50 a 74%</translation>
    </message>
    <message>
        <source>under 50%</source>
        <translation>sotto il 50%</translation>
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
        <translation>%1: non ancora chiesta</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right (%4%), %5 s on average</source>
        <translation>%1: %2 giuste su %3 (%4%), %5 s in media</translation>
    </message>
    <message>
        <source> (too few answers yet)</source>
        <translation> (ancora troppo poche risposte)</translation>
    </message>
    <message>
        <source>%1 on the treble staff</source>
        <translation>%1 in chiave di violino</translation>
    </message>
    <message>
        <source>%1 on the bass staff</source>
        <translation>%1 in chiave di basso</translation>
    </message>
    <message>
        <source>%1 on the guitar</source>
        <translation>%1 sulla chitarra</translation>
    </message>
    <message>
        <source>String %1 open</source>
        <translation>Corda %1 a vuoto</translation>
    </message>
    <message>
        <source>String %1, fret %2</source>
        <translation>Corda %1, tasto %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>few</source>
        <translation>poche</translation>
    </message>
</context>
<context>
    <name>ProgressService</name>
    <message>
        <source>the window could not be made</source>
        <translation>non è stato possibile creare la finestra</translation>
    </message>
    <message>
        <source>The progress window cannot be opened: %1</source>
        <translation>Impossibile aprire la finestra dei progressi: %1</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Esporta le risposte</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>right</source>
        <translation>giusta</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliata</translation>
    </message>
    <message>
        <source>wrong octave</source>
        <translation>ottava sbagliata</translation>
    </message>
    <message>
        <source>out of time</source>
        <translation>tempo scaduto</translation>
    </message>
    <message>
        <source>, you answered %1</source>
        <translation>, hai risposto %1</translation>
    </message>
    <message>
        <source>Quavelet Progress</source>
        <translation>Progressi di Quavelet</translation>
    </message>
    <message>
        <source>All inputs</source>
        <translation>Tutti gli ingressi</translation>
    </message>
    <message>
        <source>All staves</source>
        <translation>Tutti i pentagrammi</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tutti i livelli</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Senza limite di tempo</translation>
    </message>
    <message>
        <source>%1 seconds a note</source>
        <translation>%1 secondi per nota</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostra:</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Punteggi</translation>
    </message>
    <message>
        <source>Note buttons and piano keys</source>
        <translation>Pulsanti delle note e tasti del pianoforte</translation>
    </message>
    <message>
        <source>Guitar frets</source>
        <translation>Tasti della chitarra</translation>
    </message>
    <message>
        <source>Answered right:</source>
        <translation>Risposte giuste:</translation>
    </message>
    <message>
        <source>Rest the pointer on a note to see how it went.</source>
        <translation>Tieni il puntatore su una nota per vedere com’è andata.</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Note</translation>
    </message>
    <message>
        <source>Quizzes</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Notes answered</source>
        <translation>Note risposte</translation>
    </message>
    <message>
        <source>Answered right</source>
        <translation>Risposte giuste</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Tempo medio</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>In tutto</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Totali</translation>
    </message>
    <message>
        <source>Last &amp;Quiz</source>
        <translation>Ultimo &amp;quiz</translation>
    </message>
    <message>
        <source>&amp;Practise weak notes</source>
        <translation>Esercita le note &amp;deboli</translation>
    </message>
    <message>
        <source>Ask the notes you missed or answered slowly of late more often</source>
        <translation>Chiedi più spesso le note sbagliate o risposte lentamente di recente</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;sporta...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>Cance&amp;lla la cronologia...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>The record of quizzes cannot be read: %1</source>
        <translation>Impossibile leggere la cronologia dei quiz: %1</translation>
    </message>
    <message>
        <source>%1 (%2 ended early)</source>
        <translation>%1 (%2 interrotti)</translation>
    </message>
    <message>
        <source>No note of a quiz has been answered yet.</source>
        <translation>Non è stata ancora data risposta a nessuna nota di un quiz.</translation>
    </message>
    <message>
        <source>Last quiz, %1: %2, level %3</source>
        <translation>Ultimo quiz, %1: %2, livello %3</translation>
    </message>
    <message>
        <source>, no time limit</source>
        <translation>, senza limite di tempo</translation>
    </message>
    <message>
        <source>, %1 seconds a note</source>
        <translation>, %1 secondi per nota</translation>
    </message>
    <message>
        <source>Exporting the answers...</source>
        <translation>Esportazione delle risposte...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Esporta le risposte</translation>
    </message>
    <message>
        <source>Export cancelled: nothing was written</source>
        <translation>Esportazione annullata: non è stato scritto nulla</translation>
    </message>
    <message>
        <source>The answers could not be exported: %1</source>
        <translation>Impossibile esportare le risposte: %1</translation>
    </message>
    <message>
        <source>Every answer was exported to %1</source>
        <translation>Tutte le risposte sono state esportate in %1</translation>
    </message>
    <message>
        <source>Clear the whole history of quizzes and answers? This cannot be undone.</source>
        <translation>Cancellare tutta la cronologia di quiz e risposte? L’operazione non si può annullare.</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>Impossibile cancellare la cronologia: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 right: %3</source>
        <translation>%1 giuste su %2: %3</translation>
    </message>
    <message>
        <source>Ended early after %1 of %2 notes: %3 right, %4</source>
        <translation>Interrotto dopo %1 note su %2: %3 giuste, %4</translation>
    </message>
</context>
<context>
    <name>QuizKinds</name>
    <message>
        <source>Note buttons</source>
        <translation>Pulsanti delle note</translation>
    </message>
    <message>
        <source>Piano keys</source>
        <translation>Tasti del pianoforte</translation>
    </message>
    <message>
        <source>Guitar frets</source>
        <translation>Tasti della chitarra</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Chiave di violino</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Chiave di basso</translation>
    </message>
    <message>
        <source>Both staves</source>
        <translation>Entrambi i pentagrammi</translation>
    </message>
    <message>
        <source>Piano keys, full range</source>
        <translation>Tasti del pianoforte, tastiera intera</translation>
    </message>
    <message>
        <source>Piano keys, one octave</source>
        <translation>Tasti del pianoforte, un’ottava</translation>
    </message>
    <message>
        <source>treble</source>
        <translation>chiave di violino</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>chiave di basso</translation>
    </message>
    <message>
        <source>both staves</source>
        <translation>entrambi i pentagrammi</translation>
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
        <translation>Progressi non salvati: %1</translation>
    </message>
    <message>
        <source>database module missing</source>
        <translation>manca il modulo del database</translation>
    </message>
    <message>
        <source>Record damaged: kept aside, new one begun</source>
        <translation>Cronologia danneggiata: messa da parte, ne inizia una nuova</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 giuste su %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Weak notes: %1</source>
        <translation>Note deboli: %1</translation>
    </message>
    <message>
        <source>Weak notes: %1. Game &gt; Progress</source>
        <translation>Note deboli: %1. Gioco &gt; Progressi</translation>
    </message>
    <message>
        <source>%1, best %2. Game &gt; Progress</source>
        <translation>%1, record %2. Gioco &gt; Progressi</translation>
    </message>
    <message>
        <source>wrong database module</source>
        <translation>modulo del database errato</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRules</name>
    <message>
        <source>You picked %1, but the note was really %2</source>
        <translation>Hai scelto %1, ma la nota era %2</translation>
    </message>
    <message>
        <source>You picked the right note but in the wrong octave</source>
        <translation>La nota è giusta, ma l’ottava no</translation>
    </message>
    <message>
        <source>Sorry, out of time. The note was %1</source>
        <translation>Peccato, tempo scaduto. La nota era %1</translation>
    </message>
    <message>
        <source>Quiz in progress. Really quit?</source>
        <translation>C’è un quiz in corso. Vuoi davvero uscire?</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>Quizzes, oldest first</source>
        <translation>Quiz, dal più vecchio</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>%1 (means of %2 quizzes)</source>
        <translation>%1 (medie di %2 quiz)</translation>
    </message>
    <message>
        <source>%1, ended early</source>
        <translation>%1, interrotti</translation>
    </message>
    <message>
        <source>Ended early (hollow)</source>
        <translation>Interrotti (vuoti)</translation>
    </message>
    <message>
        <source>Best of each level</source>
        <translation>Record di ogni livello</translation>
    </message>
    <message>
        <source>No quizzes match these choices</source>
        <translation>Nessun quiz corrisponde a queste scelte</translation>
    </message>
    <message>
        <source> (%1 ended early)</source>
        <translation> (%1 interrotti)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>dal %1 al %2</translation>
    </message>
    <message>
        <source>Quiz %1, %2: %3, level %4: </source>
        <translation>Quiz %1, %2: %3, livello %4: </translation>
    </message>
    <message>
        <source>%1 of %2 right, %3</source>
        <translation>%1 giuste su %2, %3</translation>
    </message>
    <message>
        <source>ended early after %1 of %2 notes, %3 right, %4</source>
        <translation>interrotto dopo %1 note su %2, %3 giuste, %4</translation>
    </message>
    <message>
        <source>Best of its level and kind. %1</source>
        <translation>Record del suo livello e tipo. %1</translation>
    </message>
    <message>
        <source>Quizzes %1 to %2 of %3: %4 points on average</source>
        <translation>Quiz da %1 a %2 (%3): %4 punti in media</translation>
    </message>
    <message numerus="yes">
        <source>%n quizzes</source>
        <translation>
            <numerusform>%n quiz</numerusform>
            <numerusform>%n quiz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundService</name>
    <message>
        <source>Sound is off: sound module missing</source>
        <translation>Suono spento: manca il modulo audio</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file &quot;%1&quot; could not be read, so the installation folder of Quavelet is not known. It was left as it was. Correct or remove it, then start Quavelet again.</source>
        <translation>Impossibile leggere il file delle impostazioni «%1», quindi la cartella di installazione di Quavelet non è nota. Il file non è stato toccato. Correggilo o eliminalo, poi riavvia Quavelet.</translation>
    </message>
    <message>
        <source>Unable to locate name of installation folder under registry entry &quot;%1&quot;. Please re-install and try again.</source>
        <translation>Impossibile trovare il nome della cartella di installazione nella voce delle impostazioni «%1». Reinstalla il programma e riprova.</translation>
    </message>
    <message>
        <source>Unable to locate installation folder &quot;%1&quot;. Please re-install and try again.</source>
        <translation>Impossibile trovare la cartella di installazione «%1». Reinstalla il programma e riprova.</translation>
    </message>
    <message>
        <source>Quavelet cannot start: the folder &quot;%1&quot;, which keeps it to one copy at a time, must belong to you and be open to you alone, and it is not. It was left as it was. Remove it, or make it yours with access for you only (mode 700), then start Quavelet again.</source>
        <translation>Quavelet non può avviarsi: la cartella «%1», che impedisce di aprire due copie alla volta, deve appartenerti ed essere accessibile solo a te, e non lo è. Non è stata toccata. Eliminala, oppure rendila tua con accesso solo per te (modo 700), poi riavvia Quavelet.</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>Chordwise: the flash-card quiz for spelling chords.</source>
        <translation>Chordwise: il quiz per compitare gli accordi.</translation>
    </message>
    <message>
        <source>Tempo Tutor: keep a steady beat at any pace</source>
        <translation>Tempo Tutor: un tempo saldo a ogni velocità</translation>
    </message>
    <message>
        <source>Try Scalewright to learn all scales in all keys</source>
        <translation>Scalewright: tutte le scale in tutte le tonalità</translation>
    </message>
    <message>
        <source>Intervalia: hear and name the spaces between notes</source>
        <translation>Intervalia: ascoltare e nominare gli intervalli</translation>
    </message>
    <message>
        <source>Copyright © Oblimo Software. Free to use and to share.</source>
        <translation>Copyright © Oblimo Software. Libero da usare e condividere.</translation>
    </message>
    <message>
        <source>Written by the Quavelet team</source>
        <translation>Scritto dal team di Quavelet</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Tanto da scoprire!</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Vieni a trovarci!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Mostra all’avvio</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1. Please visit that address with your browser.</source>
        <translation>Non è stato possibile avviare un browser web per mostrare %1. Apri quell’indirizzo con il tuo browser.</translation>
    </message>
</context>
<context>
    <name>TFormQuavelet</name>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <translation>%1 ha incontrato un problema all’avvio: %2</translation>
    </message>
    <message>
        <source>12 Seconds a Note</source>
        <translation>12 secondi per nota</translation>
    </message>
    <message>
        <source>Give each note 12 seconds</source>
        <translation>Dai 12 secondi a ogni nota</translation>
    </message>
    <message>
        <source>20 Seconds</source>
        <translation>20 secondi</translation>
    </message>
    <message>
        <source>Give each note 20 seconds</source>
        <translation>Dai 20 secondi a ogni nota</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30 secondi</translation>
    </message>
    <message>
        <source>Give each note 30 seconds</source>
        <translation>Dai 30 secondi a ogni nota</translation>
    </message>
    <message>
        <source>No Time Limit</source>
        <translation>Senza limite di tempo</translation>
    </message>
    <message>
        <source>Give each note as long as you need</source>
        <translation>Dai a ogni nota tutto il tempo che serve</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Zoom &amp;%1x</translation>
    </message>
    <message>
        <source>Show the window at its normal size</source>
        <translation>Mostra la finestra nella dimensione normale</translation>
    </message>
    <message>
        <source>Show the window %1 times as large</source>
        <translation>Mostra la finestra %1 volte più grande</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Liv. %1</translation>
    </message>
    <message>
        <source>Use &amp;Note Buttons</source>
        <translation>Pulsanti delle &amp;note</translation>
    </message>
    <message>
        <source>Use the Note Button control</source>
        <translation>Rispondi con i pulsanti delle note</translation>
    </message>
    <message>
        <source>Use &amp;Piano Keys</source>
        <translation>Tasti del &amp;pianoforte</translation>
    </message>
    <message>
        <source>Use the Piano control</source>
        <translation>Rispondi sulla tastiera del pianoforte</translation>
    </message>
    <message>
        <source>&amp;Treble Notes</source>
        <translation>Note in chiave di &amp;violino</translation>
    </message>
    <message>
        <source>Use notes in the treble staff only.</source>
        <translation>Solo note in chiave di violino.</translation>
    </message>
    <message>
        <source>&amp;Bass Notes</source>
        <translation>Note in chiave di &amp;basso</translation>
    </message>
    <message>
        <source>Use notes in the bass staff only.</source>
        <translation>Solo note in chiave di basso.</translation>
    </message>
    <message>
        <source>&amp;All Notes</source>
        <translation>&amp;Tutte le note</translation>
    </message>
    <message>
        <source>Use notes from both staves.</source>
        <translation>Note di entrambi i pentagrammi.</translation>
    </message>
    <message>
        <source>&amp;Single Octave Only</source>
        <translation>&amp;Una sola ottava</translation>
    </message>
    <message>
        <source>(Piano) Show one octave only</source>
        <translation>(Pianoforte) Mostra una sola ottava</translation>
    </message>
    <message>
        <source>&amp;Full Keyboard Range</source>
        <translation>Tastiera &amp;intera</translation>
    </message>
    <message>
        <source>(Piano) Show the full range of notes</source>
        <translation>(Pianoforte) Mostra tutta l’estensione</translation>
    </message>
    <message>
        <source>&amp;Begin Quiz</source>
        <translation>&amp;Inizia il quiz</translation>
    </message>
    <message>
        <source>Begin a quiz</source>
        <translation>Inizia un quiz</translation>
    </message>
    <message>
        <source>&amp;End Quiz</source>
        <translation>&amp;Termina il quiz</translation>
    </message>
    <message>
        <source>End the current quiz now</source>
        <translation>Termina subito il quiz in corso</translation>
    </message>
    <message>
        <source>Use Guitar Frets</source>
        <translation>Tasti della chitarra</translation>
    </message>
    <message>
        <source>Use the Guitar control</source>
        <translation>Rispondi sul manico della chitarra</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progressi...</translation>
    </message>
    <message>
        <source>See your scores over time and the notes you miss</source>
        <translation>I tuoi punteggi nel tempo e le note che sbagli</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>Play each note after you answer it</source>
        <translation>Suona ogni nota dopo la tua risposta</translation>
    </message>
    <message>
        <source>The notes in the quiz are displayed in this area</source>
        <translation>Qui compaiono le note del quiz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Exit Quavelet</source>
        <translation>Esci da Quavelet</translation>
    </message>
    <message>
        <source>Use these buttons or the keyboard to select notes</source>
        <translation>Scegli la nota con i pulsanti o la tastiera</translation>
    </message>
    <message>
        <source>Seconds remaining to identify the current note</source>
        <translation>Secondi rimasti per la nota attuale</translation>
    </message>
    <message>
        <source>Use these controls or the keyboard to select notes</source>
        <translation>Scegli la nota qui o con la tastiera</translation>
    </message>
    <message>
        <source>Use notes in the treble staff only</source>
        <translation>Solo note in chiave di violino</translation>
    </message>
    <message>
        <source>Use notes in the bass staff only</source>
        <translation>Solo note in chiave di basso</translation>
    </message>
    <message>
        <source>Use notes from both staves</source>
        <translation>Note di entrambi i pentagrammi</translation>
    </message>
    <message>
        <source>Choose a level, then start the quiz</source>
        <translation>Scegli un livello, poi inizia il quiz</translation>
    </message>
    <message>
        <source>Your score is shown here during and after a quiz</source>
        <translation>Il tuo punteggio durante e dopo il quiz</translation>
    </message>
    <message>
        <source>out of</source>
        <translation>su</translation>
    </message>
    <message>
        <source>Describes the control under the mouse pointer</source>
        <translation>Descrive l’elemento sotto il puntatore</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;MIDI Keyboard...</source>
        <translation>Tastiera &amp;MIDI...</translation>
    </message>
    <message>
        <source>Answer on the keys of a MIDI keyboard</source>
        <translation>Rispondi sui tasti di una tastiera MIDI</translation>
    </message>
    <message>
        <source>Mi&amp;crophone...</source>
        <translation>Micro&amp;fono...</translation>
    </message>
    <message>
        <source>Play or sing the answer into a microphone</source>
        <translation>Suona o canta la risposta in un microfono</translation>
    </message>
    <message>
        <source>Practise &amp;Weak Notes</source>
        <translation>Esercita le note &amp;deboli</translation>
    </message>
    <message>
        <source>Ask the notes you miss more often</source>
        <translation>Chiedi più spesso le note che sbagli</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastiera</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Uso della guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;English (C D E F G A B)</source>
        <translation>&amp;Inglese (C D E F G A B)</translation>
    </message>
    <message>
        <source>Name the notes with the letters C to B</source>
        <translation>Chiama le note con le lettere da C a B</translation>
    </message>
    <message>
        <source>&amp;German (C D E F G A H)</source>
        <translation>&amp;Tedesco (C D E F G A H)</translation>
    </message>
    <message>
        <source>Name the notes as in German, where B is H</source>
        <translation>Chiama le note alla tedesca, con H al posto di B</translation>
    </message>
    <message>
        <source>&amp;Fixed Do (Do Re Mi Fa Sol La Si)</source>
        <translation>&amp;Do fisso (Do Re Mi Fa Sol La Si)</translation>
    </message>
    <message>
        <source>Name the notes Do to Si, Do always being C</source>
        <translation>Chiama le note da Do a Si, Do è sempre C</translation>
    </message>
    <message>
        <source>Choose how the notes are named</source>
        <translation>Scegli come si chiamano le note</translation>
    </message>
    <message>
        <source>Write the notes&apos; names on the keys and frets</source>
        <translation>Scrivi i nomi delle note sullo strumento</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Desktop Language</source>
        <translation>Lingua del &amp;desktop</translation>
    </message>
    <message>
        <source>Choose the language of Quavelet</source>
        <translation>Scegli la lingua di Quavelet</translation>
    </message>
    <message>
        <source>Show Quavelet in this language</source>
        <translation>Mostra Quavelet in questa lingua</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s language</source>
        <translation>Usa la lingua del desktop</translation>
    </message>
    <message>
        <source>Note Nam&amp;ing</source>
        <translation>N&amp;omi delle note</translation>
    </message>
    <message>
        <source>S&amp;how Note Names</source>
        <translation>Mostr&amp;a i nomi delle note</translation>
    </message>
</context>
<context>
    <name>ToneWorker</name>
    <message>
        <source>Sound is off: no sound device was found</source>
        <translation>Suono spento: nessun dispositivo audio trovato</translation>
    </message>
    <message>
        <source>Sound is off: the sound device refused the sound format</source>
        <translation>Suono spento: il dispositivo audio ha rifiutato il formato</translation>
    </message>
    <message>
        <source>Sound is off: the sound device could not be opened</source>
        <translation>Suono spento: non è stato possibile aprire il dispositivo audio</translation>
    </message>
    <message>
        <source>Sound is off: the sound device went away</source>
        <translation>Suono spento: il dispositivo audio è scomparso</translation>
    </message>
</context>
</TS>
