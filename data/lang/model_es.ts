<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>EditPlayersDialog</name>
    <message>
        <location filename="../../model/Player.cpp" line="6"/>
        <source>Anonymous</source>
        <comment>Default name for Player</comment>
        <translation>Anónimo</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <location filename="../../model/Level.cpp" line="17"/>
        <source>Easy</source>
        <comment>LevelName</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <location filename="../../model/Level.cpp" line="18"/>
        <source>Middle</source>
        <comment>LevelName</comment>
        <translation>Intermedio</translation>
    </message>
    <message>
        <location filename="../../model/Level.cpp" line="19"/>
        <source>Hard</source>
        <comment>LevelName</comment>
        <translation>Difícil</translation>
    </message>
    <message>
        <location filename="../../model/Level.cpp" line="20"/>
        <source>Expert</source>
        <comment>LevelName</comment>
        <translation>Experto</translation>
    </message>
    <message>
        <location filename="../../model/Level.cpp" line="21"/>
        <source>Advanced</source>
        <comment>LevelName..currently not used in gui</comment>
        <translation>Avanzado</translation>
    </message>
</context>
</TS>
