<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A test translation: texts done, a text done as empty on purpose, and one left unfinished. -->
<TS version="2.1" language="eo">
<context>
    <name>App</name>
    <message>
        <source>kFileQuit</source>
        <translation>Eliri</translation>
    </message>
    <message>
        <source>kFileQuitShortcut</source>
        <translation></translation>
    </message>
    <message>
        <source>kLabelRot</source>
        <translation>Ruĝa</translation>
    </message>
    <message>
        <source>kTooltipWeißfeld</source>
        <translation></translation>
    </message>
    <message>
        <source>kWindowMenu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
