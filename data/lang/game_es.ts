<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Game Over</name>
    <message>
        <source>After studying the map you must start a new game</source>
        <translation>Después de estudiar el mapa, debe empezar una nueva partida</translation>
    </message>
    <message>
        <source>You scored</source>
        <comment>eg 3/4 answers right</comment>
        <translation>Su puntuación:</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>Caption</comment>
        <translation>Partida terminada</translation>
    </message>
</context>
<context>
    <name>Game Type</name>
    <message>
        <source>Single Map</source>
        <comment>not used in current gui</comment>
        <translation>Mapa único</translation>
    </message>
    <message>
        <source>Grand Slam</source>
        <comment>not used in current gui</comment>
        <translation>Gran Slam</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
</context>
<context>
    <name>StatsWidget</name>
    <message>
        <source>Yes</source>
        <comment>in &apos;Answer&apos; Column</comment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <comment>in &apos;Answer&apos; Column</comment>
        <translation>No</translation>
    </message>
</context>
</TS>
