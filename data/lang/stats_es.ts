<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QPushButton</name>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Contraer</translation>
    </message>
</context>
<context>
    <name>StatsWidget</name>
    <message>
        <source>Player</source>
        <comment>column header</comment>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Map</source>
        <comment>column header</comment>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>column header</comment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>column header</comment>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>column header</comment>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>column header</comment>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Caption</comment>
        <translation>Estadísticas</translation>
    </message>
</context>
</TS>
