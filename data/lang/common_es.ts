<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>GetNameDialog</name>
    <message>
        <source>New %1</source>
        <comment>eg New &apos;Player&apos;, in Dialog Title</comment>
        <translation>Nuevo %1</translation>
    </message>
    <message>
        <source>Enter %1 Name</source>
        <comment>eg Enter &apos;Player&apos; Name</comment>
        <translation>Introduzca el nombre del %1</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>Please enter a non-empty name</source>
        <translation>Introduzca un nombre que no esté vacío</translation>
    </message>
    <message>
        <source>%1 with this name already exists</source>
        <comment>eg &apos;Player&apos;</comment>
        <translation>Ya existe un %1 con este nombre</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message>
        <source>are you sure you want to replace it?</source>
        <translation>¿seguro que desea reemplazarlo?</translation>
    </message>
    <message>
        <source>please enter a new/unique name</source>
        <translation>introduzca un nombre nuevo y único</translation>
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
