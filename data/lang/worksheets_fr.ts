<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>PrintDialog</name>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="126"/>
        <source>Worksheets</source>
        <comment>Caption</comment>
        <translation>Fiches d&apos;exercices</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="128"/>
        <source>Questions</source>
        <comment>QCheckbox</comment>
        <translation>Questions</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="131"/>
        <source>Solutions</source>
        <comment>QCheckbox</comment>
        <translation>Solutions</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="134"/>
        <source>Print</source>
        <comment>QPushButton</comment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <comment>error message</comment>
        <translation>La fiche d&apos;exercices n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The worksheet could not be written to &quot;%1&quot;.</source>
        <comment>error message</comment>
        <translation>La fiche d&apos;exercices n&apos;a pas pu être écrite dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <comment>error message</comment>
        <translation>Le dossier &quot;%1&quot; n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <comment>error message</comment>
        <translation>&quot;%1&quot; n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <comment>error message</comment>
        <translation>&quot;%1&quot; est un dossier.</translation>
    </message>
    <message>
        <source>You have no permission to write &quot;%1&quot;.</source>
        <comment>error message</comment>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;écrire dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>questions</source>
        <comment>file name</comment>
        <translation>questions</translation>
    </message>
    <message>
        <source>solutions</source>
        <comment>file name</comment>
        <translation>solutions</translation>
    </message>
</context>
</TS>
