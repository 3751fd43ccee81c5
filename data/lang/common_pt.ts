<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>GetNameDialog</name>
    <message>
        <source>New %1</source>
        <comment>eg New &apos;Player&apos;, in Dialog Title</comment>
        <translation>Novo %1</translation>
    </message>
    <message>
        <source>Enter %1 Name</source>
        <comment>eg Enter &apos;Player&apos; Name</comment>
        <translation>Introduza o nome do %1</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nome inválido</translation>
    </message>
    <message>
        <source>Please enter a non-empty name</source>
        <translation>Introduza um nome que não esteja vazio</translation>
    </message>
    <message>
        <source>%1 with this name already exists</source>
        <comment>eg &apos;Player&apos;</comment>
        <translation>Já existe um %1 com este nome</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>O nome já existe</translation>
    </message>
    <message>
        <source>are you sure you want to replace it?</source>
        <translation>tem a certeza de que o pretende substituir?</translation>
    </message>
    <message>
        <source>please enter a new/unique name</source>
        <translation>introduza um nome novo e único</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
