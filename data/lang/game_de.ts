<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Game Over</name>
    <message>
        <source>After studying the map you must start a new game</source>
        <translation>Nachdem Sie die Karte studiert haben, müssen Sie ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>You scored</source>
        <comment>eg 3/4 answers right</comment>
        <translation>Ihr Ergebnis:</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>Caption</comment>
        <translation>Spiel beendet</translation>
    </message>
</context>
<context>
    <name>Game Type</name>
    <message>
        <source>Single Map</source>
        <comment>not used in current gui</comment>
        <translation>Einzelne Karte</translation>
    </message>
    <message>
        <source>Grand Slam</source>
        <comment>not used in current gui</comment>
        <translation>Grand Slam</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
</context>
<context>
    <name>StatsWidget</name>
    <message>
        <source>Yes</source>
        <comment>in &apos;Answer&apos; Column</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>in &apos;Answer&apos; Column</comment>
        <translation>Nein</translation>
    </message>
</context>
</TS>
