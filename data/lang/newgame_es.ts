<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>EditPlayersDialog</name>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="61"/>
        <source>Player</source>
        <comment>Caption</comment>
        <translation>Jugador</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="62"/>
        <source>Edit Players</source>
        <comment>QPushButton</comment>
        <translation>Editar jugadores</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="154"/>
        <source>Edit Players</source>
        <comment>Caption</comment>
        <translation>Editar jugadores</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="160"/>
        <source>Player Name</source>
        <comment>Column header</comment>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="271"/>
        <source>Maximum number of players reached</source>
        <comment>Error Mesg Box</comment>
        <translation>Se ha alcanzado el número máximo de jugadores</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="284"/>
        <source>Player</source>
        <comment>New Player Dlg Caption</comment>
        <translation>jugador</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="161"/>
        <source>Map</source>
        <comment>QGroupBox</comment>
        <translation>Mapa</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="162"/>
        <source>Level</source>
        <comment>QLabel</comment>
        <translation>Nivel</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="163"/>
        <source>Edit Levels</source>
        <comment>QPushButton</comment>
        <translation>Editar niveles</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="164"/>
        <source>Region</source>
        <comment>QLabel</comment>
        <translation>Región</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="165"/>
        <source>Feature</source>
        <comment>QLabel</comment>
        <translation>Elemento</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="166"/>
        <source>Worksheet</source>
        <comment>QPushButton</comment>
        <translation>Hoja de ejercicios</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="167"/>
        <source>Num Questions</source>
        <comment>QLabel</comment>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="168"/>
        <source>use Maximum</source>
        <comment>QCheckBox</comment>
        <translation>usar el máximo</translation>
    </message>
</context>
<context>
    <name>PickMapDialog</name>
    <message>
        <location filename="../../newgame/PickMapDialog.cpp" line="36"/>
        <location filename="../../newgame/PickMapDialog.cpp" line="91"/>
        <source>New Game</source>
        <comment>Caption - New Game Dialog</comment>
        <translation>Nueva partida</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="172"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="175"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
</context>
</TS>
