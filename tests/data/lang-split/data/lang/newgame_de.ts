<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>NewGameDialog</name>
    <message>
        <source>Feature:</source>
        <comment>QLabel</comment>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Old text</source>
        <translation type="vanished">Alter Text</translation>
    </message>
    <message>
        <source>old TEXT</source>
        <translation>Anderer Text</translation>
    </message>
</context>
</TS>
