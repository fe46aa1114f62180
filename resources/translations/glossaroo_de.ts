<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</context>
<context>
    <name>ProgressCharts</name>
    <message>
        <source>new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>learning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notebook has no words yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 / %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words by topic: new / learning / known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words due over the next 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days practised (streak: 1 day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days practised (streak: %1 days)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trouble words (forgotten most often)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 word due now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 words due now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 due today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word has been forgotten yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forgotten once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forgotten %1 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the hotlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put on the hotlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoziZavevGame</name>
    <message>
        <source>Save the puzzle as a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a new puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow a direction in the Glossaroo options window first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print this puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play against the clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick, then press New to play against the clock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
