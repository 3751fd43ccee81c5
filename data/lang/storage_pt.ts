<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Storage</name>
    <message>
        <source>Settings not read</source>
        <comment>Caption</comment>
        <translation>Definições não lidas</translation>
    </message>
    <message>
        <source>The file with your settings, players and levels was damaged and could not be read.&lt;br&gt;It has been kept as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;and Quorvia starts afresh.</source>
        <comment>Message Box</comment>
        <translation>O ficheiro com as suas definições, jogadores e níveis estava danificado e não pôde ser lido.&lt;br&gt;Foi guardado como&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;e o Quorvia recomeça do início.</translation>
    </message>
    <message>
        <source>Your settings, players and levels could not be read because another program holds the file&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;They will not be saved when Quorvia ends.</source>
        <comment>Message Box</comment>
        <translation>Não foi possível ler as suas definições, jogadores e níveis porque outro programa está a usar o ficheiro&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;Não serão guardados quando o Quorvia terminar.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <comment>Caption</comment>
        <translation>Definições não guardadas</translation>
    </message>
    <message>
        <source>Your settings, players and levels could not be saved in&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;The disk may be full or the file may be read-only or held by another program.</source>
        <comment>Message Box</comment>
        <translation>Não foi possível guardar as suas definições, jogadores e níveis em&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;O disco pode estar cheio ou o ficheiro pode ser só de leitura ou estar a ser usado por outro programa.</translation>
    </message>
</context>
</TS>
