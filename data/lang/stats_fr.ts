<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QPushButton</name>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>StatsWidget</name>
    <message>
        <source>Player</source>
        <comment>column header</comment>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Map</source>
        <comment>column header</comment>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>column header</comment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>column header</comment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>column header</comment>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>column header</comment>
        <translation>Question</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Caption</comment>
        <translation>Statistiques</translation>
    </message>
</context>
</TS>
