<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnswerCsv</name>
    <message>
        <source>the folder &quot;%1&quot; holds the record of quizzes itself, and nothing is written there. Choose another folder.</source>
        <translation>la carpeta «%1» guarda el propio registro de quizzes, y no se escribe nada en ella. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>the disk holding &quot;%1&quot; is full.</source>
        <translation>el disco que contiene «%1» está lleno.</translation>
    </message>
    <message>
        <source>the export was stopped.</source>
        <translation>la exportación se detuvo.</translation>
    </message>
    <message>
        <source>The answers could not be written.</source>
        <translation>No se pudieron escribir las respuestas.</translation>
    </message>
</context>
<context>
    <name>CaptureWorker</name>
    <message>
        <source>Microphone is off: no audio input was found</source>
        <translation>Micrófono apagado: no se encontró ninguna entrada de audio</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input refused the sound format</source>
        <translation>Micrófono apagado: la entrada de audio rechazó el formato de sonido</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input could not be opened</source>
        <translation>Micrófono apagado: no se pudo abrir la entrada de audio</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input went away</source>
        <translation>Micrófono apagado: la entrada de audio desapareció</translation>
    </message>
    <message>
        <source>Microphone is off: the audio input &quot;%1&quot; was not found</source>
        <translation>Micrófono apagado: no se encontró la entrada de audio «%1»</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>its markup is nested more than %1 levels deep</source>
        <translation>su marcado está anidado en más de %1 niveles</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>no se pudo abrir</translation>
    </message>
    <message>
        <source>it holds no sections of help</source>
        <translation>no contiene ninguna sección de ayuda</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quavelet Help</source>
        <translation>Ayuda de Quavelet</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>&amp;Escriba una palabra para buscar:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índ&amp;ice</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Tema no encontrado</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file.</source>
        <translation>El tema de ayuda %1 no está en el archivo de ayuda.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents or the index on the left.</source>
        <translation>Elija un tema del contenido o del índice de la izquierda.</translation>
    </message>
    <message>
        <source>The section on using help is not in the help file.</source>
        <translation>La sección sobre el uso de la ayuda no está en el archivo de ayuda.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La ayuda no está disponible</translation>
    </message>
    <message>
        <source>Help command %1 is not known.</source>
        <translation>La orden de ayuda %1 es desconocida.</translation>
    </message>
    <message>
        <source>No help file has been named.</source>
        <translation>No se ha indicado ningún archivo de ayuda.</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>No se encuentra el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>The help file is installed with Quavelet. Installing the program again puts it back in place.</source>
        <translation>El archivo de ayuda se instala con Quavelet. Al reinstalar el programa vuelve a su sitio.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read: %2.</source>
        <translation>No se pudo leer el archivo de ayuda %1: %2.</translation>
    </message>
    <message>
        <source>Page too large</source>
        <translation>Página demasiado grande</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; of the help file %2 is too large to show.</source>
        <translation>La página «%1» del archivo de ayuda %2 es demasiado grande para mostrarla.</translation>
    </message>
</context>
<context>
    <name>InputDialogParts</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (no conectado)</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>MicrophoneDialog</name>
    <message>
        <source>in tune</source>
        <translation>afinado</translation>
    </message>
    <message>
        <source>%1 heard, %2</source>
        <translation>%1 oído, %2</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>&amp;Tuning:</source>
        <translation>&amp;Afinación:</translation>
    </message>
    <message>
        <source>&amp;Sensitivity:</source>
        <translation>&amp;Sensibilidad:</translation>
    </message>
    <message>
        <source>Play a note to try the microphone</source>
        <translation>Toque una nota para probar el micrófono</translation>
    </message>
    <message>
        <source>No audio input is available: the audio module is missing. Install Quavelet again to answer through a microphone.</source>
        <translation>No hay ninguna entrada de audio: falta el módulo de audio. Vuelva a instalar Quavelet para responder con un micrófono.</translation>
    </message>
    <message>
        <source>Looking for audio inputs...</source>
        <translation>Buscando entradas de audio...</translation>
    </message>
    <message>
        <source>No audio input is available. Connect a microphone, or turn on the sound system&apos;s input; it appears here while this window is open.</source>
        <translation>No hay ninguna entrada de audio. Conecte un micrófono o active la entrada del sistema de sonido; aparecerá aquí mientras esta ventana esté abierta.</translation>
    </message>
    <message>
        <source>Audio inputs:</source>
        <translation>Entradas de audio:</translation>
    </message>
    <message numerus="yes">
        <source>%n cents sharp</source>
        <translation>
            <numerusform>%n cent alto</numerusform>
            <numerusform>%n cents alto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cents flat</source>
        <translation>
            <numerusform>%n cent bajo</numerusform>
            <numerusform>%n cents bajo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MicrophoneService</name>
    <message>
        <source>Microphone is off: audio module missing</source>
        <translation>Micrófono apagado: falta el módulo de audio</translation>
    </message>
</context>
<context>
    <name>MidiKeyboard</name>
    <message>
        <source>MIDI keyboard %1 cannot be opened: %2</source>
        <translation>No se puede abrir el teclado MIDI %1: %2</translation>
    </message>
    <message>
        <source>MIDI keyboard lost: %1</source>
        <translation>Teclado MIDI desconectado: %1</translation>
    </message>
    <message>
        <source>MIDI keyboard connected: %1</source>
        <translation>Teclado MIDI conectado: %1</translation>
    </message>
    <message>
        <source>No MIDI system: see Options, MIDI Keyboard</source>
        <translation>Sin sistema MIDI: vea Opciones, Teclado MIDI</translation>
    </message>
    <message>
        <source>MIDI keyboard not found: %1</source>
        <translation>Teclado MIDI no encontrado: %1</translation>
    </message>
</context>
<context>
    <name>MidiKeyboardDialog</name>
    <message>
        <source>MIDI Keyboard</source>
        <translation>Teclado MIDI</translation>
    </message>
    <message>
        <source>Play a key to try the connection</source>
        <translation>Pulse una tecla para probar la conexión</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 recibido</translation>
    </message>
    <message>
        <source>MIDI inputs of the ALSA sequencer:</source>
        <translation>Entradas MIDI del secuenciador ALSA:</translation>
    </message>
    <message>
        <source>MIDI inputs of the JACK server:</source>
        <translation>Entradas MIDI del servidor JACK:</translation>
    </message>
    <message>
        <source>No MIDI system is available: %1.

To answer on a MIDI keyboard, connect it and load the ALSA sequencer (the snd-seq module), or start a JACK server. Quavelet finds it while this window is open.</source>
        <translation>No hay ningún sistema MIDI disponible: %1.

Para responder con un teclado MIDI, conéctelo y cargue el secuenciador ALSA (el módulo snd-seq), o inicie un servidor JACK. Quavelet lo encontrará mientras esta ventana esté abierta.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>the file &quot;%1&quot; is missing</source>
        <translation>falta el archivo «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no interface version; this program needs %2</source>
        <translation>«%1» no indica ninguna versión de interfaz; este programa necesita %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is built for %2; this program needs %3</source>
        <translation>«%1» está hecho para %2; este programa necesita %3</translation>
    </message>
</context>
<context>
    <name>NoteAccuracy</name>
    <message>
        <source>not asked yet</source>
        <translation>aún no preguntada</translation>
    </message>
    <message>
        <source>too few answers yet</source>
        <translation>aún muy pocas respuestas</translation>
    </message>
    <message>
        <source>90% or more right</source>
        <translation>90 % o más de aciertos</translation>
    </message>
    <message>
        <source>75 to 89%</source>
        <translation>75 a 89 %</translation>
    </message>
    <message>
        <source>50 to 74%</source>
        <translation>50 a 74 %</translation>
    </message>
    <message>
        <source>under 50%</source>
        <translation>menos del 50 %</translation>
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
        <translation>%1: aún no preguntada</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right (%4%), %5 s on average</source>
        <translation>%1: %2 de %3 correctas (%4 %), %5 s de media</translation>
    </message>
    <message>
        <source> (too few answers yet)</source>
        <translation> (aún muy pocas respuestas)</translation>
    </message>
    <message>
        <source>%1 on the treble staff</source>
        <translation>%1 en clave de sol</translation>
    </message>
    <message>
        <source>%1 on the bass staff</source>
        <translation>%1 en clave de fa</translation>
    </message>
    <message>
        <source>%1 on the guitar</source>
        <translation>%1 en la guitarra</translation>
    </message>
    <message>
        <source>String %1 open</source>
        <translation>Cuerda %1 al aire</translation>
    </message>
    <message>
        <source>String %1, fret %2</source>
        <translation>Cuerda %1, traste %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>few</source>
        <translation>pocas</translation>
    </message>
</context>
<context>
    <name>ProgressService</name>
    <message>
        <source>the window could not be made</source>
        <translation>no se pudo crear la ventana</translation>
    </message>
    <message>
        <source>The progress window cannot be opened: %1</source>
        <translation>No se puede abrir la ventana de progreso: %1</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Exportar respuestas</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>right</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecta</translation>
    </message>
    <message>
        <source>wrong octave</source>
        <translation>octava equivocada</translation>
    </message>
    <message>
        <source>out of time</source>
        <translation>sin tiempo</translation>
    </message>
    <message>
        <source>, you answered %1</source>
        <translation>, respondió %1</translation>
    </message>
    <message>
        <source>Quavelet Progress</source>
        <translation>Progreso de Quavelet</translation>
    </message>
    <message>
        <source>All inputs</source>
        <translation>Todas las entradas</translation>
    </message>
    <message>
        <source>All staves</source>
        <translation>Todos los pentagramas</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Todos los niveles</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Sin límite de tiempo</translation>
    </message>
    <message>
        <source>%1 seconds a note</source>
        <translation>%1 segundos por nota</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Puntuaciones</translation>
    </message>
    <message>
        <source>Note buttons and piano keys</source>
        <translation>Botones de notas y teclas de piano</translation>
    </message>
    <message>
        <source>Guitar frets</source>
        <translation>Trastes de guitarra</translation>
    </message>
    <message>
        <source>Answered right:</source>
        <translation>Acertadas:</translation>
    </message>
    <message>
        <source>Rest the pointer on a note to see how it went.</source>
        <translation>Deje el puntero sobre una nota para ver cómo le fue.</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>Quizzes</source>
        <translation>Quizzes</translation>
    </message>
    <message>
        <source>Notes answered</source>
        <translation>Notas respondidas</translation>
    </message>
    <message>
        <source>Answered right</source>
        <translation>Acertadas</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Tiempo medio</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>En total</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Totales</translation>
    </message>
    <message>
        <source>Last &amp;Quiz</source>
        <translation>Último &amp;quiz</translation>
    </message>
    <message>
        <source>&amp;Practise weak notes</source>
        <translation>Practicar notas &amp;débiles</translation>
    </message>
    <message>
        <source>Ask the notes you missed or answered slowly of late more often</source>
        <translation>Preguntar más a menudo las notas que últimamente falló o respondió despacio</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>&amp;Borrar historial...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The record of quizzes cannot be read: %1</source>
        <translation>No se puede leer el historial de quizzes: %1</translation>
    </message>
    <message>
        <source>%1 (%2 ended early)</source>
        <translation>%1 (%2 sin terminar)</translation>
    </message>
    <message>
        <source>No note of a quiz has been answered yet.</source>
        <translation>Todavía no se ha respondido ninguna nota de un quiz.</translation>
    </message>
    <message>
        <source>Last quiz, %1: %2, level %3</source>
        <translation>Último quiz, %1: %2, nivel %3</translation>
    </message>
    <message>
        <source>, no time limit</source>
        <translation>, sin límite de tiempo</translation>
    </message>
    <message>
        <source>, %1 seconds a note</source>
        <translation>, %1 segundos por nota</translation>
    </message>
    <message>
        <source>Exporting the answers...</source>
        <translation>Exportando las respuestas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Exportar respuestas</translation>
    </message>
    <message>
        <source>Export cancelled: nothing was written</source>
        <translation>Exportación cancelada: no se escribió nada</translation>
    </message>
    <message>
        <source>The answers could not be exported: %1</source>
        <translation>No se pudieron exportar las respuestas: %1</translation>
    </message>
    <message>
        <source>Every answer was exported to %1</source>
        <translation>Todas las respuestas se exportaron a %1</translation>
    </message>
    <message>
        <source>Clear the whole history of quizzes and answers? This cannot be undone.</source>
        <translation>¿Borrar todo el historial de quizzes y respuestas? No se puede deshacer.</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>No se pudo borrar el historial: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 right: %3</source>
        <translation>%1 de %2 correctas: %3</translation>
    </message>
    <message>
        <source>Ended early after %1 of %2 notes: %3 right, %4</source>
        <translation>Terminado tras %1 de %2 notas: %3 correctas, %4</translation>
    </message>
</context>
<context>
    <name>QuizKinds</name>
    <message>
        <source>Note buttons</source>
        <translation>Botones de notas</translation>
    </message>
    <message>
        <source>Piano keys</source>
        <translation>Teclas de piano</translation>
    </message>
    <message>
        <source>Guitar frets</source>
        <translation>Trastes de guitarra</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Clave de sol</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Clave de fa</translation>
    </message>
    <message>
        <source>Both staves</source>
        <translation>Ambos pentagramas</translation>
    </message>
    <message>
        <source>Piano keys, full range</source>
        <translation>Teclas de piano, teclado entero</translation>
    </message>
    <message>
        <source>Piano keys, one octave</source>
        <translation>Teclas de piano, una octava</translation>
    </message>
    <message>
        <source>treble</source>
        <translation>clave de sol</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>clave de fa</translation>
    </message>
    <message>
        <source>both staves</source>
        <translation>ambos pentagramas</translation>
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
        <translation>Progreso no guardado: %1</translation>
    </message>
    <message>
        <source>database module missing</source>
        <translation>falta el módulo de base de datos</translation>
    </message>
    <message>
        <source>Record damaged: kept aside, new one begun</source>
        <translation>Historial dañado: apartado, se empieza uno nuevo</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 de %2 correctas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Weak notes: %1</source>
        <translation>Notas débiles: %1</translation>
    </message>
    <message>
        <source>Weak notes: %1. Game &gt; Progress</source>
        <translation>Notas débiles: %1. Juego &gt; Progreso</translation>
    </message>
    <message>
        <source>%1, best %2. Game &gt; Progress</source>
        <translation>%1, récord %2. Juego &gt; Progreso</translation>
    </message>
    <message>
        <source>wrong database module</source>
        <translation>módulo de base de datos incorrecto</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRules</name>
    <message>
        <source>You picked %1, but the note was really %2</source>
        <translation>Ha elegido %1, pero la nota era %2</translation>
    </message>
    <message>
        <source>You picked the right note but in the wrong octave</source>
        <translation>La nota es correcta, pero la octava no</translation>
    </message>
    <message>
        <source>Sorry, out of time. The note was %1</source>
        <translation>Lo siento, se acabó el tiempo. La nota era %1</translation>
    </message>
    <message>
        <source>Quiz in progress. Really quit?</source>
        <translation>Hay un quiz en curso. ¿Salir de verdad?</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>Quizzes, oldest first</source>
        <translation>Quizzes, del más antiguo al más reciente</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>%1 (means of %2 quizzes)</source>
        <translation>%1 (medias de %2 quizzes)</translation>
    </message>
    <message>
        <source>%1, ended early</source>
        <translation>%1, sin terminar</translation>
    </message>
    <message>
        <source>Ended early (hollow)</source>
        <translation>Sin terminar (hueco)</translation>
    </message>
    <message>
        <source>Best of each level</source>
        <translation>Récord de cada nivel</translation>
    </message>
    <message>
        <source>No quizzes match these choices</source>
        <translation>Ningún quiz coincide con esta selección</translation>
    </message>
    <message>
        <source> (%1 ended early)</source>
        <translation> (%1 sin terminar)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Quiz %1, %2: %3, level %4: </source>
        <translation>Quiz %1, %2: %3, nivel %4: </translation>
    </message>
    <message>
        <source>%1 of %2 right, %3</source>
        <translation>%1 de %2 correctas, %3</translation>
    </message>
    <message>
        <source>ended early after %1 of %2 notes, %3 right, %4</source>
        <translation>terminado tras %1 de %2 notas, %3 correctas, %4</translation>
    </message>
    <message>
        <source>Best of its level and kind. %1</source>
        <translation>Récord de su nivel y tipo. %1</translation>
    </message>
    <message>
        <source>Quizzes %1 to %2 of %3: %4 points on average</source>
        <translation>Quizzes %1 a %2 (%3): %4 puntos de media</translation>
    </message>
    <message numerus="yes">
        <source>%n quizzes</source>
        <translation>
            <numerusform>%n quiz</numerusform>
            <numerusform>%n quizzes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundService</name>
    <message>
        <source>Sound is off: sound module missing</source>
        <translation>Sonido apagado: falta el módulo de sonido</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file &quot;%1&quot; could not be read, so the installation folder of Quavelet is not known. It was left as it was. Correct or remove it, then start Quavelet again.</source>
        <translation>No se pudo leer el archivo de configuración «%1», así que no se conoce la carpeta de instalación de Quavelet. El archivo no se ha tocado. Corríjalo o elimínelo y vuelva a iniciar Quavelet.</translation>
    </message>
    <message>
        <source>Unable to locate name of installation folder under registry entry &quot;%1&quot;. Please re-install and try again.</source>
        <translation>No se encuentra el nombre de la carpeta de instalación en la entrada de configuración «%1». Vuelva a instalar el programa e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Unable to locate installation folder &quot;%1&quot;. Please re-install and try again.</source>
        <translation>No se encuentra la carpeta de instalación «%1». Vuelva a instalar el programa e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Quavelet cannot start: the folder &quot;%1&quot;, which keeps it to one copy at a time, must belong to you and be open to you alone, and it is not. It was left as it was. Remove it, or make it yours with access for you only (mode 700), then start Quavelet again.</source>
        <translation>Quavelet no puede iniciarse: la carpeta «%1», que impide abrir dos copias a la vez, debe ser suya y accesible solo para usted, y no lo es. No se ha tocado. Elimínela, o hágala suya con acceso solo para usted (modo 700), y vuelva a iniciar Quavelet.</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>Chordwise: the flash-card quiz for spelling chords.</source>
        <translation>Chordwise: el quiz para deletrear acordes.</translation>
    </message>
    <message>
        <source>Tempo Tutor: keep a steady beat at any pace</source>
        <translation>Tempo Tutor: un pulso firme a cualquier tempo</translation>
    </message>
    <message>
        <source>Try Scalewright to learn all scales in all keys</source>
        <translation>Scalewright: todas las escalas en todos los tonos</translation>
    </message>
    <message>
        <source>Intervalia: hear and name the spaces between notes</source>
        <translation>Intervalia: oír y nombrar los intervalos</translation>
    </message>
    <message>
        <source>Copyright © Oblimo Software. Free to use and to share.</source>
        <translation>Copyright © Oblimo Software. Libre para usar y compartir.</translation>
    </message>
    <message>
        <source>Written by the Quavelet team</source>
        <translation>Escrito por el equipo de Quavelet</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>¡Mucho por descubrir!</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>¡Visítenos!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Mostrar al iniciar</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1. Please visit that address with your browser.</source>
        <translation>No se pudo abrir ningún navegador web para mostrar %1. Visite esa dirección con su navegador.</translation>
    </message>
</context>
<context>
    <name>TFormQuavelet</name>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <translation>%1 encontró un problema al iniciarse: %2</translation>
    </message>
    <message>
        <source>12 Seconds a Note</source>
        <translation>12 segundos por nota</translation>
    </message>
    <message>
        <source>Give each note 12 seconds</source>
        <translation>Dar 12 segundos a cada nota</translation>
    </message>
    <message>
        <source>20 Seconds</source>
        <translation>20 segundos</translation>
    </message>
    <message>
        <source>Give each note 20 seconds</source>
        <translation>Dar 20 segundos a cada nota</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30 segundos</translation>
    </message>
    <message>
        <source>Give each note 30 seconds</source>
        <translation>Dar 30 segundos a cada nota</translation>
    </message>
    <message>
        <source>No Time Limit</source>
        <translation>Sin límite de tiempo</translation>
    </message>
    <message>
        <source>Give each note as long as you need</source>
        <translation>Dar a cada nota todo el tiempo que necesite</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Zoom &amp;%1x</translation>
    </message>
    <message>
        <source>Show the window at its normal size</source>
        <translation>Mostrar la ventana a su tamaño normal</translation>
    </message>
    <message>
        <source>Show the window %1 times as large</source>
        <translation>Mostrar la ventana %1 veces más grande</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Use &amp;Note Buttons</source>
        <translation>Botones de &amp;notas</translation>
    </message>
    <message>
        <source>Use the Note Button control</source>
        <translation>Responder con los botones de notas</translation>
    </message>
    <message>
        <source>Use &amp;Piano Keys</source>
        <translation>Teclas de &amp;piano</translation>
    </message>
    <message>
        <source>Use the Piano control</source>
        <translation>Responder en el teclado de piano</translation>
    </message>
    <message>
        <source>&amp;Treble Notes</source>
        <translation>Notas en clave de &amp;sol</translation>
    </message>
    <message>
        <source>Use notes in the treble staff only.</source>
        <translation>Solo notas del pentagrama en clave de sol.</translation>
    </message>
    <message>
        <source>&amp;Bass Notes</source>
        <translation>Notas en clave de &amp;fa</translation>
    </message>
    <message>
        <source>Use notes in the bass staff only.</source>
        <translation>Solo notas del pentagrama en clave de fa.</translation>
    </message>
    <message>
        <source>&amp;All Notes</source>
        <translation>&amp;Todas las notas</translation>
    </message>
    <message>
        <source>Use notes from both staves.</source>
        <translation>Notas de ambos pentagramas.</translation>
    </message>
    <message>
        <source>&amp;Single Octave Only</source>
        <translation>Solo &amp;una octava</translation>
    </message>
    <message>
        <source>(Piano) Show one octave only</source>
        <translation>(Piano) Mostrar solo una octava</translation>
    </message>
    <message>
        <source>&amp;Full Keyboard Range</source>
        <translation>Teclado &amp;entero</translation>
    </message>
    <message>
        <source>(Piano) Show the full range of notes</source>
        <translation>(Piano) Mostrar toda la extensión de notas</translation>
    </message>
    <message>
        <source>&amp;Begin Quiz</source>
        <translation>&amp;Empezar el quiz</translation>
    </message>
    <message>
        <source>Begin a quiz</source>
        <translation>Empezar un quiz</translation>
    </message>
    <message>
        <source>&amp;End Quiz</source>
        <translation>&amp;Terminar el quiz</translation>
    </message>
    <message>
        <source>End the current quiz now</source>
        <translation>Terminar ya el quiz en curso</translation>
    </message>
    <message>
        <source>Use Guitar Frets</source>
        <translation>Trastes de guitarra</translation>
    </message>
    <message>
        <source>Use the Guitar control</source>
        <translation>Responder en el mástil de la guitarra</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progreso...</translation>
    </message>
    <message>
        <source>See your scores over time and the notes you miss</source>
        <translation>Sus puntuaciones y las notas que falla</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>S&amp;onido</translation>
    </message>
    <message>
        <source>Play each note after you answer it</source>
        <translation>Tocar cada nota después de responder</translation>
    </message>
    <message>
        <source>The notes in the quiz are displayed in this area</source>
        <translation>Aquí aparecen las notas del quiz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Exit Quavelet</source>
        <translation>Salir de Quavelet</translation>
    </message>
    <message>
        <source>Use these buttons or the keyboard to select notes</source>
        <translation>Elija la nota con los botones o el teclado</translation>
    </message>
    <message>
        <source>Seconds remaining to identify the current note</source>
        <translation>Segundos que quedan para la nota actual</translation>
    </message>
    <message>
        <source>Use these controls or the keyboard to select notes</source>
        <translation>Elija la nota aquí o con el teclado</translation>
    </message>
    <message>
        <source>Use notes in the treble staff only</source>
        <translation>Solo notas del pentagrama en clave de sol</translation>
    </message>
    <message>
        <source>Use notes in the bass staff only</source>
        <translation>Solo notas del pentagrama en clave de fa</translation>
    </message>
    <message>
        <source>Use notes from both staves</source>
        <translation>Notas de ambos pentagramas</translation>
    </message>
    <message>
        <source>Choose a level, then start the quiz</source>
        <translation>Elija un nivel y empiece el quiz</translation>
    </message>
    <message>
        <source>Your score is shown here during and after a quiz</source>
        <translation>Su puntuación durante y después del quiz</translation>
    </message>
    <message>
        <source>out of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Describes the control under the mouse pointer</source>
        <translation>Describe el elemento bajo el puntero</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;MIDI Keyboard...</source>
        <translation>Teclado &amp;MIDI...</translation>
    </message>
    <message>
        <source>Answer on the keys of a MIDI keyboard</source>
        <translation>Responder en las teclas de un teclado MIDI</translation>
    </message>
    <message>
        <source>Mi&amp;crophone...</source>
        <translation>Mi&amp;crófono...</translation>
    </message>
    <message>
        <source>Play or sing the answer into a microphone</source>
        <translation>Tocar o cantar la respuesta al micrófono</translation>
    </message>
    <message>
        <source>Practise &amp;Weak Notes</source>
        <translation>Practicar notas &amp;débiles</translation>
    </message>
    <message>
        <source>Ask the notes you miss more often</source>
        <translation>Preguntar más a menudo las notas que falla</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Teclado</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Uso de la ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;English (C D E F G A B)</source>
        <translation>&amp;Inglés (C D E F G A B)</translation>
    </message>
    <message>
        <source>Name the notes with the letters C to B</source>
        <translation>Nombrar las notas con las letras C a B</translation>
    </message>
    <message>
        <source>&amp;German (C D E F G A H)</source>
        <translation>&amp;Alemán (C D E F G A H)</translation>
    </message>
    <message>
        <source>Name the notes as in German, where B is H</source>
        <translation>Nombrar las notas a la alemana, con H por B</translation>
    </message>
    <message>
        <source>&amp;Fixed Do (Do Re Mi Fa Sol La Si)</source>
        <translation>&amp;Do fijo (Do Re Mi Fa Sol La Si)</translation>
    </message>
    <message>
        <source>Name the notes Do to Si, Do always being C</source>
        <translation>Nombrar las notas de Do a Si (Do es C)</translation>
    </message>
    <message>
        <source>Choose how the notes are named</source>
        <translation>Elegir cómo se nombran las notas</translation>
    </message>
    <message>
        <source>Write the notes&apos; names on the keys and frets</source>
        <translation>Escribir los nombres en teclas y trastes</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Desktop Language</source>
        <translation>Idioma del &amp;escritorio</translation>
    </message>
    <message>
        <source>Choose the language of Quavelet</source>
        <translation>Elegir el idioma de Quavelet</translation>
    </message>
    <message>
        <source>Show Quavelet in this language</source>
        <translation>Mostrar Quavelet en este idioma</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s language</source>
        <translation>Usar el idioma del escritorio</translation>
    </message>
    <message>
        <source>Note Nam&amp;ing</source>
        <translation>Nom&amp;bres de las notas</translation>
    </message>
    <message>
        <source>S&amp;how Note Names</source>
        <translation>Mostrar &amp;los nombres de las notas</translation>
    </message>
</context>
<context>
    <name>ToneWorker</name>
    <message>
        <source>Sound is off: no sound device was found</source>
        <translation>Sonido apagado: no se encontró ningún dispositivo de sonido</translation>
    </message>
    <message>
        <source>Sound is off: the sound device refused the sound format</source>
        <translation>Sonido apagado: el dispositivo de sonido rechazó el formato</translation>
    </message>
    <message>
        <source>Sound is off: the sound device could not be opened</source>
        <translation>Sonido apagado: no se pudo abrir el dispositivo de sonido</translation>
    </message>
    <message>
        <source>Sound is off: the sound device went away</source>
        <translation>Sonido apagado: el dispositivo de sonido desapareció</translation>
    </message>
</context>
</TS>
