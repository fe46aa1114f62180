<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessADO</name>
    <message>
        <source>The integrity check found damage: %1</source>
        <translation>Die Integritätsprüfung hat Schäden gefunden: %1</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>Your Glossaroo Word Database is in use by another program, so the change could not be saved. Please try again in a moment:</source>
        <translation>Ihre Glossaroo-Wortdatenbank wird gerade von einem anderen Programm verwendet, daher konnte die Änderung nicht gespeichert werden. Bitte versuchen Sie es gleich noch einmal:</translation>
    </message>
    <message>
        <source>Your Glossaroo Word Database is read-only (the file or its folder cannot be written), so the change could not be saved:</source>
        <translation>Ihre Glossaroo-Wortdatenbank ist schreibgeschützt (die Datei oder ihr Ordner ist nicht beschreibbar), daher konnte die Änderung nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>The disk that holds your Glossaroo Word Database is full, so the change could not be saved. Please make room on it and try again:</source>
        <translation>Der Datenträger mit Ihrer Glossaroo-Wortdatenbank ist voll, daher konnte die Änderung nicht gespeichert werden. Bitte schaffen Sie Platz und versuchen Sie es erneut:</translation>
    </message>
    <message>
        <source>Your Glossaroo Word Database is either corrupt or missing:</source>
        <translation>Ihre Glossaroo-Wortdatenbank ist beschädigt oder fehlt:</translation>
    </message>
    <message>
        <source>Glossaroo error code =%1</source>
        <translation>Glossaroo-Fehlercode =%1</translation>
    </message>
    <message>
        <source>Error #: %1</source>
        <translation>Fehler-Nr.: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>SQL State: %1</source>
        <translation>SQL-Status: %1</translation>
    </message>
    <message>
        <source>NativeError: %1</source>
        <translation>Systemfehler: %1</translation>
    </message>
    <message>
        <source>Please contact Tarnwick tech support!</source>
        <translation>Bitte wenden Sie sich an den technischen Support von Tarnwick!</translation>
    </message>
    <message>
        <source>Called From: %1</source>
        <translation>Aufgerufen von: %1</translation>
    </message>
</context>
<context>
    <name>AddWordWizard</name>
    <message>
        <source>Noun</source>
        <translation>Nomen</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Verb</translation>
    </message>
    <message>
        <source>Adjective</source>
        <translation>Adjektiv</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Enter or drag the new word into this field:</source>
        <translation>Geben Sie das neue Wort ein oder ziehen Sie es in dieses Feld:</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Wort:</translation>
    </message>
    <message>
        <source>Glossaroo - Add Word Wizard</source>
        <translation>Glossaroo – Assistent für neue Wörter</translation>
    </message>
    <message>
        <source> Select a Word Type: </source>
        <translation> Wortart wählen: </translation>
    </message>
    <message>
        <source> Select a Topic: </source>
        <translation> Thema wählen: </translation>
    </message>
    <message>
        <source> Enter the Word Meaning: </source>
        <translation> Bedeutung eingeben: </translation>
    </message>
    <message>
        <source> Enter an Example: </source>
        <translation> Beispiel eingeben: </translation>
    </message>
    <message>
        <source> Enter Your Example: </source>
        <translation> Eigenes Beispiel eingeben: </translation>
    </message>
    <message>
        <source> Enter any Notes: </source>
        <translation> Notizen eingeben: </translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Add another word...</source>
        <translation>Weiteres Wort hinzufügen …</translation>
    </message>
    <message>
        <source>Add another word</source>
        <translation>Weiteres Wort hinzufügen</translation>
    </message>
    <message>
        <source>Cannot Save!</source>
        <translation>Speichern nicht möglich!</translation>
    </message>
    <message>
        <source>You cannot save a blank word,<byte value="xd"/>
or one that is named &apos;newword&apos; !!!</source>
        <translation>Ein leeres Wort oder ein Wort namens „newword“<byte value="xd"/>
kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>There is no topic to put the word in. Add a topic in the notebook first.</source>
        <translation>Es gibt kein Thema für das Wort. Legen Sie zuerst im Vokabelheft ein Thema an.</translation>
    </message>
</context>
<context>
    <name>AnkiPackage</name>
    <message>
        <source>%1 is not an SQLite collection; the package is damaged.</source>
        <translation>%1 ist keine SQLite-Sammlung; das Paket ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 is not an Anki package: it holds no collection.</source>
        <translation>%1 ist kein Anki-Paket: Es enthält keine Sammlung.</translation>
    </message>
    <message>
        <source>%1, note %2: a field is %3 characters long, more than the %4 a field may hold.</source>
        <translation>%1, Notiz %2: Ein Feld ist %3 Zeichen lang, mehr als die erlaubten %4 Zeichen.</translation>
    </message>
    <message>
        <source>note %1</source>
        <translation>Notiz %1</translation>
    </message>
    <message>
        <source>%1, media</source>
        <translation>%1, Medien</translation>
    </message>
    <message>
        <source>%1, media %2</source>
        <translation>%1, Medium %2</translation>
    </message>
    <message>
        <source>%1, media %2 is too large for a picture.</source>
        <translation>%1, Medium %2 ist zu groß für ein Bild.</translation>
    </message>
</context>
<context>
    <name>CoverPatterns</name>
    <message>
        <source>The picture to cover is missing</source>
        <translation>Das abzudeckende Bild fehlt</translation>
    </message>
    <message>
        <source>There is no cover pattern with the code %1</source>
        <translation>Es gibt kein Abdeckmuster mit dem Code %1</translation>
    </message>
    <message>
        <source>The area to cover is %1 x %2</source>
        <translation>Die abzudeckende Fläche ist %1 x %2</translation>
    </message>
</context>
<context>
    <name>DelimitedText</name>
    <message>
        <source>%1 is not readable UTF-16 text.</source>
        <translation>%1 ist kein lesbarer UTF-16-Text.</translation>
    </message>
    <message>
        <source>%1, line %2: this line is not UTF-8 text, but line %3 is. The file mixes two encodings; please save it as UTF-8 and import it again.</source>
        <translation>%1, Zeile %2: Diese Zeile ist kein UTF-8-Text, Zeile %3 aber schon. Die Datei mischt zwei Kodierungen; bitte speichern Sie sie als UTF-8 und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>%1, line %2: a field is %3 characters long, more than the %4 a field may hold.</source>
        <translation>%1, Zeile %2: Ein Feld ist %3 Zeichen lang, mehr als die erlaubten %4 Zeichen.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1, line %2: a quoted field is not closed.</source>
        <translation>%1, Zeile %2: Ein Feld in Anführungszeichen wird nicht geschlossen.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is %2 MB, larger than a word list this program takes in.</source>
        <translation>%1 ist %2 MB groß, größer als jede Wortliste, die dieses Programm annimmt.</translation>
    </message>
    <message>
        <source>%1, line %2: the file holds binary data, not text.</source>
        <translation>%1, Zeile %2: Die Datei enthält Binärdaten, keinen Text.</translation>
    </message>
</context>
<context>
    <name>DetailTab</name>
    <message>
        <source>Noun</source>
        <translation>Nomen</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Verb</translation>
    </message>
    <message>
        <source>Adjective</source>
        <translation>Adjektiv</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>unlock to edit the word, or lock to cancel </source>
        <translation>Entsperren, um das Wort zu bearbeiten, oder sperren, um abzubrechen</translation>
    </message>
    <message>
        <source>say as</source>
        <translation>sprich als</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Say as</source>
        <translation>Sprechen als</translation>
    </message>
    <message>
        <source>How the word is spoken, when it differs from its spelling</source>
        <translation>Wie das Wort gesprochen wird, wenn es anders als geschrieben klingt</translation>
    </message>
    <message>
        <source>Say As...</source>
        <translation>Sprich als …</translation>
    </message>
    <message>
        <source>Assign an alternate pronounceation...</source>
        <translation>Eine andere Aussprache festlegen …</translation>
    </message>
    <message>
        <source>save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>cancel changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>move this word to a new topic</source>
        <translation>Dieses Wort in ein anderes Thema verschieben</translation>
    </message>
    <message>
        <source>add a picture for this Word</source>
        <translation>Ein Bild zu diesem Wort hinzufügen</translation>
    </message>
    <message>
        <source>delete the picture for this Word</source>
        <translation>Das Bild dieses Worts löschen</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>My Example</source>
        <translation>Mein Beispiel</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>FatalError</name>
    <message>
        <source>A serious error has been encountered:
%1 - %2 at line %3
Please report this message %4 ASAP!</source>
        <translation>Ein schwerer Fehler ist aufgetreten:
%1 – %2 in Zeile %3
Bitte melden Sie diese Meldung umgehend an %4!</translation>
    </message>
</context>
<context>
    <name>FillBlankGame</name>
    <message>
        <source>FillBlank Game...</source>
        <translation>FillBlank-Spiel …</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>Ihr Tipp</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>Auf Zeit</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Sorry, you do not have any words to play the FillBlank game!</source>
        <translation>Leider haben Sie keine Wörter für das FillBlank-Spiel!</translation>
    </message>
    <message>
        <source>Sorry, none of your words appears in its own example, so there is no sentence to fill in!</source>
        <translation>Leider kommt keines Ihrer Wörter in seinem eigenen Beispiel vor, daher gibt es keinen Satz zum Ausfüllen!</translation>
    </message>
    <message>
        <source>Untimed</source>
        <translation>Ohne Zeit</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>You lose!
Continue anyway?</source>
        <translation>Verloren!
Trotzdem weitermachen?</translation>
    </message>
    <message>
        <source>Took you long enough</source>
        <translation>Das hat aber gedauert</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Noch einmal</translation>
    </message>
    <message>
        <source>The example &apos;%1&apos; does not contain the word &apos;%2&apos;!</source>
        <translation>Das Beispiel „%1“ enthält das Wort „%2“ nicht!</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>The sentence: %1</source>
        <translation>Der Satz: %1</translation>
    </message>
</context>
<context>
    <name>FillBlankOptionsFrame</name>
    <message>
        <source>FillBlank Options </source>
        <translation>FillBlank-Einstellungen </translation>
    </message>
    <message>
        <source>Timed Game</source>
        <translation>Auf Zeit spielen</translation>
    </message>
    <message>
        <source>Time in Seconds:</source>
        <translation>Zeit in Sekunden:</translation>
    </message>
    <message>
        <source>Current Score</source>
        <translation>Aktueller Spielstand</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>GameArtwork</name>
    <message>
        <source>Click on a box in each column to match the pairs</source>
        <translation>Paare finden: je Spalte ein Feld anklicken</translation>
    </message>
    <message>
        <source>Type the word that is missing from the sentence</source>
        <translation>Tippen Sie das Wort ein, das im Satz fehlt</translation>
    </message>
</context>
<context>
    <name>GameStartDialog</name>
    <message>
        <source>Use Words From:</source>
        <translation>Wörter aus:</translation>
    </message>
    <message>
        <source>Hotlist</source>
        <translation>Merkliste</translation>
    </message>
    <message>
        <source>Current Topic</source>
        <translation>Aktuelles Thema</translation>
    </message>
    <message>
        <source>Let Pip choose from all Topics</source>
        <translation>Pip aus allen Themen wählen lassen</translation>
    </message>
    <message>
        <source>Words due for review</source>
        <translation>Zur Wiederholung fällige Wörter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>More Game Options...</source>
        <translation>Weitere Spieleinstellungen …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Glossaroo %1 Game Options...</source>
        <translation>Glossaroo %1 – Spieleinstellungen …</translation>
    </message>
</context>
<context>
    <name>GameWordList</name>
    <message>
        <source>Unable to read a game word</source>
        <translation>Ein Wort für das Spiel kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>No words are due for review right now. This game uses the words of the current topic instead.</source>
        <translation>Zurzeit sind keine Wörter zur Wiederholung fällig. Dieses Spiel verwendet stattdessen die Wörter des aktuellen Themas.</translation>
    </message>
    <message>
        <source>Unable to read the game words</source>
        <translation>Die Wörter für das Spiel können nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Glossaroo Help</source>
        <translation>Glossaroo-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help pages were not found in &lt;tt&gt;%1&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;Die Hilfeseiten wurden in &lt;tt&gt;%1&lt;/tt&gt; nicht gefunden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>IflFormat</name>
    <message>
        <source>%1, %2: &quot;%3&quot; is not a text.</source>
        <translation>%1, %2: „%3“ ist kein Text.</translation>
    </message>
    <message>
        <source>%1, %2: &quot;%3&quot; is %4 characters long, more than the %5 a field may hold.</source>
        <translation>%1, %2: „%3“ ist %4 Zeichen lang, mehr als die erlaubten %5 Zeichen.</translation>
    </message>
    <message>
        <source>%1 is not a Glossaroo Word Set: it has no manifest.json.</source>
        <translation>%1 ist keine Glossaroo-Wortsammlung: Sie enthält keine manifest.json.</translation>
    </message>
    <message>
        <source>%1 is not a Glossaroo Word Set: its manifest.json is not one.</source>
        <translation>%1 ist keine Glossaroo-Wortsammlung: Ihre manifest.json ist ungültig.</translation>
    </message>
    <message>
        <source>%1: the manifest gives no format version this program understands.</source>
        <translation>%1: Das Manifest nennt keine Formatversion, die dieses Programm versteht.</translation>
    </message>
    <message>
        <source>%1 was written in word set format %2 by a newer Glossaroo Rado; this program reads format %3 and older. Please update Glossaroo Rado to import it.</source>
        <translation>%1 wurde von einem neueren Glossaroo Rado im Format %2 geschrieben; dieses Programm liest Format %3 und ältere. Bitte aktualisieren Sie Glossaroo Rado, um die Datei zu importieren.</translation>
    </message>
    <message>
        <source>%1 is damaged: it has no words.json.</source>
        <translation>%1 ist beschädigt: Die Datei enthält keine words.json.</translation>
    </message>
    <message>
        <source>%1, words.json is damaged near character %2 (%3).</source>
        <translation>%1, words.json ist beschädigt nahe Zeichen %2 (%3).</translation>
    </message>
    <message>
        <source>topic %1</source>
        <translation>Thema %1</translation>
    </message>
    <message>
        <source>topic &quot;%1&quot;, word %2</source>
        <translation>Thema „%1“, Wort %2</translation>
    </message>
    <message>
        <source>%1, %2: the picture %3 is not in the pictures folder.</source>
        <translation>%1, %2: Das Bild %3 liegt nicht im Bilderordner.</translation>
    </message>
    <message>
        <source>%1, %2: the picture %3 is missing.</source>
        <translation>%1, %2: Das Bild %3 fehlt.</translation>
    </message>
    <message>
        <source>%1, %2: the picture %3 is too large.</source>
        <translation>%1, %2: Das Bild %3 ist zu groß.</translation>
    </message>
</context>
<context>
    <name>ImportBackup</name>
    <message>
        <source>The notebook could not be backed up before the import: %1</source>
        <translation>Das Vokabelheft konnte vor dem Import nicht gesichert werden: %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Glossaroo Rado cannot read its settings file:
%1

It is not UTF-8 text (perhaps an editor saved it as UTF-16). The file is kept as it is; until it is saved as UTF-8 or removed, the program uses its default settings and does not save your changes to them.</source>
        <translation>Glossaroo Rado kann seine Einstellungsdatei nicht lesen:
%1

Sie ist kein UTF-8-Text (vielleicht hat ein Editor sie als UTF-16 gespeichert). Die Datei bleibt unverändert; bis sie als UTF-8 gespeichert oder entfernt wird, verwendet das Programm seine Standardeinstellungen und speichert Ihre Änderungen daran nicht.</translation>
    </message>
</context>
<context>
    <name>IpaLabel</name>
    <message>
        <source>how it sounds, in IPA</source>
        <translation>Aussprache in IPA-Lautschrift</translation>
    </message>
    <message>
        <source>Pronunciation in IPA</source>
        <translation>Aussprache in IPA</translation>
    </message>
</context>
<context>
    <name>KvtmlFormat</name>
    <message>
        <source>it is not a kvtml document</source>
        <translation>es ist kein kvtml-Dokument</translation>
    </message>
    <message>
        <source>%1 is a kvtml document of version %2; this program reads version 2.</source>
        <translation>%1 ist ein kvtml-Dokument der Version %2; dieses Programm liest Version 2.</translation>
    </message>
    <message>
        <source>%1, line %2: %3.</source>
        <translation>%1, Zeile %2: %3.</translation>
    </message>
    <message>
        <source>a text is %1 characters long, more than the %2 a field may hold</source>
        <translation>ein Text ist %1 Zeichen lang, mehr als die erlaubten %2 Zeichen</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>%1: the picture %2 was not found beside the file; the word is kept without it.</source>
        <translation>%1: Das Bild %2 wurde neben der Datei nicht gefunden; das Wort wird ohne Bild übernommen.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than a word list this program takes in.</source>
        <translation>%1 ist größer als jede Wortliste, die dieses Programm annimmt.</translation>
    </message>
</context>
<context>
    <name>LetterGrid</name>
    <message>
        <source>Letter grid</source>
        <translation>Buchstabengitter</translation>
    </message>
    <message>
        <source>Arrow keys move from letter to letter; Space or Enter marks the first and then the last letter of a word; Escape takes the line back.</source>
        <translation>Die Pfeiltasten gehen von Buchstabe zu Buchstabe; Leertaste oder Eingabe markiert den ersten und dann den letzten Buchstaben eines Wortes; Escape nimmt die Linie zurück.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>row %1, column %2, found</source>
        <translation>Zeile %1, Spalte %2, gefunden</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>MemoryGame</name>
    <message>
        <source>Sorry, you do not have enough words to play the memory game!</source>
        <translation>Leider haben Sie nicht genug Wörter für das Memory-Spiel!</translation>
    </message>
    <message>
        <source>Word %1 of %2</source>
        <translation>Wort %1 von %2</translation>
    </message>
    <message>
        <source>Answer %1 of %2</source>
        <translation>Antwort %1 von %2</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Bild von %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verdeckt</translation>
    </message>
    <message>
        <source>The picture %1 could not be loaded</source>
        <translation>Das Bild %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Word %1 of %2, pair found</source>
        <translation>Wort %1 von %2, Paar gefunden</translation>
    </message>
    <message>
        <source>Answer %1 of %2, pair found</source>
        <translation>Antwort %1 von %2, Paar gefunden</translation>
    </message>
</context>
<context>
    <name>MemoryOptionsFrame</name>
    <message>
        <source>Hidden Tile Face</source>
        <translation>Verdeckte Karte</translation>
    </message>
    <message>
        <source>Revealed Tile Face</source>
        <translation>Aufgedeckte Karte</translation>
    </message>
    <message>
        <source>Bad Match Tile Face</source>
        <translation>Falsches Paar</translation>
    </message>
    <message>
        <source>Correct Match Tile Face</source>
        <translation>Richtiges Paar</translation>
    </message>
    <message>
        <source>Tile Highlight</source>
        <translation>Kartenrahmen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source> Memory Options </source>
        <translation> Memory-Einstellungen </translation>
    </message>
    <message>
        <source>What To Match:</source>
        <translation>Was zusammenpasst:</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Bold Text</source>
        <translation>Fettschrift</translation>
    </message>
    <message>
        <source>Sample Word</source>
        <translation>Beispiel­wort</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Words and Sounds</source>
        <translation>Wörter und Klänge</translation>
    </message>
    <message>
        <source>Words and Meanings</source>
        <translation>Wörter und Bedeutungen</translation>
    </message>
    <message>
        <source>Words and Examples</source>
        <translation>Wörter und Beispiele</translation>
    </message>
    <message>
        <source>Words and Pictures</source>
        <translation>Wörter und Bilder</translation>
    </message>
    <message>
        <source>Too little contrast: on this face the game draws the text in black.</source>
        <translation>Zu wenig Kontrast: Auf dieser Fläche zeigt das Spiel den Text schwarz.</translation>
    </message>
    <message>
        <source>Too little contrast: on this face the game draws the text in white.</source>
        <translation>Zu wenig Kontrast: Auf dieser Fläche zeigt das Spiel den Text weiß.</translation>
    </message>
</context>
<context>
    <name>MemoryStopLight</name>
    <message>
        <source>Ready</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Los!</translation>
    </message>
</context>
<context>
    <name>NotebookBackup</name>
    <message>
        <source>The notebook %1 is not there, so it cannot be backed up.</source>
        <translation>Das Vokabelheft %1 ist nicht vorhanden und kann daher nicht gesichert werden.</translation>
    </message>
    <message>
        <source>The notebook could not be read for the backup: %1.</source>
        <translation>Das Vokabelheft konnte für die Sicherung nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be made.</source>
        <translation>Der Sicherungsordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be written.</source>
        <translation>In den Sicherungsordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>The notebook could not be backed up in %1: %2.</source>
        <translation>Das Vokabelheft konnte nicht in %1 gesichert werden: %2.</translation>
    </message>
    <message>
        <source>The backup in %1 could not be read back.</source>
        <translation>Die Sicherung in %1 konnte nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <source>The picture %1 could not be backed up in %2 (is the disk full?).</source>
        <translation>Das Bild %1 konnte nicht in %2 gesichert werden (ist der Datenträger voll?).</translation>
    </message>
    <message>
        <source>The backup could not be put in place in %1: %2.</source>
        <translation>Die Sicherung konnte in %1 nicht abgelegt werden: %2.</translation>
    </message>
    <message>
        <source>The backup in %1 cannot be read, so nothing was changed.</source>
        <translation>Die Sicherung in %1 kann nicht gelesen werden, daher wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The notebook as it is now could not be backed up first, so nothing was changed. %1</source>
        <translation>Das Vokabelheft konnte in seinem jetzigen Zustand nicht vorher gesichert werden, daher wurde nichts geändert. %1</translation>
    </message>
    <message>
        <source>The backup could not be copied next to %1 (is the disk full?), so nothing was changed.</source>
        <translation>Die Sicherung konnte nicht neben %1 kopiert werden (ist der Datenträger voll?), daher wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The backup could not replace %1: %2</source>
        <translation>Die Sicherung konnte %1 nicht ersetzen: %2</translation>
    </message>
    <message>
        <source>The restored notebook could not be opened.</source>
        <translation>Das wiederhergestellte Vokabelheft konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>These pictures could not be restored: %1</source>
        <translation>Diese Bilder konnten nicht wiederhergestellt werden: %1</translation>
    </message>
</context>
<context>
    <name>NotebookCareBox</name>
    <message>
        <source>Backups and Check</source>
        <translation>Sicherungen und Prüfung</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Wiederherstellen …</translation>
    </message>
    <message>
        <source>Check notebook</source>
        <translation>Vokabelheft prüfen</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Letzte Sicherung: %1</translation>
    </message>
    <message>
        <source>Last backup: none yet</source>
        <translation>Letzte Sicherung: noch keine</translation>
    </message>
    <message>
        <source>Your notebook was backed up in %1.</source>
        <translation>Ihr Vokabelheft wurde in %1 gesichert.</translation>
    </message>
    <message>
        <source>Your notebook could not be backed up. It is unchanged.</source>
        <translation>Ihr Vokabelheft konnte nicht gesichert werden. Es ist unverändert.</translation>
    </message>
    <message>
        <source>There is no backup of your notebook yet.</source>
        <translation>Es gibt noch keine Sicherung Ihres Vokabelhefts.</translation>
    </message>
    <message>
        <source>Replace your notebook with the backup of %1 (%2 words)?

Your notebook as it is now is backed up first.</source>
        <translation>Ihr Vokabelheft durch die Sicherung vom %1 (%2 Wörter) ersetzen?

Ihr Vokabelheft wird vorher in seinem jetzigen Zustand gesichert.</translation>
    </message>
    <message>
        <source>Your notebook was restored: it holds %1 words.</source>
        <translation>Ihr Vokabelheft wurde wiederhergestellt: Es enthält %1 Wörter.</translation>
    </message>
</context>
<context>
    <name>NotebookCheck</name>
    <message>
        <source>Your notebook passed the full check: it is sound.</source>
        <translation>Ihr Vokabelheft hat die vollständige Prüfung bestanden: Es ist in Ordnung.</translation>
    </message>
    <message>
        <source>The full check found damage in your notebook:
%1

No picture was removed. Restore a backup from the Options (General tab).</source>
        <translation>Die vollständige Prüfung hat Schäden in Ihrem Vokabelheft gefunden:
%1

Es wurde kein Bild entfernt. Stellen Sie eine Sicherung in den Einstellungen wieder her (Reiter „Allgemein“).</translation>
    </message>
    <message>
        <source>Every picture file belongs to a word.</source>
        <translation>Jede Bilddatei gehört zu einem Wort.</translation>
    </message>
    <message>
        <source>%1 picture file(s) that no word named were removed: %2</source>
        <translation>%1 Bilddatei(en), die zu keinem Wort gehörten, wurden entfernt: %2</translation>
    </message>
    <message>
        <source>%1 picture file(s) that no word names could not be removed: %2</source>
        <translation>%1 Bilddatei(en), die zu keinem Wort gehören, konnten nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>NotebookHome</name>
    <message>
        <source>Glossaroo Rado cannot write to the folder %1, where it keeps your words. Please make it writable (or free some space on its disk) and start the program again. Nothing was changed.</source>
        <translation>Glossaroo Rado kann nicht in den Ordner %1 schreiben, in dem es Ihre Wörter aufbewahrt. Bitte machen Sie ihn beschreibbar (oder schaffen Sie Platz auf dem Datenträger) und starten Sie das Programm erneut. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Your words in %1 could not be copied to %2 (is the disk full?). They stay where they are; nothing was changed.</source>
        <translation>Ihre Wörter in %1 konnten nicht nach %2 kopiert werden (ist der Datenträger voll?). Sie bleiben, wo sie sind; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The pictures in %1 could not all be copied to %2 (is the disk full?). Your words stay where they are; nothing was changed.</source>
        <translation>Nicht alle Bilder in %1 konnten nach %2 kopiert werden (ist der Datenträger voll?). Ihre Wörter bleiben, wo sie sind; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Your words and pictures were moved to %1. %2</source>
        <translation>Ihre Wörter und Bilder wurden nach %1 verschoben. %2</translation>
    </message>
    <message>
        <source>The old copy is kept in %1.</source>
        <translation>Die alte Kopie bleibt in %1 erhalten.</translation>
    </message>
    <message>
        <source>The old copy is still in %1.</source>
        <translation>Die alte Kopie liegt noch in %1.</translation>
    </message>
    <message>
        <source>Your settings were moved to %1.</source>
        <translation>Ihre Einstellungen wurden nach %1 verschoben.</translation>
    </message>
    <message>
        <source>Your settings in %1 could not be moved to %2; the program starts with its default settings.</source>
        <translation>Ihre Einstellungen in %1 konnten nicht nach %2 verschoben werden; das Programm startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The shipped notebook %1 is missing, so Glossaroo Rado cannot make your notebook. Please install the program again.</source>
        <translation>Das mitgelieferte Vokabelheft %1 fehlt, daher kann Glossaroo Rado Ihr Vokabelheft nicht anlegen. Bitte installieren Sie das Programm erneut.</translation>
    </message>
</context>
<context>
    <name>NotebookLocation</name>
    <message>
        <source>Your words are kept in:</source>
        <translation>Ihre Wörter liegen in:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>NotebookStatements</name>
    <message>
        <source>The notebook is not open.</source>
        <translation>Das Vokabelheft ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>NotebookToolbars</name>
    <message>
        <source>add or remove a word from the Hottlist</source>
        <translation>Ein Wort zur Merkliste hinzufügen oder daraus entfernen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Hotlist</source>
        <translation>Merkliste</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>open the Add Word Wizard</source>
        <translation>Den Assistenten für neue Wörter öffnen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>open the Glossaroo options window</source>
        <translation>Die Einstellungen von Glossaroo öffnen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>open Glossaroo Help</source>
        <translation>Die Hilfe zu Glossaroo öffnen</translation>
    </message>
    <message>
        <source>Topics and words</source>
        <translation>Themen und Wörter</translation>
    </message>
    <message>
        <source>create a new Topic</source>
        <translation>Ein neues Thema anlegen</translation>
    </message>
    <message>
        <source>delete the current Topic and all it&apos;s Words</source>
        <translation>Das aktuelle Thema mit allen seinen Wörtern löschen</translation>
    </message>
    <message>
        <source>create a new Word</source>
        <translation>Ein neues Wort anlegen</translation>
    </message>
    <message>
        <source>delete the current Word</source>
        <translation>Das aktuelle Wort löschen</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Play the defualt game or choose another...</source>
        <translation>Das Standardspiel spielen oder ein anderes wählen …</translation>
    </message>
    <message>
        <source>The hotlist is full: it holds %1 words, the most the options allow</source>
        <translation>Die Merkliste ist voll: Sie enthält %1 Wörter, so viele wie die Einstellungen erlauben</translation>
    </message>
</context>
<context>
    <name>OptionsGamesTab</name>
    <message>
        <source>Use Words From:</source>
        <translation>Wörter aus:</translation>
    </message>
    <message>
        <source>Hotlist</source>
        <translation>Merkliste</translation>
    </message>
    <message>
        <source>Current Topic</source>
        <translation>Aktuelles Thema</translation>
    </message>
    <message>
        <source>Random from all Topics</source>
        <translation>Zufällig aus allen Themen</translation>
    </message>
    <message>
        <source>Words due for review</source>
        <translation>Zur Wiederholung fällige Wörter</translation>
    </message>
    <message>
        <source>Show Game Statup Dialog</source>
        <translation>Startdialog für Spiele zeigen</translation>
    </message>
    <message>
        <source>how sure you want to be that you still know a word when it comes back for review</source>
        <translation>wie sicher Sie sein möchten, ein Wort noch zu kennen, wenn es zur Wiederholung kommt</translation>
    </message>
    <message>
        <source>Desired retention:</source>
        <translation>Gewünschte Behaltensquote:</translation>
    </message>
</context>
<context>
    <name>OptionsGeneralTab</name>
    <message>
        <source>Open Pip Help at Startup</source>
        <translation>Pip-Hilfe beim Start öffnen</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Allow add or remove from hotlist</source>
        <translation>Hinzufügen zur und Entfernen von der Merkliste erlauben</translation>
    </message>
    <message>
        <source>Allow delete words and topics</source>
        <translation>Löschen von Wörtern und Themen erlauben</translation>
    </message>
    <message>
        <source>Hotlist</source>
        <translation>Merkliste</translation>
    </message>
    <message>
        <source>Limit Hotlist Entries</source>
        <translation>Einträge der Merkliste begrenzen</translation>
    </message>
    <message>
        <source>Maximum words allowed</source>
        <translation>Höchstzahl an Wörtern</translation>
    </message>
    <message>
        <source>Import - Export</source>
        <translation>Import – Export</translation>
    </message>
    <message>
        <source>Import a Glossaroo Word Set...</source>
        <translation>Glossaroo-Wortsammlung importieren …</translation>
    </message>
    <message>
        <source>Export a Glossaroo Word Set...</source>
        <translation>Glossaroo-Wortsammlung exportieren …</translation>
    </message>
    <message>
        <source>Value too small...</source>
        <translation>Wert zu klein …</translation>
    </message>
    <message>
        <source>You already have %1 words in the hotlist<byte value="xd"/>
you cannot set this value for less than that</source>
        <translation>Sie haben bereits %1 Wörter auf der Merkliste,<byte value="xd"/>
kleiner kann dieser Wert nicht sein</translation>
    </message>
</context>
<context>
    <name>PicBlankOptionsFrame</name>
    <message>
        <source>PicBlank Options </source>
        <translation>PicBlank-Einstellungen </translation>
    </message>
    <message>
        <source>Choose Picture...</source>
        <translation>Bild wählen …</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Quadrate</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Kreise</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testmuster</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Images (*.bmp *.jpg *.jpeg *.gif *.png)</source>
        <translation>Bilder (*.bmp *.jpg *.jpeg *.gif *.png)</translation>
    </message>
    <message>
        <source>There was as a problem loading that picture, probably an unsupported format. Pick another?</source>
        <translation>Das Bild konnte nicht geladen werden, vermutlich ein nicht unterstütztes Format. Ein anderes wählen?</translation>
    </message>
</context>
<context>
    <name>PictureFolder</name>
    <message>
        <source>The picture name %1 is not allowed.</source>
        <translation>Der Bildname %1 ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>The picture %1 is a link to another file; it was left as it is.</source>
        <translation>Das Bild %1 ist eine Verknüpfung auf eine andere Datei; es wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>Das Bild %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>The picture %1 could not be deleted: %2</source>
        <translation>Das Bild %1 konnte nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>PipOptions</name>
    <message>
        <source>Glossaroo Options</source>
        <translation>Glossaroo-Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 spielen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>for Linux desktops</source>
        <translation>für Linux-Desktops</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
</context>
<context>
    <name>PipWindow</name>
    <message>
        <source>Glossaroo Rado Vocabulary Notebook</source>
        <translation>Glossaroo Rado Vokabelheft</translation>
    </message>
    <message>
        <source>right click any Word or field to speak...</source>
        <translation>Klicken Sie mit der rechten Maustaste auf ein Wort oder Feld, um es vorlesen zu lassen …</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Detail: %1</source>
        <extracomment>The Detail tab&apos;s caption; %1 is the word shown in it (or nothing)</extracomment>
        <translation>Details: %1</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Sprechen</translation>
    </message>
    <message>
        <source>Notebook pages</source>
        <translation>Notizbuchseiten</translation>
    </message>
</context>
<context>
    <name>ProgressCharts</name>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>in Arbeit</translation>
    </message>
    <message>
        <source>known</source>
        <translation>gelernt</translation>
    </message>
    <message>
        <source>The notebook has no words yet.</source>
        <translation>Das Vokabelheft enthält noch keine Wörter.</translation>
    </message>
    <message>
        <source>%1 / %2 / %3</source>
        <translation>%1 / %2 / %3</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>Words by topic: new / learning / known</source>
        <translation>Wörter nach Thema: neu / in Arbeit / gelernt</translation>
    </message>
    <message>
        <source>Words due over the next 30 days</source>
        <translation>In den nächsten 30 Tagen fällige Wörter</translation>
    </message>
    <message>
        <source>Days practised (streak: 1 day)</source>
        <translation>Übungstage (Serie: 1 Tag)</translation>
    </message>
    <message>
        <source>Days practised (streak: %1 days)</source>
        <translation>Übungstage (Serie: %1 Tage)</translation>
    </message>
</context>
<context>
    <name>ProgressData</name>
    <message>
        <source>The hotlist is full. Take a word off it first.</source>
        <translation>Die Merkliste ist voll. Nehmen Sie zuerst ein Wort herunter.</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Trouble words (forgotten most often)</source>
        <translation>Problemwörter (am häufigsten vergessen)</translation>
    </message>
    <message>
        <source>1 word due now</source>
        <translation>1 Wort jetzt fällig</translation>
    </message>
    <message>
        <source>%1 words due now</source>
        <translation>%1 Wörter jetzt fällig</translation>
    </message>
    <message>
        <source>, %1 due today</source>
        <translation>, %1 heute fällig</translation>
    </message>
    <message>
        <source>No word has been forgotten yet.</source>
        <translation>Bisher wurde kein Wort vergessen.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>forgotten once</source>
        <translation>einmal vergessen</translation>
    </message>
    <message>
        <source>forgotten %1 times</source>
        <translation>%1-mal vergessen</translation>
    </message>
    <message>
        <source>On the hotlist</source>
        <translation>Auf der Merkliste</translation>
    </message>
    <message>
        <source>Put on the hotlist</source>
        <translation>Auf die Merkliste</translation>
    </message>
</context>
<context>
    <name>PuzzleGenerator</name>
    <message>
        <source>Word %1 - Won&apos;t fit in grid TRY%2,%3,%4</source>
        <translation>Wort %1 – passt nicht ins Gitter, Versuch %2,%3,%4</translation>
    </message>
    <message>
        <source>Word %1 - Bad word crossing</source>
        <translation>Wort %1 – Kreuzung passt nicht</translation>
    </message>
    <message>
        <source>Placing word %1</source>
        <translation>Wort %1 wird platziert</translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>%1 ausgelassen: %2</translation>
    </message>
</context>
<context>
    <name>RecordLinks</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>show your progress: words due, topics, days practised</source>
        <translation>Ihren Fortschritt zeigen: fällige Wörter, Themen, Übungstage</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore a Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Choose the backup to restore. Your notebook as it is now is backed up first, so nothing is lost.</source>
        <translation>Wählen Sie die Sicherung, die wiederhergestellt werden soll. Ihr Vokabelheft wird vorher in seinem jetzigen Zustand gesichert, es geht also nichts verloren.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (nicht lesbar)</translation>
    </message>
    <message>
        <source>%1 - %2 words</source>
        <translation>%1 – %2 Wörter</translation>
    </message>
</context>
<context>
    <name>ReviewRecord</name>
    <message>
        <source>Your game results cannot be saved: the notebook cannot be written to (it may be read-only or the disk may be full). You can go on playing; your words and the results saved so far are unchanged.</source>
        <translation>Ihre Spielergebnisse können nicht gespeichert werden: Das Vokabelheft ist nicht beschreibbar (vielleicht schreibgeschützt oder der Datenträger ist voll). Sie können weiterspielen; Ihre Wörter und die bisher gespeicherten Ergebnisse bleiben unverändert.</translation>
    </message>
    <message>
        <source>Not practised in a game yet</source>
        <translation>Noch in keinem Spiel geübt</translation>
    </message>
    <message>
        <source>Last practice: %1   Right: %2   Wrong: %3</source>
        <translation>Zuletzt geübt: %1   Richtig: %2   Falsch: %3</translation>
    </message>
    <message>
        <source>   Next review: %1</source>
        <translation>   Nächste Wiederholung: %1</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
</context>
<context>
    <name>SafeZip</name>
    <message>
        <source>%1 is not a file this program can read, or it is damaged or cut short (%2).</source>
        <translation>%1 ist keine Datei, die dieses Programm lesen kann, oder sie ist beschädigt oder unvollständig (%2).</translation>
    </message>
    <message>
        <source>%1 holds %2 entries, more than the %3 a word set may hold.</source>
        <translation>%1 enthält %2 Einträge, mehr als die %3, die eine Wortsammlung enthalten darf.</translation>
    </message>
    <message>
        <source>%1, entry %2 (%3): a file name leading outside the word set is refused.</source>
        <translation>%1, Eintrag %2 (%3): Ein Dateiname, der aus der Wortsammlung hinausführt, wird abgelehnt.</translation>
    </message>
    <message>
        <source>%1, entry %2 (%3) would expand to %4 bytes, more than a word set may hold.</source>
        <translation>%1, Eintrag %2 (%3) würde entpackt %4 Byte groß, mehr als eine Wortsammlung enthalten darf.</translation>
    </message>
    <message>
        <source>%1 would expand to %2 bytes, more than a word set may hold.</source>
        <translation>%1 würde entpackt %2 Byte groß, mehr als eine Wortsammlung enthalten darf.</translation>
    </message>
    <message>
        <source>%1 does not hold %2.</source>
        <translation>%1 enthält %2 nicht.</translation>
    </message>
    <message>
        <source>%1, entry %2: %3</source>
        <translation>%1, Eintrag %2: %3</translation>
    </message>
    <message>
        <source>%1, entry %2 is damaged or cut short (%3).</source>
        <translation>%1, Eintrag %2 ist beschädigt oder unvollständig (%3).</translation>
    </message>
    <message>
        <source>%1, entry %2 expands to more than a word set may hold; it was not read.</source>
        <translation>%1, Eintrag %2 wird entpackt größer, als eine Wortsammlung enthalten darf; er wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2).</source>
        <translation>%1 ist beschädigt (%2).</translation>
    </message>
    <message>
        <source>%1 expands to more than a word set may hold; it was not read.</source>
        <translation>%1 wird entpackt größer, als eine Wortsammlung enthalten darf; es wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 is damaged or cut short.</source>
        <translation>%1 ist beschädigt oder unvollständig.</translation>
    </message>
</context>
<context>
    <name>SpeechOptions</name>
    <message>
        <source>Speech</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>hear a sample with these choices</source>
        <translation>Eine Hörprobe mit diesen Einstellungen abspielen</translation>
    </message>
    <message>
        <source>Accent:</source>
        <translation>Akzent:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Stimme:</translation>
    </message>
    <message>
        <source>Speaking rate:</source>
        <translation>Sprechtempo:</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>(the first one found)</source>
        <translation>(die erste gefundene)</translation>
    </message>
    <message>
        <source>Speech is switched off for this run.</source>
        <translation>Die Sprachausgabe ist für diesen Programmlauf ausgeschaltet.</translation>
    </message>
</context>
<context>
    <name>SpeechService</name>
    <message>
        <source>%1: did not answer within %2 seconds</source>
        <translation>%1: keine Antwort innerhalb von %2 Sekunden</translation>
    </message>
    <message>
        <source>No English voice can speak on this computer, so words cannot be heard.</source>
        <translation>Auf diesem Computer gibt es keine englische Stimme, daher können Wörter nicht vorgelesen werden.</translation>
    </message>
    <message>
        <source>To hear words, install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin (or qt6-speech-flite-plugin), make sure the sound works, and start Glossaroo Rado again.</source>
        <translation>Um Wörter zu hören, installieren Sie die Pakete speech-dispatcher, speech-dispatcher-espeak-ng und qt6-speech-speechd-plugin (oder qt6-speech-flite-plugin), prüfen Sie den Ton und starten Sie Glossaroo Rado neu.</translation>
    </message>
    <message>
        <source>Looking for a voice...</source>
        <translation>Stimme wird gesucht …</translation>
    </message>
    <message>
        <source>No voice can speak (%1)</source>
        <translation>Keine Stimme verfügbar (%1)</translation>
    </message>
    <message>
        <source>American English</source>
        <translation>Amerikanisches Englisch</translation>
    </message>
    <message>
        <source>British English</source>
        <translation>Britisches Englisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Speaking with %1, voice &quot;%2&quot; (%3)</source>
        <translation>Sprachausgabe mit %1, Stimme „%2“ (%3)</translation>
    </message>
</context>
<context>
    <name>SpeechSettings</name>
    <message>
        <source>American English</source>
        <translation>Amerikanisches Englisch</translation>
    </message>
    <message>
        <source>Any English voice</source>
        <translation>Beliebige englische Stimme</translation>
    </message>
    <message>
        <source>British English</source>
        <translation>Britisches Englisch</translation>
    </message>
</context>
<context>
    <name>SpeechThread</name>
    <message>
        <source>not installed</source>
        <translation>nicht installiert</translation>
    </message>
</context>
<context>
    <name>SpeechWorker</name>
    <message>
        <source>not installed</source>
        <translation>nicht installiert</translation>
    </message>
    <message>
        <source>it does not work</source>
        <translation>funktioniert nicht</translation>
    </message>
    <message>
        <source>it has no English voice</source>
        <translation>keine englische Stimme vorhanden</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>for Linux desktops</source>
        <translation>für Linux-Desktops</translation>
    </message>
    <message>
        <source>Click to continue...</source>
        <translation>Zum Fortfahren klicken …</translation>
    </message>
    <message>
        <source>Warning: your notebook lives in the Db folder
beside the program. Keep a copy of it somewhere safe.</source>
        <translation>Achtung: Ihr Vokabelheft liegt im Ordner Db
neben dem Programm. Bewahren Sie eine Kopie an einem sicheren Ort auf.</translation>
    </message>
    <message>
        <source>Add Word Wizard</source>
        <translation>Assistent für neue Wörter</translation>
    </message>
    <message>
        <source>Vocabulary Notebook</source>
        <translation>Vokabelheft</translation>
    </message>
    <message>
        <source>Glossaroo Help</source>
        <translation>Glossaroo-Hilfe</translation>
    </message>
    <message>
        <source>About Glossaroo for Teachers</source>
        <translation>Über Glossaroo für Lehrkräfte</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>A backup of your notebook made on %1 holds %2 words. Restore it now? The damaged notebook is kept beside it, renamed.</source>
        <translation>Eine Sicherung Ihres Vokabelhefts vom %1 enthält %2 Wörter. Jetzt wiederherstellen? Das beschädigte Vokabelheft wird umbenannt daneben aufbewahrt.</translation>
    </message>
    <message>
        <source>Your notebook %1 can only be read: the file or its folder is read-only. You can look at your words and play the games, but changes cannot be saved.</source>
        <translation>Ihr Vokabelheft %1 kann nur gelesen werden: Die Datei oder ihr Ordner ist schreibgeschützt. Sie können Ihre Wörter ansehen und spielen, aber Änderungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Today&apos;s backup of your notebook could not be made. Your notebook itself is unchanged.</source>
        <translation>Die heutige Sicherung Ihres Vokabelhefts konnte nicht angelegt werden. Das Vokabelheft selbst ist unverändert.</translation>
    </message>
</context>
<context>
    <name>SummaryLists</name>
    <message>
        <source>Enter a new topic name:</source>
        <translation>Name des neuen Themas:</translation>
    </message>
    <message>
        <source>The topic &quot;%1&quot; is already in your notebook; it is shown now.</source>
        <translation>Das Thema „%1“ ist bereits in Ihrem Vokabelheft; es wird jetzt angezeigt.</translation>
    </message>
    <message>
        <source>The Topic: 

         %1

contains %2 words.            

Are you sure you want to delete this topic?
     (this operation cannot be undone!)         </source>
        <translation>Das Thema:

         %1

enthält %2 Wörter.

Möchten Sie dieses Thema wirklich löschen?
     (Dies kann nicht rückgängig gemacht werden!)</translation>
    </message>
    <message>
        <source>Delete Topic?</source>
        <translation>Thema löschen?</translation>
    </message>
    <message>
        <source>Delete the word: 

   %1

from the topic %2?
(this operation cannot be undone!)         </source>
        <translation>Das Wort:

   %1

aus dem Thema %2 löschen?
(Dies kann nicht rückgängig gemacht werden!)</translation>
    </message>
    <message>
        <source>Delete Word?</source>
        <translation>Wort löschen?</translation>
    </message>
</context>
<context>
    <name>SummaryTab</name>
    <message>
        <source>choose a new Topic</source>
        <translation>Ein anderes Thema wählen</translation>
    </message>
    <message>
        <source>right click to speak...</source>
        <translation>Rechtsklick zum Vorlesen …</translation>
    </message>
    <message>
        <source>important Words</source>
        <translation>Wichtige Wörter</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>The words of the chosen topic</source>
        <translation>Die Wörter des gewählten Themas</translation>
    </message>
    <message>
        <source>Hotlist</source>
        <translation>Merkliste</translation>
    </message>
    <message>
        <source>Important words from all topics</source>
        <translation>Wichtige Wörter aus allen Themen</translation>
    </message>
    <message>
        <source>Play the due words</source>
        <translation>Fällige Wörter spielen</translation>
    </message>
    <message>
        <source>play the default game on the words due for review</source>
        <translation>Das Standardspiel mit den zur Wiederholung fälligen Wörtern spielen</translation>
    </message>
    <message>
        <source>1 word due</source>
        <translation>1 Wort fällig</translation>
    </message>
    <message>
        <source>%1 words due</source>
        <translation>%1 Wörter fällig</translation>
    </message>
</context>
<context>
    <name>TextLimit</name>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>VoziZavevGame</name>
    <message>
        <source>Save the puzzle as a PDF file</source>
        <translation>Rätsel als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Make a new puzzle</source>
        <translation>Ein neues Rätsel erstellen</translation>
    </message>
    <message>
        <source>Allow a direction in the Glossaroo options window first</source>
        <translation>Erlauben Sie zuerst eine Richtung in den Glossaroo-Einstellungen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print this puzzle</source>
        <translation>Dieses Rätsel drucken</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Das Spiel schließen</translation>
    </message>
    <message>
        <source>Play against the clock</source>
        <translation>Gegen die Uhr spielen</translation>
    </message>
    <message>
        <source>Tick, then press New to play against the clock</source>
        <translation>Ankreuzen und dann „Neu“ drücken, um gegen die Uhr zu spielen</translation>
    </message>
    <message>
        <source>not hidden: %1</source>
        <translation>nicht versteckt: %1</translation>
    </message>
    <message>
        <source>it has no letters from A to Z</source>
        <translation>es enthält keine Buchstaben von A bis Z</translation>
    </message>
    <message>
        <source>too long for this grid</source>
        <translation>zu lang für dieses Gitter</translation>
    </message>
    <message>
        <source>no room left in the grid</source>
        <translation>kein Platz mehr im Gitter</translation>
    </message>
    <message>
        <source>The puzzle could not be printed.</source>
        <translation>Das Rätsel konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Print the puzzle</source>
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>the Hotlist</source>
        <translation>der Merkliste</translation>
    </message>
    <message>
        <source>topic: %1</source>
        <translation>dem Thema %1</translation>
    </message>
    <message>
        <source>all topics</source>
        <translation>allen Themen</translation>
    </message>
    <message>
        <source>Glossaroo VoziZavev Game - %1  from %2</source>
        <translation>Glossaroo VoziZavev-Spiel – %1  aus %2</translation>
    </message>
    <message>
        <source>Glossaroo VoziZavev Game</source>
        <translation>Glossaroo VoziZavev-Spiel</translation>
    </message>
    <message>
        <source>Didn&apos;t find any words to make a game from!</source>
        <translation>Keine Wörter für ein Spiel gefunden!</translation>
    </message>
    <message>
        <source>No direction is allowed for the words.<byte value="xd"/>
Open the Glossaroo options window and allow at least one direction.</source>
        <translation>Für die Wörter ist keine Richtung erlaubt.<byte value="xd"/>
Öffnen Sie die Glossaroo-Einstellungen und erlauben Sie mindestens eine Richtung.</translation>
    </message>
    <message>
        <source>None of the words fits in this grid.<byte value="xd"/>
Open the Glossaroo options window and try a larger grid or more directions.</source>
        <translation>Keines der Wörter passt in dieses Gitter.<byte value="xd"/>
Öffnen Sie die Glossaroo-Einstellungen und versuchen Sie ein größeres Gitter oder mehr Richtungen.</translation>
    </message>
    <message>
        <source>You found all the words!</source>
        <translation>Sie haben alle Wörter gefunden!</translation>
    </message>
    <message>
        <source>Time out!</source>
        <translation>Zeit abgelaufen!</translation>
    </message>
    <message>
        <source>Setting up meaning...</source>
        <translation>Bedeutungen werden vorbereitet …</translation>
    </message>
    <message>
        <source>Setting up example...</source>
        <translation>Beispiele werden vorbereitet …</translation>
    </message>
    <message>
        <source>Unlimited Time</source>
        <translation>Unbegrenzte Zeit</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
******   Creating VoziZavev *****<byte value="xd"/>
<byte value="xd"/>
 If it takes too long to create a<byte value="xd"/>
game, click the Quit button and open<byte value="xd"/>
the Glossaroo options window and <byte value="xd"/>
try different VoziZavev game options.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
******   VoziZavev wird erstellt *****<byte value="xd"/>
<byte value="xd"/>
Dauert das Erstellen zu lange, klicken Sie auf „Beenden“, öffnen Sie die Glossaroo-Einstellungen und probieren Sie andere VoziZavev-Einstellungen.</translation>
    </message>
    <message>
        <source>Hold the left button down on the start of a word, drag to draw a line over the rest of the word and release the left button.</source>
        <translation>Halten Sie die linke Maustaste am Anfang eines Worts gedrückt, ziehen Sie eine Linie über den Rest des Worts und lassen Sie die Taste los.</translation>
    </message>
    <message>
        <source>Words to find</source>
        <translation>Gesuchte Wörter</translation>
    </message>
    <message>
        <source>Making the puzzle</source>
        <translation>Rätsel wird erstellt</translation>
    </message>
</context>
<context>
    <name>VoziZavevOptionsFrame</name>
    <message>
        <source> VoziZavev Options </source>
        <translation> VoziZavev-Einstellungen </translation>
    </message>
    <message>
        <source>Match with Words</source>
        <translation>Mit Wörtern suchen</translation>
    </message>
    <message>
        <source>Match with Meanings</source>
        <translation>Mit Bedeutungen suchen</translation>
    </message>
    <message>
        <source>Match with Examples</source>
        <translation>Mit Beispielen suchen</translation>
    </message>
    <message>
        <source>Timed game</source>
        <translation>Auf Zeit spielen</translation>
    </message>
    <message>
        <source>Maximum number of words to hide</source>
        <translation>Höchstzahl versteckter Wörter</translation>
    </message>
    <message>
        <source>Letters across</source>
        <translation>Buchstaben waagerecht</translation>
    </message>
    <message>
        <source>Letters down</source>
        <translation>Buchstaben senkrecht</translation>
    </message>
    <message>
        <source>Select the directions words may go</source>
        <translation>Richtungen, in die Wörter laufen dürfen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
</context>
<context>
    <name>WordEditor</name>
    <message>
        <source>Cannot Save!</source>
        <translation>Speichern nicht möglich!</translation>
    </message>
    <message>
        <source>You cannot save a blank word,
or one that is named &apos;newword&apos; !!!</source>
        <translation>Ein leeres Wort oder ein Wort namens „newword“
kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Cancel Changes?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>You have made changes to this word.
Do you want to cancel all changes?</source>
        <translation>Sie haben dieses Wort geändert.
Möchten Sie alle Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>You have made changes to this word.
Do you want to Save changes?</source>
        <translation>Sie haben dieses Wort geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>New Word</source>
        <translation>Neues Wort</translation>
    </message>
    <message>
        <source>the word you are trying to edit cannot be found!</source>
        <translation>Das Wort, das Sie bearbeiten möchten, wurde nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>WordManager</name>
    <message>
        <source>There is a problem creating a new word!</source>
        <translation>Beim Anlegen eines neuen Worts ist ein Problem aufgetreten!</translation>
    </message>
    <message>
        <source>Unable to read the topic&apos;s words</source>
        <translation>Die Wörter des Themas können nicht gelesen werden</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; was changed and saved by another copy of Glossaroo Rado after you opened it here.

Its meaning there: %2

Replace that version with yours?</source>
        <translation>Das Wort „%1“ wurde von einer anderen Glossaroo-Rado-Instanz geändert und gespeichert, nachdem Sie es hier geöffnet haben.

Dessen Bedeutung dort: %2

Diese Fassung durch Ihre ersetzen?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>The word&apos;s row is no longer in the notebook.</source>
        <translation>Die Zeile des Worts ist nicht mehr im Vokabelheft.</translation>
    </message>
    <message>
        <source>The new picture could not replace %1: %2</source>
        <translation>Das neue Bild konnte %1 nicht ersetzen: %2</translation>
    </message>
</context>
<context>
    <name>WordSet</name>
    <message>
        <source>(leave out)</source>
        <translation>(weglassen)</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Pronunciation</source>
        <translation>Aussprache</translation>
    </message>
    <message>
        <source>Word type</source>
        <translation>Wortart</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Your example</source>
        <translation>Eigenes Beispiel</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Hotlist</source>
        <translation>Merkliste</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>%1: the picture %2 is not in the file; the word is kept without it.</source>
        <translation>%1: Das Bild %2 ist nicht in der Datei; das Wort wird ohne Bild übernommen.</translation>
    </message>
    <message>
        <source>%1, %2: the picture %3 is not a picture this program can read.</source>
        <translation>%1, %2: Das Bild %3 kann von diesem Programm nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>WordSetExportDialog</name>
    <message>
        <source>Export Words</source>
        <translation>Wörter exportieren</translation>
    </message>
    <message>
        <source>Topics to export:</source>
        <translation>Zu exportierende Themen:</translation>
    </message>
    <message>
        <source>Topics to export</source>
        <translation>Zu exportierende Themen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Kind of file:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Include learning records</source>
        <translation>Lernstand mitnehmen</translation>
    </message>
    <message>
        <source>Each word&apos;s practice so far (its next review and the ratings the games gave it) goes into the Glossaroo Word Set, and comes back with the word when it is imported.</source>
        <translation>Der bisherige Lernstand jedes Worts (nächste Wiederholung und die Bewertungen aus den Spielen) kommt in die Glossaroo-Wortsammlung und kehrt beim Import mit dem Wort zurück.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export the words as...</source>
        <translation>Wörter exportieren als …</translation>
    </message>
    <message>
        <source>%1 words in %2 topics were written to %3.</source>
        <translation>%1 Wörter in %2 Themen wurden nach %3 geschrieben.</translation>
    </message>
    <message>
        <source>%1 of them carry their learning records.</source>
        <translation>%1 davon mit ihrem Lernstand.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>WordSetFiles</name>
    <message>
        <source>Word sets (*.ifl *.csv *.tsv *.txt *.kvtml *.apkg);;Glossaroo Word Set (*.ifl);;Text with commas or tabs (*.csv *.tsv *.txt);;KDE vocabulary (*.kvtml);;Anki package (*.apkg)</source>
        <translation>Wortsammlungen (*.ifl *.csv *.tsv *.txt *.kvtml *.apkg);;Glossaroo-Wortsammlung (*.ifl);;Text mit Kommas oder Tabulatoren (*.csv *.tsv *.txt);;KDE-Vokabeln (*.kvtml);;Anki-Paket (*.apkg)</translation>
    </message>
    <message>
        <source>Glossaroo Word Set (*.ifl)</source>
        <translation>Glossaroo-Wortsammlung (*.ifl)</translation>
    </message>
    <message>
        <source>Comma-separated text (*.csv)</source>
        <translation>Kommagetrennter Text (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated text (*.tsv)</source>
        <translation>Tabulatorgetrennter Text (*.tsv)</translation>
    </message>
    <message>
        <source>KDE vocabulary (*.kvtml)</source>
        <translation>KDE-Vokabeln (*.kvtml)</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a kind of file this program imports (.ifl, .csv, .tsv, .txt, .kvtml, .apkg).</source>
        <translation>%1 hat keinen Dateityp, den dieses Programm importiert (.ifl, .csv, .tsv, .txt, .kvtml, .apkg).</translation>
    </message>
    <message>
        <source>Reading the notebook...</source>
        <translation>Vokabelheft wird gelesen …</translation>
    </message>
    <message>
        <source>word %1</source>
        <translation>Wort %1</translation>
    </message>
    <message>
        <source>Reading the pictures...</source>
        <translation>Bilder werden gelesen …</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben …</translation>
    </message>
    <message>
        <source>This kind of file cannot be written.</source>
        <translation>Dieser Dateityp kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>WordSetImport</name>
    <message>
        <source>%1: the word has no name; it was left out.</source>
        <translation>%1: Das Wort hat keinen Namen; es wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be a word&apos;s name; it was left out.</source>
        <translation>%1: „%2“ kann nicht der Name eines Worts sein; es wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1: the word &quot;%2&quot; has no topic; it was left out.</source>
        <translation>%1: Das Wort „%2“ hat kein Thema; es wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Backing up the notebook...</source>
        <translation>Vokabelheft wird gesichert …</translation>
    </message>
    <message>
        <source>Importing words...</source>
        <translation>Wörter werden importiert …</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert …</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>Das Bild %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The pictures could not be saved to disk: %1</source>
        <translation>Die Bilder konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; was not put on the hotlist, which is full.</source>
        <translation>%1: „%2“ wurde nicht auf die Merkliste gesetzt, da sie voll ist.</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Die Transaktion kann nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>The import was cancelled. The notebook is as it was.</source>
        <translation>Der Import wurde abgebrochen. Das Vokabelheft ist unverändert.</translation>
    </message>
    <message>
        <source>%1 could not be imported. The notebook is as it was.

%2</source>
        <translation>%1 konnte nicht importiert werden. Das Vokabelheft ist unverändert.

%2</translation>
    </message>
    <message>
        <source>%1 words were imported from %2</source>
        <translation>%1 Wörter wurden aus %2 importiert</translation>
    </message>
    <message>
        <source> (%1 of them replaced words of the notebook)</source>
        <translation> (%1 davon ersetzten Wörter des Vokabelhefts)</translation>
    </message>
    <message>
        <source>%1 words the notebook already had were skipped.</source>
        <translation>%1 Wörter, die schon im Vokabelheft waren, wurden übersprungen.</translation>
    </message>
</context>
<context>
    <name>WordSetImportDialog</name>
    <message>
        <source>Import Words</source>
        <translation>Wörter importieren</translation>
    </message>
    <message>
        <source>Words from %1</source>
        <translation>Wörter aus %1</translation>
    </message>
    <message>
        <source> Which column holds what: </source>
        <translation> Welche Spalte enthält was: </translation>
    </message>
    <message>
        <source>Which column holds what</source>
        <translation>Welche Spalte was enthält</translation>
    </message>
    <message>
        <source>The first line holds column titles</source>
        <translation>Die erste Zeile enthält Spaltentitel</translation>
    </message>
    <message>
        <source>Topic for words without one:</source>
        <translation>Thema für Wörter ohne Thema:</translation>
    </message>
    <message>
        <source>Topics in the file</source>
        <translation>Themen in der Datei</translation>
    </message>
    <message>
        <source>Topic</source>
        <extracomment>Column titles: the topic, how many words it has, how many of them are new to the notebook</extracomment>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Already in the notebook</source>
        <translation>Schon im Vokabelheft</translation>
    </message>
    <message>
        <source> Words already in the notebook (same name, same topic): </source>
        <translation> Wörter, die schon im Vokabelheft sind (gleicher Name, gleiches Thema): </translation>
    </message>
    <message>
        <source>Skip them: keep the notebook&apos;s words</source>
        <translation>Überspringen: die Wörter des Vokabelhefts behalten</translation>
    </message>
    <message>
        <source>Replace them with the imported words</source>
        <translation>Durch die importierten Wörter ersetzen</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Counting the words...</source>
        <translation>Wörter werden gezählt …</translation>
    </message>
    <message>
        <source>%1 (new topic)</source>
        <translation>%1 (neues Thema)</translation>
    </message>
    <message>
        <source>%1 words in %2 topics: %3 new, %4 already in the notebook.</source>
        <translation>%1 Wörter in %2 Themen: %3 neu, %4 schon im Vokabelheft.</translation>
    </message>
    <message>
        <source> %1 pictures.</source>
        <translation> %1 Bilder.</translation>
    </message>
    <message>
        <source>The words bring their learning records.</source>
        <translation>Die Wörter bringen ihren Lernstand mit.</translation>
    </message>
    <message>
        <source>Choose the column that holds the words (&quot;Word&quot;).</source>
        <translation>Wählen Sie die Spalte, die die Wörter enthält („Wort“).</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>Checking the pictures...</source>
        <translation>Bilder werden geprüft …</translation>
    </message>
    <message>
        <source>Choose a Glossaroo Word ( IFL ) file to Import...</source>
        <translation>Glossaroo-Wortdatei (IFL) zum Importieren wählen …</translation>
    </message>
</context>
<context>
    <name>WordSetJob</name>
    <message>
        <source>There is not enough memory to read this file.</source>
        <translation>Es ist nicht genug Arbeitsspeicher frei, um diese Datei zu lesen.</translation>
    </message>
</context>
<context>
    <name>WordSetProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WordSets</name>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>„%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is less than 0</source>
        <translation>„%1“ ist kleiner als 0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large</source>
        <translation>„%1“ ist zu groß</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the names this program knows</source>
        <translation>„%1“ ist keiner der Namen, die dieses Programm kennt</translation>
    </message>
    <message>
        <source>its values are not ones a rating can give</source>
        <translation>seine Werte passen zu keiner Bewertung</translation>
    </message>
    <message>
        <source>&quot;game&quot; is not a game&apos;s name</source>
        <translation>„game“ ist kein Spielname</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>es ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;state&quot; is not an object</source>
        <translation>„state“ ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;log&quot; is not a list</source>
        <translation>„log“ ist keine Liste</translation>
    </message>
    <message>
        <source>rating %1 of its log: %2</source>
        <translation>Bewertung %1 im Verlauf: %2</translation>
    </message>
    <message>
        <source>%1, %2: the learning record is damaged (%3).</source>
        <translation>%1, %2: Der Lernstand ist beschädigt (%3).</translation>
    </message>
    <message>
        <source>Reading the learning records...</source>
        <translation>Lernstände werden gelesen …</translation>
    </message>
    <message>
        <source>The words&apos; learning records were left out: this notebook cannot keep learning records.</source>
        <translation>Der Lernstand der Wörter wurde weggelassen: Dieses Vokabelheft kann keinen Lernstand speichern.</translation>
    </message>
    <message>
        <source>%1 of them came with their learning records.</source>
        <translation>%1 davon kamen mit ihrem Lernstand.</translation>
    </message>
</context>
<context>
    <name>imageUtilities</name>
    <message>
        <source>Choose a Picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Images (*.bmp *.jpg *.jpeg *.gif *.png)</source>
        <translation>Bilder (*.bmp *.jpg *.jpeg *.gif *.png)</translation>
    </message>
    <message>
        <source>the picture for this word was not found</source>
        <translation>Das Bild zu diesem Wort wurde nicht gefunden</translation>
    </message>
    <message>
        <source>This file cannot be used as a picture:
%1
Please choose a BMP, JPEG, GIF or PNG picture.</source>
        <translation>Diese Datei kann nicht als Bild verwendet werden:
%1
Bitte wählen Sie ein BMP-, JPEG-, GIF- oder PNG-Bild.</translation>
    </message>
</context>
<context>
    <name>picBlankGame</name>
    <message>
        <source>Guess a letter</source>
        <translation>Buchstaben raten</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>A new word (Ctrl+N)</source>
        <translation>Ein neues Wort (Strg+N)</translation>
    </message>
    <message>
        <source>Shows one letter of the word (Ctrl+H)</source>
        <translation>Zeigt einen Buchstaben des Wortes (Strg+H)</translation>
    </message>
    <message>
        <source>Closes the game (Escape)</source>
        <translation>Schließt das Spiel (Escape)</translation>
    </message>
    <message>
        <source>None of the words appears in its own example, so there is no word to make a PicBlank game from!</source>
        <translation>Keines der Wörter kommt in seinem eigenen Beispiel vor, daher gibt es kein Wort für ein PicBlank-Spiel!</translation>
    </message>
    <message>
        <source>The example &apos;%1&apos; does not contain the word &apos;%2&apos;!
Try again?</source>
        <translation>Das Beispiel „%1“ enthält das Wort „%2“ nicht!
Noch einmal versuchen?</translation>
    </message>
    <message>
        <source>There are no words to make a PicBlank game from!</source>
        <translation>Es gibt keine Wörter für ein PicBlank-Spiel!</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>Type a letter to guess it. The sentence: %1</source>
        <translation>Tippen Sie einen Buchstaben, um ihn zu raten. Der Satz: %1</translation>
    </message>
    <message>
        <source>You have already tried that letter</source>
        <translation>Diesen Buchstaben haben Sie schon versucht</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>Verloren!</translation>
    </message>
    <message>
        <source>Sorry, no more hints</source>
        <translation>Leider keine Tipps mehr</translation>
    </message>
</context>
</TS>
