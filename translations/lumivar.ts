<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>App</name>
    <message>
        <location filename="../src/ui/Texts.h" line="25"/>
        <source>kFileMenu</source>
        <extracomment>Datei</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="27"/>
        <source>kFileQuit</source>
        <extracomment>Beenden</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="29"/>
        <source>kWindowMenu</source>
        <extracomment>Fenster</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="32"/>
        <source>kWindowMinimize</source>
        <extracomment>Minimize</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="35"/>
        <source>kWindowZoom</source>
        <extracomment>Zoom</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="38"/>
        <source>kWindowBringAllToFront</source>
        <extracomment>Bring all to front</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="40"/>
        <source>kHelpMenu</source>
        <extracomment>Hilfe</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="42"/>
        <source>kHelpUpdate</source>
        <extracomment>Nach Updates suchen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="45"/>
        <source>kLabelLinks</source>
        <extracomment>Links</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="47"/>
        <source>kLabelRechts</source>
        <extracomment>Rechts</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="50"/>
        <source>kLabelRot</source>
        <extracomment>Rot</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="52"/>
        <source>kLabelGrün</source>
        <extracomment>Grün</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="54"/>
        <source>kLabelBlau</source>
        <extracomment>Blau</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="57"/>
        <source>kLabelFarbtemperatur</source>
        <extracomment>Farbtemperatur</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="60"/>
        <source>kLabelAusblenden</source>
        <extracomment>Drücken Sie die Leertaste, um die Bedienelemente ein- oder auszublenden</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="64"/>
        <source>kTooltipSpacer</source>
        <extracomment>Mit dem Regler verschieben Sie die Trennlinie zwischen den beiden Flächen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="67"/>
        <source>kTooltipWeißfeld</source>
        <extracomment>Weiß</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="70"/>
        <source>kTooltipSpektrum</source>
        <extracomment>Farbe auswählen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="74"/>
        <source>kLichtBeschreibung</source>
        <extracomment>Zwei Lichtflächen nebeneinander. Ein Klick blendet die Bedienelemente ein oder aus.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="81"/>
        <source>kFileQuitShortcut</source>
        <extracomment>Cmd+Q (macOS), Strg+Q (Windows), Ctrl+Q (Linux); an empty translation leaves Quit without one</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <location filename="../src/ui/Texts.h" line="87"/>
        <source>kNoUpdateMessage</source>
        <extracomment>Es ist keine neuere Version verfügbar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="91"/>
        <source>kUpdateButtonCaption</source>
        <extracomment>Aktualisieren</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="94"/>
        <source>kUpdateMessage1</source>
        <extracomment>Es ist eine neuere Version (</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Texts.h" line="97"/>
        <source>kUpdateMessage2</source>
        <extracomment>) verfügbar; Ihre aktuelle Version ist</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
