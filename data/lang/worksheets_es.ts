<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>PrintDialog</name>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="126"/>
        <source>Worksheets</source>
        <comment>Caption</comment>
        <translation>Hojas de ejercicios</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="128"/>
        <source>Questions</source>
        <comment>QCheckbox</comment>
        <translation>Preguntas</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="131"/>
        <source>Solutions</source>
        <comment>QCheckbox</comment>
        <translation>Soluciones</translation>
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
        <translation>No se pudo imprimir la hoja de ejercicios.</translation>
    </message>
    <message>
        <source>The worksheet could not be written to &quot;%1&quot;.</source>
        <comment>error message</comment>
        <translation>No se pudo escribir la hoja de ejercicios en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <comment>error message</comment>
        <translation>La carpeta &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <comment>error message</comment>
        <translation>&quot;%1&quot; no es una carpeta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <comment>error message</comment>
        <translation>&quot;%1&quot; es una carpeta.</translation>
    </message>
    <message>
        <source>You have no permission to write &quot;%1&quot;.</source>
        <comment>error message</comment>
        <translation>No tiene permiso para escribir en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>questions</source>
        <comment>file name</comment>
        <translation>preguntas</translation>
    </message>
    <message>
        <source>solutions</source>
        <comment>file name</comment>
        <translation>soluciones</translation>
    </message>
</context>
</TS>
