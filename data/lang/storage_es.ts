<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Storage</name>
    <message>
        <source>Settings not read</source>
        <comment>Caption</comment>
        <translation>Configuración no leída</translation>
    </message>
    <message>
        <source>The file with your settings, players and levels was damaged and could not be read.&lt;br&gt;It has been kept as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;and Quorvia starts afresh.</source>
        <comment>Message Box</comment>
        <translation>El archivo con su configuración, jugadores y niveles estaba dañado y no se pudo leer.&lt;br&gt;Se ha conservado como&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;y Quorvia empieza de nuevo.</translation>
    </message>
    <message>
        <source>Your settings, players and levels could not be read because another program holds the file&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;They will not be saved when Quorvia ends.</source>
        <comment>Message Box</comment>
        <translation>No se pudieron leer su configuración, jugadores y niveles porque otro programa tiene ocupado el archivo&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;No se guardarán al salir de Quorvia.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <comment>Caption</comment>
        <translation>Configuración no guardada</translation>
    </message>
    <message>
        <source>Your settings, players and levels could not be saved in&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;The disk may be full or the file may be read-only or held by another program.</source>
        <comment>Message Box</comment>
        <translation>No se pudieron guardar su configuración, jugadores y niveles en&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;Puede que el disco esté lleno o que el archivo sea de solo lectura o esté ocupado por otro programa.</translation>
    </message>
</context>
</TS>
