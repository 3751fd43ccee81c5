<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>QPushButton</name>
    <message>
        <source>Expand</source>
        <translation>Leathnaigh</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Laghdaigh</translation>
    </message>
</context>
<context>
    <name>StatsWidget</name>
    <message>
        <source>Player</source>
        <comment>column header</comment>
        <translation>Imreoir</translation>
    </message>
    <message>
        <source>Map</source>
        <comment>column header</comment>
        <translation>Léarscáil</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>column header</comment>
        <translation>Leibhéal</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>column header</comment>
        <translation>Scór</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>column header</comment>
        <translation>Freagra</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>column header</comment>
        <translation>Ceist</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Caption</comment>
        <translation>Staitisticí</translation>
    </message>
</context>
</TS>
