<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A test translation that gives Quit another shortcut. -->
<TS version="2.1" language="ia">
<context>
    <name>App</name>
    <message>
        <source>kFileQuitShortcut</source>
        <translation>Ctrl+B</translation>
    </message>
</context>
</TS>
