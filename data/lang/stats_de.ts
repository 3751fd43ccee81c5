<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QPushButton</name>
    <message>
        <source>Expand</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Zuklappen</translation>
    </message>
</context>
<context>
    <name>StatsWidget</name>
    <message>
        <source>Player</source>
        <comment>column header</comment>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Map</source>
        <comment>column header</comment>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>column header</comment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>column header</comment>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>column header</comment>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>column header</comment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Caption</comment>
        <translation>Statistik</translation>
    </message>
</context>
</TS>
