<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Size of Map Buttons</source>
        <translation>Tamanho dos botões do mapa</translation>
    </message>
    <message>
        <source>Flash Incorrect Answers</source>
        <translation>Fazer piscar as respostas erradas</translation>
    </message>
    <message>
        <source>Use Sound Effects</source>
        <translation>Usar efeitos sonoros</translation>
    </message>
    <message>
        <source>Hide any map items not in current level</source>
        <translation>Ocultar os objetos do mapa que não estão no nível atual</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Caption</comment>
        <translation>Definições</translation>
    </message>
</context>
</TS>
