<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>EditPlayersDialog</name>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="61"/>
        <source>Player</source>
        <comment>Caption</comment>
        <translation>Spieler</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="62"/>
        <source>Edit Players</source>
        <comment>QPushButton</comment>
        <translation>Spieler bearbeiten</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="154"/>
        <source>Edit Players</source>
        <comment>Caption</comment>
        <translation>Spieler bearbeiten</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="160"/>
        <source>Player Name</source>
        <comment>Column header</comment>
        <translation>Spielername</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="271"/>
        <source>Maximum number of players reached</source>
        <comment>Error Mesg Box</comment>
        <translation>Die Höchstzahl an Spielern ist erreicht</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="284"/>
        <source>Player</source>
        <comment>New Player Dlg Caption</comment>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="161"/>
        <source>Map</source>
        <comment>QGroupBox</comment>
        <translation>Karte</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="162"/>
        <source>Level</source>
        <comment>QLabel</comment>
        <translation>Stufe</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="163"/>
        <source>Edit Levels</source>
        <comment>QPushButton</comment>
        <translation>Stufen bearbeiten</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="164"/>
        <source>Region</source>
        <comment>QLabel</comment>
        <translation>Region</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="165"/>
        <source>Feature</source>
        <comment>QLabel</comment>
        <translation>Merkmal</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="166"/>
        <source>Worksheet</source>
        <comment>QPushButton</comment>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="167"/>
        <source>Num Questions</source>
        <comment>QLabel</comment>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="168"/>
        <source>use Maximum</source>
        <comment>QCheckBox</comment>
        <translation>Maximum verwenden</translation>
    </message>
</context>
<context>
    <name>PickMapDialog</name>
    <message>
        <location filename="../../newgame/PickMapDialog.cpp" line="36"/>
        <location filename="../../newgame/PickMapDialog.cpp" line="91"/>
        <source>New Game</source>
        <comment>Caption - New Game Dialog</comment>
        <translation>Neues Spiel</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="172"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="175"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
</TS>
