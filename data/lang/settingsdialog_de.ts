<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Size of Map Buttons</source>
        <translation>Größe der Kartenknöpfe</translation>
    </message>
    <message>
        <source>Flash Incorrect Answers</source>
        <translation>Falsche Antworten blinken lassen</translation>
    </message>
    <message>
        <source>Use Sound Effects</source>
        <translation>Soundeffekte verwenden</translation>
    </message>
    <message>
        <source>Hide any map items not in current level</source>
        <translation>Kartenobjekte außerhalb der aktuellen Stufe ausblenden</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Caption</comment>
        <translation>Einstellungen</translation>
    </message>
</context>
</TS>
