<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>App</name>
    <message>
        <source>kLabelRot</source>
        <translation>Rouge</translation>
    </message>
</context>
</TS>
