<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>PrintDialog</name>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="126"/>
        <source>Worksheets</source>
        <comment>Caption</comment>
        <translation>Fichas de trabalho</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="128"/>
        <source>Questions</source>
        <comment>QCheckbox</comment>
        <translation>Perguntas</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="131"/>
        <source>Solutions</source>
        <comment>QCheckbox</comment>
        <translation>Soluções</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="134"/>
        <source>Print</source>
        <comment>QPushButton</comment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <comment>error message</comment>
        <translation>Não foi possível imprimir a ficha de trabalho.</translation>
    </message>
    <message>
        <source>The worksheet could not be written to &quot;%1&quot;.</source>
        <comment>error message</comment>
        <translation>Não foi possível escrever a ficha de trabalho em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <comment>error message</comment>
        <translation>A pasta &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <comment>error message</comment>
        <translation>&quot;%1&quot; não é uma pasta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <comment>error message</comment>
        <translation>&quot;%1&quot; é uma pasta.</translation>
    </message>
    <message>
        <source>You have no permission to write &quot;%1&quot;.</source>
        <comment>error message</comment>
        <translation>Não tem permissão para escrever em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>questions</source>
        <comment>file name</comment>
        <translation>perguntas</translation>
    </message>
    <message>
        <source>solutions</source>
        <comment>file name</comment>
        <translation>soluções</translation>
    </message>
</context>
</TS>
