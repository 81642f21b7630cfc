<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnswerCsv</name>
    <message>
        <source>the folder &quot;%1&quot; holds the record of quizzes itself, and nothing is written there. Choose another folder.</source>
        <translation>le dossier « %1 » contient lui-même l’historique des quiz, et rien n’y est écrit. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>the disk holding &quot;%1&quot; is full.</source>
        <translation>le disque contenant « %1 » est plein.</translation>
    </message>
    <message>
        <source>the export was stopped.</source>
        <translation>l’exportation a été arrêtée.</translation>
    </message>
    <message>
        <source>The answers could not be written.</source>
        <translation>Les réponses n’ont pas pu être écrites.</translation>
    </message>
</context>
<context>
    <name>CaptureWorker</name>
    <message>
        <source>Microphone is off: no audio input was found</source>
        <translation>Microphone coupé : aucune entrée audio trouvée</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input refused the sound format</source>
        <translation>Microphone coupé : l’entrée audio refuse le format du son</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input could not be opened</source>
        <translation>Microphone coupé : l’entrée audio n’a pas pu être ouverte</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input went away</source>
        <translation>Microphone coupé : l’entrée audio a disparu</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input &quot;%1&quot; was not found</source>
        <translation>Microphone coupé : entrée audio « %1 » introuvable</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>its markup is nested more than %1 levels deep</source>
        <translation>son balisage est imbriqué sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>il n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>it holds no sections of help</source>
        <translation>il ne contient aucune section d’aide</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quavelet Help</source>
        <translation>Aide de Quavelet</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Rubriques d’aide</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>&amp;Tapez un mot à chercher :</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Rubrique introuvable</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file.</source>
        <translation>La rubrique d’aide %1 ne figure pas dans le fichier d’aide.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents or the index on the left.</source>
        <translation>Choisissez une rubrique dans le sommaire ou l’index à gauche.</translation>
    </message>
    <message>
        <source>The section on using help is not in the help file.</source>
        <translation>La section sur l’utilisation de l’aide ne figure pas dans le fichier d’aide.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>L’aide n’est pas disponible</translation>
    </message>
    <message>
        <source>Help command %1 is not known.</source>
        <translation>La commande d’aide %1 est inconnue.</translation>
    </message>
    <message>
        <source>No help file has been named.</source>
        <translation>Aucun fichier d’aide n’a été indiqué.</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Le fichier d’aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The help file is installed with Quavelet. Installing the program again puts it back in place.</source>
        <translation>Le fichier d’aide est installé avec Quavelet. Réinstaller le programme le remet en place.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read: %2.</source>
        <translation>Le fichier d’aide %1 n’a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>Page too large</source>
        <translation>Page trop grande</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; of the help file %2 is too large to show.</source>
        <translation>La page « %1 » du fichier d’aide %2 est trop grande pour être affichée.</translation>
    </message>
</context>
<context>
    <name>InputDialogParts</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non connecté)</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>MicrophoneDialog</name>
    <message>
        <source>in tune</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>%1 heard, %2</source>
        <translation>%1 entendu, %2</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>&amp;Tuning:</source>
        <translation>&amp;Diapason :</translation>
    </message>
    <message>
        <source>&amp;Sensitivity:</source>
        <translation>&amp;Sensibilité :</translation>
    </message>
    <message>
        <source>Play a note to try the microphone</source>
        <translation>Jouez une note pour essayer le microphone</translation>
    </message>
    <message>
        <source>No audio input is available: the audio module is missing. Install Quavelet again to answer through a microphone.</source>
        <translation>Aucune entrée audio n’est disponible : le module audio est absent. Réinstallez Quavelet pour répondre au microphone.</translation>
    </message>
    <message>
        <source>Looking for audio inputs...</source>
        <translation>Recherche des entrées audio...</translation>
    </message>
    <message>
        <source>No audio input is available. Connect a microphone, or turn on the sound system&apos;s input; it appears here while this window is open.</source>
        <translation>Aucune entrée audio n’est disponible. Branchez un microphone ou activez l’entrée du système audio ; elle apparaîtra ici tant que cette fenêtre est ouverte.</translation>
    </message>
    <message>
        <source>Audio inputs:</source>
        <translation>Entrées audio :</translation>
    </message>
    <message numerus="yes">
        <source>%n cents sharp</source>
        <translation>
            <numerusform>%n cent trop haut</numerusform>
            <numerusform>%n cents trop haut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cents flat</source>
        <translation>
            <numerusform>%n cent trop bas</numerusform>
            <numerusform>%n cents trop bas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MicrophoneService</name>
    <message>
        <source>Microphone is off: audio module missing</source>
        <translation>Microphone coupé : module audio absent</translation>
    </message>
</context>
<context>
    <name>MidiKeyboard</name>
    <message>
        <source>MIDI keyboard %1 cannot be opened: %2</source>
        <translation>Impossible d’ouvrir le clavier MIDI %1 : %2</translation>
    </message>
    <message>
        <source>MIDI keyboard lost: %1</source>
        <translation>Clavier MIDI perdu : %1</translation>
    </message>
    <message>
        <source>MIDI keyboard connected: %1</source>
        <translation>Clavier MIDI connecté : %1</translation>
    </message>
    <message>
        <source>No MIDI system: see Options, MIDI Keyboard</source>
        <translation>Pas de système MIDI : voir Options, Clavier MIDI</translation>
    </message>
    <message>
        <source>MIDI keyboard not found: %1</source>
        <translation>Clavier MIDI introuvable : %1</translation>
    </message>
</context>
<context>
    <name>MidiKeyboardDialog</name>
    <message>
        <source>MIDI Keyboard</source>
        <translation>Clavier MIDI</translation>
    </message>
    <message>
        <source>Play a key to try the connection</source>
        <translation>Jouez une touche pour essayer la connexion</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 reçu</translation>
    </message>
    <message>
        <source>MIDI inputs of the ALSA sequencer:</source>
        <translation>Entrées MIDI du séquenceur ALSA :</translation>
    </message>
    <message>
        <source>MIDI inputs of the JACK server:</source>
        <translation>Entrées MIDI du serveur JACK :</translation>
    </message>
    <message>
        <source>No MIDI system is available: %1.

To answer on a MIDI keyboard, connect it and load the ALSA sequencer (the snd-seq module), or start a JACK server. Quavelet finds it while this window is open.</source>
        <translation>Aucun système MIDI n’est disponible : %1.

Pour répondre sur un clavier MIDI, branchez-le et chargez le séquenceur ALSA (le module snd-seq), ou lancez un serveur JACK. Quavelet le trouvera tant que cette fenêtre est ouverte.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>the file &quot;%1&quot; is missing</source>
        <translation>le fichier « %1 » est absent</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no interface version; this program needs %2</source>
        <translation>« %1 » n’indique aucune version d’interface ; ce programme a besoin de %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is built for %2; this program needs %3</source>
        <translation>« %1 » est construit pour %2 ; ce programme a besoin de %3</translation>
    </message>
</context>
<context>
    <name>NoteAccuracy</name>
    <message>
        <source>not asked yet</source>
        <translation>pas encore demandée</translation>
    </message>
    <message>
        <source>too few answers yet</source>
        <translation>trop peu de réponses</translation>
    </message>
    <message>
        <source>90% or more right</source>
        <translation>90 % ou plus de bonnes réponses</translation>
    </message>
    <message>
        <source>75 to 89%</source>
        <translation>75 à 89 %</translation>
    </message>
    <message>
        <source>50 to 74%</source>
        <translation>50 à 74 %</translation>
    </message>
    <message>
        <source>under 50%</source>
        <translation>moins de 50 %</translation>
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
        <translation>Ré</translation>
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
        <translation>%1 : pas encore demandée</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right (%4%), %5 s on average</source>
        <translation>%1 : %2 sur %3 justes (%4 %), %5 s en moyenne</translation>
    </message>
    <message>
        <source> (too few answers yet)</source>
        <translation> (trop peu de réponses)</translation>
    </message>
    <message>
        <source>%1 on the treble staff</source>
        <translation>%1 en clé de sol</translation>
    </message>
    <message>
        <source>%1 on the bass staff</source>
        <translation>%1 en clé de fa</translation>
    </message>
    <message>
        <source>%1 on the guitar</source>
        <translation>%1 à la guitare</translation>
    </message>
    <message>
        <source>String %1 open</source>
        <translation>Corde %1 à vide</translation>
    </message>
    <message>
        <source>String %1, fret %2</source>
        <translation>Corde %1, case %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>few</source>
        <translation>peu</translation>
    </message>
</context>
<context>
    <name>ProgressService</name>
    <message>
        <source>the window could not be made</source>
        <translation>la fenêtre n’a pas pu être créée</translation>
    </message>
    <message>
        <source>The progress window cannot be opened: %1</source>
        <translation>Impossible d’ouvrir la fenêtre de progression : %1</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Exporter les réponses</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fausse</translation>
    </message>
    <message>
        <source>wrong octave</source>
        <translation>mauvaise octave</translation>
    </message>
    <message>
        <source>out of time</source>
        <translation>temps écoulé</translation>
    </message>
    <message>
        <source>, you answered %1</source>
        <translation>, vous avez répondu %1</translation>
    </message>
    <message>
        <source>Quavelet Progress</source>
        <translation>Progression Quavelet</translation>
    </message>
    <message>
        <source>All inputs</source>
        <translation>Toutes les saisies</translation>
    </message>
    <message>
        <source>All staves</source>
        <translation>Toutes les portées</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tous les niveaux</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Sans limite de temps</translation>
    </message>
    <message>
        <source>%1 seconds a note</source>
        <translation>%1 secondes par note</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Afficher :</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>Note buttons and piano keys</source>
        <translation>Boutons de notes et touches de piano</translation>
    </message>
    <message>
        <source>Guitar frets</source>
        <translation>Frettes de guitare</translation>
    </message>
    <message>
        <source>Answered right:</source>
        <translation>Réponses justes :</translation>
    </message>
    <message>
        <source>Rest the pointer on a note to see how it went.</source>
        <translation>Laissez le pointeur sur une note pour voir vos résultats.</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>Quizzes</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Notes answered</source>
        <translation>Notes répondues</translation>
    </message>
    <message>
        <source>Answered right</source>
        <translation>Réponses justes</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Temps moyen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Au total</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Totaux</translation>
    </message>
    <message>
        <source>Last &amp;Quiz</source>
        <translation>&amp;Dernier quiz</translation>
    </message>
    <message>
        <source>&amp;Practise weak notes</source>
        <translation>&amp;Réviser les notes faibles</translation>
    </message>
    <message>
        <source>Ask the notes you missed or answered slowly of late more often</source>
        <translation>Demander plus souvent les notes manquées ou trouvées lentement ces derniers temps</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>&amp;Effacer l’historique...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The record of quizzes cannot be read: %1</source>
        <translation>L’historique des quiz ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>%1 (%2 ended early)</source>
        <translation>%1 (%2 arrêtés avant la fin)</translation>
    </message>
    <message>
        <source>No note of a quiz has been answered yet.</source>
        <translation>Aucune note d’un quiz n’a encore reçu de réponse.</translation>
    </message>
    <message>
        <source>Last quiz, %1: %2, level %3</source>
        <translation>Dernier quiz, %1 : %2, niveau %3</translation>
    </message>
    <message>
        <source>, no time limit</source>
        <translation>, sans limite de temps</translation>
    </message>
    <message>
        <source>, %1 seconds a note</source>
        <translation>, %1 secondes par note</translation>
    </message>
    <message>
        <source>Exporting the answers...</source>
        <translation>Exportation des réponses...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Exporter les réponses</translation>
    </message>
    <message>
        <source>Export cancelled: nothing was written</source>
        <translation>Exportation annulée : rien n’a été écrit</translation>
    </message>
    <message>
        <source>The answers could not be exported: %1</source>
        <translation>Les réponses n’ont pas pu être exportées : %1</translation>
    </message>
    <message>
        <source>Every answer was exported to %1</source>
        <translation>Toutes les réponses ont été exportées vers %1</translation>
    </message>
    <message>
        <source>Clear the whole history of quizzes and answers? This cannot be undone.</source>
        <translation>Effacer tout l’historique des quiz et des réponses ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>L’historique n’a pas pu être effacé : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 right: %3</source>
        <translation>%1 sur %2 justes : %3</translation>
    </message>
    <message>
        <source>Ended early after %1 of %2 notes: %3 right, %4</source>
        <translation>Arrêté après %1 notes sur %2 : %3 justes, %4</translation>
    </message>
</context>
<context>
    <name>QuizKinds</name>
    <message>
        <source>Note buttons</source>
        <translation>Boutons de notes</translation>
    </message>
    <message>
        <source>Piano keys</source>
        <translation>Touches de piano</translation>
    </message>
    <message>
        <source>Guitar frets</source>
        <translation>Frettes de guitare</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Clé de sol</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Clé de fa</translation>
    </message>
    <message>
        <source>Both staves</source>
        <translation>Les deux portées</translation>
    </message>
    <message>
        <source>Piano keys, full range</source>
        <translation>Touches de piano, tout le clavier</translation>
    </message>
    <message>
        <source>Piano keys, one octave</source>
        <translation>Touches de piano, une octave</translation>
    </message>
    <message>
        <source>treble</source>
        <translation>clé de sol</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>clé de fa</translation>
    </message>
    <message>
        <source>both staves</source>
        <translation>les deux portées</translation>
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
        <translation>Progression non enregistrée : %1</translation>
    </message>
    <message>
        <source>database module missing</source>
        <translation>module de base de données absent</translation>
    </message>
    <message>
        <source>Record damaged: kept aside, new one begun</source>
        <translation>Historique endommagé : mis de côté, un nouveau commence</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 sur %2 justes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Weak notes: %1</source>
        <translation>Notes faibles : %1</translation>
    </message>
    <message>
        <source>Weak notes: %1. Game &gt; Progress</source>
        <translation>Notes faibles : %1. Jeu &gt; Progression</translation>
    </message>
    <message>
        <source>%1, best %2. Game &gt; Progress</source>
        <translation>%1, record %2. Jeu &gt; Progression</translation>
    </message>
    <message>
        <source>wrong database module</source>
        <translation>mauvais module de base de données</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRules</name>
    <message>
        <source>You picked %1, but the note was really %2</source>
        <translation>Vous avez choisi %1, mais la note était %2</translation>
    </message>
    <message>
        <source>You picked the right note but in the wrong octave</source>
        <translation>C’est la bonne note, mais pas la bonne octave</translation>
    </message>
    <message>
        <source>Sorry, out of time. The note was %1</source>
        <translation>Désolé, le temps est écoulé. La note était %1</translation>
    </message>
    <message>
        <source>Quiz in progress. Really quit?</source>
        <translation>Un quiz est en cours. Voulez-vous vraiment quitter ?</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>Quizzes, oldest first</source>
        <translation>Quiz, du plus ancien au plus récent</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>%1 (means of %2 quizzes)</source>
        <translation>%1 (moyennes de %2 quiz)</translation>
    </message>
    <message>
        <source>%1, ended early</source>
        <translation>%1, arrêtés avant la fin</translation>
    </message>
    <message>
        <source>Ended early (hollow)</source>
        <translation>Arrêtés avant la fin (creux)</translation>
    </message>
    <message>
        <source>Best of each level</source>
        <translation>Record de chaque niveau</translation>
    </message>
    <message>
        <source>No quizzes match these choices</source>
        <translation>Aucun quiz ne correspond à ces choix</translation>
    </message>
    <message>
        <source> (%1 ended early)</source>
        <translation> (%1 arrêtés avant la fin)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>Quiz %1, %2: %3, level %4: </source>
        <translation>Quiz %1, %2 : %3, niveau %4 : </translation>
    </message>
    <message>
        <source>%1 of %2 right, %3</source>
        <translation>%1 sur %2 justes, %3</translation>
    </message>
    <message>
        <source>ended early after %1 of %2 notes, %3 right, %4</source>
        <translation>arrêté après %1 notes sur %2, %3 justes, %4</translation>
    </message>
    <message>
        <source>Best of its level and kind. %1</source>
        <translation>Record de son niveau et de son type. %1</translation>
    </message>
    <message>
        <source>Quizzes %1 to %2 of %3: %4 points on average</source>
        <translation>Quiz %1 à %2 (%3) : %4 points en moyenne</translation>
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
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundService</name>
    <message>
        <source>Sound is off: sound module missing</source>
        <translation>Son coupé : module audio absent</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file &quot;%1&quot; could not be read, so the installation folder of Quavelet is not known. It was left as it was. Correct or remove it, then start Quavelet again.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être lu : le dossier d’installation de Quavelet est donc inconnu. Le fichier n’a pas été modifié. Corrigez-le ou supprimez-le, puis relancez Quavelet.</translation>
    </message>
    <message>
        <source>Unable to locate name of installation folder under registry entry &quot;%1&quot;. Please re-install and try again.</source>
        <translation>Le nom du dossier d’installation est introuvable dans l’entrée de réglages « %1 ». Réinstallez le programme puis réessayez.</translation>
    </message>
    <message>
        <source>Unable to locate installation folder &quot;%1&quot;. Please re-install and try again.</source>
        <translation>Le dossier d’installation « %1 » est introuvable. Réinstallez le programme puis réessayez.</translation>
    </message>
    <message>
        <source>Quavelet cannot start: the folder &quot;%1&quot;, which keeps it to one copy at a time, must belong to you and be open to you alone, and it is not. It was left as it was. Remove it, or make it yours with access for you only (mode 700), then start Quavelet again.</source>
        <translation>Quavelet ne peut pas démarrer : le dossier « %1 », qui empêche de lancer deux copies à la fois, doit vous appartenir et n’être accessible qu’à vous, ce qui n’est pas le cas. Il n’a pas été modifié. Supprimez-le, ou rendez-le vôtre avec un accès pour vous seul (mode 700), puis relancez Quavelet.</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>Chordwise: the flash-card quiz for spelling chords.</source>
        <translation>Chordwise : le quiz pour épeler les accords.</translation>
    </message>
    <message>
        <source>Tempo Tutor: keep a steady beat at any pace</source>
        <translation>Tempo Tutor : tenir la mesure à tout tempo</translation>
    </message>
    <message>
        <source>Try Scalewright to learn all scales in all keys</source>
        <translation>Scalewright : toutes les gammes dans tous les tons</translation>
    </message>
    <message>
        <source>Intervalia: hear and name the spaces between notes</source>
        <translation>Intervalia : entendre et nommer les intervalles</translation>
    </message>
    <message>
        <source>Copyright © Oblimo Software. Free to use and to share.</source>
        <translation>Copyright © Oblimo Software. Libre d’utilisation et de partage.</translation>
    </message>
    <message>
        <source>Written by the Quavelet team</source>
        <translation>Écrit par l’équipe de Quavelet</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Tant à découvrir !</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Passez nous voir !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1. Please visit that address with your browser.</source>
        <translation>Aucun navigateur web n’a pu être lancé pour afficher %1. Ouvrez cette adresse dans votre navigateur.</translation>
    </message>
</context>
<context>
    <name>TFormQuavelet</name>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <translation>%1 a rencontré un problème au démarrage : %2</translation>
    </message>
    <message>
        <source>12 Seconds a Note</source>
        <translation>12 secondes par note</translation>
    </message>
    <message>
        <source>Give each note 12 seconds</source>
        <translation>Laisser 12 secondes par note</translation>
    </message>
    <message>
        <source>20 Seconds</source>
        <translation>20 secondes</translation>
    </message>
    <message>
        <source>Give each note 20 seconds</source>
        <translation>Laisser 20 secondes par note</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30 secondes</translation>
    </message>
    <message>
        <source>Give each note 30 seconds</source>
        <translation>Laisser 30 secondes par note</translation>
    </message>
    <message>
        <source>No Time Limit</source>
        <translation>Sans limite de temps</translation>
    </message>
    <message>
        <source>Give each note as long as you need</source>
        <translation>Tout le temps voulu pour chaque note</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Zoom &amp;%1x</translation>
    </message>
    <message>
        <source>Show the window at its normal size</source>
        <translation>Afficher la fenêtre à sa taille normale</translation>
    </message>
    <message>
        <source>Show the window %1 times as large</source>
        <translation>Afficher la fenêtre %1 fois plus grande</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niv. %1</translation>
    </message>
    <message>
        <source>Use &amp;Note Buttons</source>
        <translation>Boutons de &amp;notes</translation>
    </message>
    <message>
        <source>Use the Note Button control</source>
        <translation>Répondre avec les boutons de notes</translation>
    </message>
    <message>
        <source>Use &amp;Piano Keys</source>
        <translation>Touches de &amp;piano</translation>
    </message>
    <message>
        <source>Use the Piano control</source>
        <translation>Répondre sur le clavier de piano</translation>
    </message>
    <message>
        <source>&amp;Treble Notes</source>
        <translation>Notes en clé de s&amp;ol</translation>
    </message>
    <message>
        <source>Use notes in the treble staff only.</source>
        <translation>Notes en clé de sol uniquement.</translation>
    </message>
    <message>
        <source>&amp;Bass Notes</source>
        <translation>Notes en clé de f&amp;a</translation>
    </message>
    <message>
        <source>Use notes in the bass staff only.</source>
        <translation>Notes en clé de fa uniquement.</translation>
    </message>
    <message>
        <source>&amp;All Notes</source>
        <translation>&amp;Toutes les notes</translation>
    </message>
    <message>
        <source>Use notes from both staves.</source>
        <translation>Les notes des deux portées.</translation>
    </message>
    <message>
        <source>&amp;Single Octave Only</source>
        <translation>&amp;Une seule octave</translation>
    </message>
    <message>
        <source>(Piano) Show one octave only</source>
        <translation>(Piano) N’afficher qu’une octave</translation>
    </message>
    <message>
        <source>&amp;Full Keyboard Range</source>
        <translation>Tout le c&amp;lavier</translation>
    </message>
    <message>
        <source>(Piano) Show the full range of notes</source>
        <translation>(Piano) Afficher toute l’étendue des notes</translation>
    </message>
    <message>
        <source>&amp;Begin Quiz</source>
        <translation>&amp;Commencer le quiz</translation>
    </message>
    <message>
        <source>Begin a quiz</source>
        <translation>Commencer un quiz</translation>
    </message>
    <message>
        <source>&amp;End Quiz</source>
        <translation>&amp;Terminer le quiz</translation>
    </message>
    <message>
        <source>End the current quiz now</source>
        <translation>Terminer le quiz en cours maintenant</translation>
    </message>
    <message>
        <source>Use Guitar Frets</source>
        <translation>Frettes de guitare</translation>
    </message>
    <message>
        <source>Use the Guitar control</source>
        <translation>Répondre sur le manche de guitare</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progression...</translation>
    </message>
    <message>
        <source>See your scores over time and the notes you miss</source>
        <translation>Vos scores et les notes que vous manquez</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Play each note after you answer it</source>
        <translation>Jouer chaque note après votre réponse</translation>
    </message>
    <message>
        <source>The notes in the quiz are displayed in this area</source>
        <translation>Les notes du quiz s’affichent ici</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Exit Quavelet</source>
        <translation>Quitter Quavelet</translation>
    </message>
    <message>
        <source>Use these buttons or the keyboard to select notes</source>
        <translation>La note avec ces boutons ou au clavier</translation>
    </message>
    <message>
        <source>Seconds remaining to identify the current note</source>
        <translation>Secondes restantes pour trouver la note</translation>
    </message>
    <message>
        <source>Use these controls or the keyboard to select notes</source>
        <translation>Choisissez la note ici ou au clavier</translation>
    </message>
    <message>
        <source>Use notes in the treble staff only</source>
        <translation>Notes en clé de sol uniquement</translation>
    </message>
    <message>
        <source>Use notes in the bass staff only</source>
        <translation>Notes en clé de fa uniquement</translation>
    </message>
    <message>
        <source>Use notes from both staves</source>
        <translation>Les notes des deux portées</translation>
    </message>
    <message>
        <source>Choose a level, then start the quiz</source>
        <translation>Choisissez un niveau, puis commencez le quiz</translation>
    </message>
    <message>
        <source>Your score is shown here during and after a quiz</source>
        <translation>Votre score pendant et après le quiz</translation>
    </message>
    <message>
        <source>out of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Describes the control under the mouse pointer</source>
        <translation>Décrit l’élément sous le pointeur</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;MIDI Keyboard...</source>
        <translation>Clavier &amp;MIDI...</translation>
    </message>
    <message>
        <source>Answer on the keys of a MIDI keyboard</source>
        <translation>Répondre sur les touches d’un clavier MIDI</translation>
    </message>
    <message>
        <source>Mi&amp;crophone...</source>
        <translation>Mi&amp;crophone...</translation>
    </message>
    <message>
        <source>Play or sing the answer into a microphone</source>
        <translation>Jouer ou chanter la réponse au micro</translation>
    </message>
    <message>
        <source>Practise &amp;Weak Notes</source>
        <translation>&amp;Réviser les notes faibles</translation>
    </message>
    <message>
        <source>Ask the notes you miss more often</source>
        <translation>Revoir plus souvent les notes manquées</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>C&amp;lavier</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Utiliser l’aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;English (C D E F G A B)</source>
        <translation>&amp;Anglais (C D E F G A B)</translation>
    </message>
    <message>
        <source>Name the notes with the letters C to B</source>
        <translation>Nommer les notes avec les lettres C à B</translation>
    </message>
    <message>
        <source>&amp;German (C D E F G A H)</source>
        <translation>A&amp;llemand (C D E F G A H)</translation>
    </message>
    <message>
        <source>Name the notes as in German, where B is H</source>
        <translation>Nommer les notes à l’allemande, le si étant H</translation>
    </message>
    <message>
        <source>&amp;Fixed Do (Do Re Mi Fa Sol La Si)</source>
        <translation>&amp;Solfège fixe (Do Ré Mi Fa Sol La Si)</translation>
    </message>
    <message>
        <source>Name the notes Do to Si, Do always being C</source>
        <translation>Nommer les notes de do à si, do étant toujours C</translation>
    </message>
    <message>
        <source>Choose how the notes are named</source>
        <translation>Choisir comment les notes sont nommées</translation>
    </message>
    <message>
        <source>Write the notes&apos; names on the keys and frets</source>
        <translation>Écrire le nom des notes sur l’instrument</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Lan&amp;gue</translation>
    </message>
    <message>
        <source>&amp;Desktop Language</source>
        <translation>Langue du &amp;bureau</translation>
    </message>
    <message>
        <source>Choose the language of Quavelet</source>
        <translation>Choisir la langue de Quavelet</translation>
    </message>
    <message>
        <source>Show Quavelet in this language</source>
        <translation>Afficher Quavelet dans cette langue</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s language</source>
        <translation>Utiliser la langue du bureau</translation>
    </message>
    <message>
        <source>Note Nam&amp;ing</source>
        <translation>Nom &amp;des notes</translation>
    </message>
    <message>
        <source>S&amp;how Note Names</source>
        <translation>Affic&amp;her le nom des notes</translation>
    </message>
</context>
<context>
    <name>ToneWorker</name>
    <message>
        <source>Sound is off: no sound device was found</source>
        <translation>Son coupé : aucun périphérique audio trouvé</translation>
    </message>
    <message>
        <source>Sound is off: the sound device refused the sound format</source>
        <translation>Son coupé : le périphérique audio refuse le format du son</translation>
    </message>
    <message>
        <source>Sound is off: the sound device could not be opened</source>
        <translation>Son coupé : le périphérique audio n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>Sound is off: the sound device went away</source>
        <translation>Son coupé : le périphérique audio a disparu</translation>
    </message>
</context>
</TS>
