<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Size of Map Buttons</source>
        <translation>Taille des boutons de la carte</translation>
    </message>
    <message>
        <source>Flash Incorrect Answers</source>
        <translation>Faire clignoter les mauvaises réponses</translation>
    </message>
    <message>
        <source>Use Sound Effects</source>
        <translation>Utiliser les effets sonores</translation>
    </message>
    <message>
        <source>Hide any map items not in current level</source>
        <translation>Masquer les objets de la carte absents du niveau actuel</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Caption</comment>
        <translation>Paramètres</translation>
    </message>
</context>
</TS>
