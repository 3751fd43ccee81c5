<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Game Over</name>
    <message>
        <source>After studying the map you must start a new game</source>
        <translation>Après avoir étudié la carte, vous devez commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>You scored</source>
        <comment>eg 3/4 answers right</comment>
        <translation>Votre score :</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>Caption</comment>
        <translation>Partie terminée</translation>
    </message>
</context>
<context>
    <name>Game Type</name>
    <message>
        <source>Single Map</source>
        <comment>not used in current gui</comment>
        <translation>Carte unique</translation>
    </message>
    <message>
        <source>Grand Slam</source>
        <comment>not used in current gui</comment>
        <translation>Grand Chelem</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
</context>
<context>
    <name>StatsWidget</name>
    <message>
        <source>Yes</source>
        <comment>in &apos;Answer&apos; Column</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <comment>in &apos;Answer&apos; Column</comment>
        <translation>Non</translation>
    </message>
</context>
</TS>
