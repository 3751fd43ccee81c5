<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>EditPlayersDialog</name>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="61"/>
        <source>Player</source>
        <comment>Caption</comment>
        <translation>Imreoir</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="62"/>
        <source>Edit Players</source>
        <comment>QPushButton</comment>
        <translation>Cuir Imreoirí in Eagar</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="154"/>
        <source>Edit Players</source>
        <comment>Caption</comment>
        <translation>Cuir Imreoirí in Eagar</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="160"/>
        <source>Player Name</source>
        <comment>Column header</comment>
        <translation>Ainm an Imreora</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="271"/>
        <source>Maximum number of players reached</source>
        <comment>Error Mesg Box</comment>
        <translation>Tá uaslíon na n-imreoirí bainte amach</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="284"/>
        <source>Player</source>
        <comment>New Player Dlg Caption</comment>
        <translation>Imreoir</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="161"/>
        <source>Map</source>
        <comment>QGroupBox</comment>
        <translation>Léarscáil</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="162"/>
        <source>Level</source>
        <comment>QLabel</comment>
        <translation>Leibhéal</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="163"/>
        <source>Edit Levels</source>
        <comment>QPushButton</comment>
        <translation>Cuir Leibhéil in Eagar</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="164"/>
        <source>Region</source>
        <comment>QLabel</comment>
        <translation>Réigiún</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="165"/>
        <source>Feature</source>
        <comment>QLabel</comment>
        <translation>Gné</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="166"/>
        <source>Worksheet</source>
        <comment>QPushButton</comment>
        <translation>Bileog Oibre</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="167"/>
        <source>Num Questions</source>
        <comment>QLabel</comment>
        <translation>Líon Ceisteanna</translation>
    </message>
    <message>
        <location filename="../../newgame/LevelWidget.cpp" line="168"/>
        <source>use Maximum</source>
        <comment>QCheckBox</comment>
        <translation>Úsáid an tUasmhéid</translation>
    </message>
</context>
<context>
    <name>PickMapDialog</name>
    <message>
        <location filename="../../newgame/PickMapDialog.cpp" line="36"/>
        <location filename="../../newgame/PickMapDialog.cpp" line="91"/>
        <source>New Game</source>
        <comment>Caption - New Game Dialog</comment>
        <translation>Cluiche Nua</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="172"/>
        <source>Add</source>
        <translation>Cuir Leis</translation>
    </message>
    <message>
        <location filename="../../newgame/PlayerWidget.cpp" line="175"/>
        <source>Remove</source>
        <translation>Bain</translation>
    </message>
</context>
</TS>
